/*
 * Measures the children of rows, columns and tile grids and places them in slots. Arrange takes
 * the padding off the area, asks the subclass for one rectangle per child and puts each child in
 * its own. ContentWidth and ContentHeight go the other way and add the padding to what the
 * children want.
 */
#include "engine/ui/layout/Layout.h"

#include <numeric>

#include "engine/scene/Essentials.h"

namespace Engine {

namespace {

float Sum(const List<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

// std::ranges::max needs at least one element, so an empty list gives 0.
float Largest(const List<float>& lengths) {
    return lengths.empty() ? 0.0f : std::ranges::max(lengths);
}

List<float> WantedWidths(const List<Ref<Widget>>& items) {
    List<float> widths;
    for (const Ref<Widget>& item : items) {
        widths.push_back(item->WantedWidth());
    }
    return widths;
}

List<float> WantedHeights(const List<Ref<Widget>>& items, float width) {
    List<float> heights;
    for (const Ref<Widget>& item : items) {
        heights.push_back(item->WantedHeight(width));
    }
    return heights;
}

}  // namespace

REGISTER_CLASS(Row);
REGISTER_CLASS(Column);
REGISTER_CLASS(Tiles);

void Layout::Describe(TypeBuilder<Layout>& type) {
    type.Priority(Priority::EngineParts);
    type.Field("Padding", &Layout::Padding);
    type.Field("Spacing", &Layout::Spacing);
}

// Slots must return one rectangle per item in the same order, as both lists share an index.
void Layout::Arrange(const Rect& area) {
    const List<Ref<Widget>> items = Items();
    const List<Rect> slots = Slots(items, Padding.Inside(area));
    for (int index = 0; index < items.Count(); ++index) {
        items[index]->PutInSlot(slots[index]);
    }
}

void Layout::OnEnable() {
    Widget::Of(GetObject()).RequestLayout();
}

List<Ref<Widget>> Layout::Items() const {
    List<Ref<Widget>> items;
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (child->GetObject().IsSwitchedOn() && !Widget::Of(child->GetObject()).IgnoresLayout) {
            items.push_back(child->Find<Widget>());
        }
    }
    return items;
}

// The lower bound of 0 keeps an empty layout from getting a negative gap.
float Layout::Gaps(int count) const {
    return Spacing * static_cast<float>(std::max(0, count - 1));
}

void Stack::Describe(TypeBuilder<Stack>& type) {
    type.Inherits<Layout>();
    type.Field("Pack", &Stack::Pack);
}

// With length 432, spacing 16 and wanted lengths 100, 0 and 50, the last with Grow 2, the gaps and
// the first item leave 300. The shares 0, 1 and 2 make each share worth 100, so the lengths are
// 100, 100 and 200, starting at 0, 116 and 232.
List<Stack::Span> Stack::Share(const List<Ref<Widget>>& items, const List<float>& wanted, float length) const {
    List<Span> spans;
    List<float> shares;
    float leftOver = length - Gaps(items.Count());
    for (int index = 0; index < items.Count(); ++index) {
        const float grow = items[index]->Grow;
        shares.push_back(grow > 0.0f || wanted[index] > 0.0f ? grow : 1.0f);
        // A growing item starts from 0, so its wanted length does not count here.
        spans.push_back({0.0f, grow > 0.0f ? 0.0f : wanted[index]});
        leftOver -= spans.back().Length;
    }
    const float allShares = Sum(shares);
    // Fixed items that overfill the length make a share worth 0, not negative.
    const float perShare = allShares > 0.0f ? std::max(leftOver, 0.0f) / allShares : 0.0f;
    // Packing matters only when no item takes a share. Start, Center and End are 0, 1 and 2, so
    // the stack shifts by none, half or all of the rest.
    float start = allShares > 0.0f ? 0.0f : leftOver * static_cast<float>(Pack) / static_cast<float>(Packing::End);
    for (int index = 0; index < spans.Count(); ++index) {
        spans[index] = {start, spans[index].Length + shares[index] * perShare};
        start += spans[index].Length + Spacing;
    }
    return spans;
}

float Row::ContentWidth() const {
    const List<Ref<Widget>> items = Items();
    return Sum(WantedWidths(items)) + Gaps(items.Count()) + Padding.Total().x;
}

// Each item is asked for its height at the width it will get, so the widths are shared out first,
// as in Slots.
float Row::ContentHeight(float width) const {
    const List<Ref<Widget>> items = Items();
    const List<Span> spans = Share(items, WantedWidths(items), width - Padding.Total().x);
    float height = 0.0f;
    for (int index = 0; index < items.Count(); ++index) {
        height = std::max(height, items[index]->WantedHeight(spans[index].Length));
    }
    return height + Padding.Total().y;
}

List<Rect> Row::Slots(const List<Ref<Widget>>& items, const Rect& room) const {
    List<Rect> slots;
    for (const Span& span : Share(items, WantedWidths(items), room.width)) {
        slots.push_back({room.x + span.Start, room.y, span.Length, room.height});
    }
    return slots;
}

float Column::ContentWidth() const {
    return Largest(WantedWidths(Items())) + Padding.Total().x;
}

float Column::ContentHeight(float width) const {
    const List<Ref<Widget>> items = Items();
    return Sum(WantedHeights(items, width - Padding.Total().x)) + Gaps(items.Count()) + Padding.Total().y;
}

List<Rect> Column::Slots(const List<Ref<Widget>>& items, const Rect& room) const {
    List<Rect> slots;
    for (const Span& span : Share(items, WantedHeights(items, room.width), room.height)) {
        // Spans run down from the top while y grows upwards: in a room from y 0 to 300, a span at
        // 0 with length 100 gets y 200.
        slots.push_back({room.x, room.Max().y - span.Start - span.Length, room.width, span.Length});
    }
    return slots;
}

void Tiles::Describe(TypeBuilder<Tiles>& type) {
    type.Inherits<Layout>();
    type.Field("Cell", &Tiles::Cell);
    type.Field("Columns", &Tiles::Columns);
    type.Field("Align", &Tiles::Align);
}

float Tiles::ContentWidth() const {
    const int columns = Columns > 0 ? Columns : Items().Count();
    return static_cast<float>(columns) * Cell.x + Gaps(columns) + Padding.Total().x;
}

float Tiles::ContentHeight(float width) const {
    return HeightOf(Items().Count(), ColumnsIn(width - Padding.Total().x)) + Padding.Total().y;
}

List<Rect> Tiles::Slots(const List<Ref<Widget>>& items, const Rect& room) const {
    const int columns = ColumnsIn(room.width);
    const float width = Cell.x > 0.0f ? Cell.x : (room.width - Gaps(columns)) / static_cast<float>(columns);
    const Vector2 blockSize{static_cast<float>(columns) * width + Gaps(columns), HeightOf(items.Count(), columns)};
    const Rect block = AlignedIn(room, blockSize, Align);
    List<Rect> slots;
    for (int index = 0; index < items.Count(); ++index) {
        const int row = index / columns;
        const float left = static_cast<float>(index % columns) * (width + Spacing);
        const float top = static_cast<float>(row) * (Cell.y + Spacing);
        slots.push_back({block.x + left, block.Max().y - top - Cell.y, width, Cell.y});
    }
    return slots;
}

// A row of n cells has n - 1 gaps, so one spacing is added before dividing: cells of 200 with
// spacing 16 fit 632 three times, as 648.01 / 216 is just over 3. Rounding saves a column that
// fits exactly, and the minimum of 1 keeps later divisions by the count valid.
int Tiles::ColumnsIn(float width) const {
    constexpr float Rounding = 0.01f;
    return Columns > 0 ? Columns : std::max(1, Math::FloorToInt((width + Spacing + Rounding) / (Cell.x + Spacing)));
}

// Rounds up to whole rows: 7 items in 3 columns make 9 / 3 = 3, and no items make 0.
float Tiles::HeightOf(int itemCount, int columns) const {
    const int rows = (itemCount + columns - 1) / columns;
    return static_cast<float>(rows) * Cell.y + Gaps(rows);
}

}  // namespace Engine
