/*
 * Sets rich text in a widget's rectangle, measures it and paints it. Parsing turns the text into
 * styled characters, and LayoutIn places them, shrinking the size until they fit, and keeps the
 * result in mutable members. Painting, link lookup and the text's area all go through that one
 * stored layout, so they agree on where the glyphs are. The content measurements make their own
 * layouts at full size and leave the stored one alone.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Theme.h"
#include "engine/ui/drawing/WidgetPainter.h"

namespace Engine {

namespace {

constexpr float ShrinkStep = 0.94f;
constexpr float ShadowDrop = 0.4f;  ///< of its blur

/// Latin and Cyrillic letters.
char32_t ToUpper(char32_t code) {
    constexpr char32_t CaseDistance = U'a' - U'A';
    const auto isIn = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    // Each range lies 32 codes above its capitals. The gap between ö and ø leaves out the division
    // sign, which would turn into a multiplication sign, and the range ends at þ because ÿ less 32
    // is ß.
    const bool isLower = isIn(U'a', U'z') || isIn(U'à', U'ö') || isIn(U'ø', U'þ') || isIn(U'а', U'я');
    return isLower ? code - CaseDistance : code;
}

/// A single line may be higher than its room, since most of a line's height is blank.
bool Fits(const TextLayout& layout, Vector2 room) {
    constexpr float Tolerance = 1.0f;
    return !layout.SplitsWord && layout.Size.x <= room.x + Tolerance &&
           (layout.Lines <= 1 || layout.Size.y <= room.y + Tolerance);
}

}  // namespace

REGISTER_CLASS(Label);

void Label::Describe(TypeBuilder<Label>& type) {
    type.Inherits<Graphic>();
    // Text and Size are bound to the private fields, so reading them from content does not go
    // through the setters or their call to ContentChanged.
    type.Field("Text", &Label::text);
    type.Field("Size", &Label::size);
    type.Field("Weight", &Label::Weight);
    type.Field("Align", &Label::Align);
    type.Field("Padding", &Label::Padding);
    type.Field("Wraps", &Label::Wraps);
    type.Field("SmallestScale", &Label::SmallestScale);
    type.Field("UpperCase", &Label::UpperCase);
    type.Field("LineHeight", &Label::LineHeight);
    type.Field("Tracking", &Label::Tracking);
    type.Field("Outline", &Label::Outline);
    type.Field("OutlineColor", &Label::OutlineColor);
    type.Field("Shadow", &Label::Shadow);
    type.Field("ShadowColor", &Label::ShadowColor);
    type.Method("SetText", &Label::SetText);
}

void Label::SetText(std::string value) {
    if (value != text) {
        text = std::move(value);
        ContentChanged();
    }
}

void Label::SetSize(float value) {
    if (value != size) {
        size = value;
        ContentChanged();
    }
}

std::optional<std::string> Label::LinkAt(Vector2 pixel) const {
    const std::optional<Vector2> point = GetWidget().ScreenToLocal(pixel);
    if (!point) {
        return std::nullopt;
    }
    const Vector2 inText = *point - TopLeftIn(GetWidget().Area());
    for (const PlacedGlyph& glyph : Layout().Glyphs) {
        // A cell is a whole line high with the capitals in its middle, so a link can also be hit
        // just above and below its letters. At size 32 and line height 1.25 it is 40 units high.
        const float descent = 0.5f * (LineHeight - Fonts::CapitalHeight) * glyph.Size;
        const Rect cell{glyph.Pen.x, glyph.Pen.y - descent, glyph.Advance, LineHeight * glyph.Size};
        if (glyph.Character.Link >= 0 && cell.Contains(inText)) {
            return Parse().Links.at(static_cast<std::size_t>(glyph.Character.Link));
        }
    }
    return std::nullopt;
}

const TextLayout& Label::Layout() const {
    return LayoutIn(GetWidget().Size() - Padding.Total());
}

Rect Label::TextArea() const {
    const Rect room = Padding.Inside(GetWidget().Area());
    return AlignedIn(room, LayoutIn(room.Size()).Size, Align);
}

float Label::ContentWidth() const {
    return LayOutText(Parse(), MetricsFor(Math::Infinity)).Size.x + Padding.Total().x;
}

float Label::ContentHeight(float width) const {
    const float height = LayOutText(Parse(), MetricsFor(width - Padding.Total().x)).Size.y;
    // An empty text still asks for one line. The height is that of the unshrunk text.
    return std::max(height, size * LineHeight) + Padding.Total().y;
}

void Label::Paint(WidgetPainter& painter, const Rect& area) const {
    // This must come before any layer: TopLeftIn brings the stored layout up to date for this
    // area, and paintLayer reads it directly.
    const Vector2 topLeft = TopLeftIn(area);
    // Layer by layer, so that no glyph's outline covers its neighbour.
    const auto paintLayer = [&](Vector2 shift, float growth, float blur, auto colorOf) {
        for (const PlacedGlyph& glyph : layout.Glyphs) {
            Engine::Color color = colorOf(glyph.Character);
            color.a *= Color.a;
            painter.Glyph(glyph.Character.Face, glyph.Character.Code, topLeft + glyph.Pen + shift, glyph.Size, {color},
                          growth, blur);
        }
    };
    // A glyph's shadow and outline fade with its own colour, so that a glyph set unseen leaves no trace.
    const auto fadedWith = [](const StyledCharacter& character, Engine::Color color) {
        return color.WithAlpha(color.a * (character.Tint ? character.Tint->a : 1.0f));
    };
    if (Shadow > 0.0f) {
        paintLayer(Vector2::Down * (Shadow * ShadowDrop), Outline, Shadow,
                   [&](auto& character) { return fadedWith(character, ShadowColor); });
    }
    if (Outline > 0.0f) {
        paintLayer({}, Outline, 0.0f, [&](auto& character) { return fadedWith(character, OutlineColor); });
    }
    // The label's own colour goes in opaque because paintLayer multiplies by its alpha. Otherwise
    // an alpha of 0.5 would count twice and give 0.25.
    paintLayer({}, 0.0f, 0.0f, [&](auto& character) { return character.Tint.value_or(Color.WithAlpha(1.0f)); });
}

void Label::OnContentLoaded() {
    // A tag that names no icon or colour would be shown to the player as it stands.
    std::u32string shown;
    for (const StyledCharacter& character : ParseRichText(text, Weight, &Theme::FindColor).Characters) {
        shown += character.Code;
    }
    if (shown.find(U"<icon=") != std::u32string::npos || shown.find(U"<color=") != std::u32string::npos) {
        throw Error("unknown icon or colour in the text \"{}\"", text);
    }
}

RichText Label::Parse() const {
    RichText parsed = ParseRichText(text, Weight, &Theme::FindColor);
    // Capitals are made after parsing, so tag names and link addresses keep their case.
    if (UpperCase) {
        for (StyledCharacter& character : parsed.Characters) {
            character.Code = ToUpper(character.Code);
        }
    }
    return parsed;
}

TextMetrics Label::MetricsFor(float width) const {
    return {size, LineHeight, Tracking, FractionOf(Align).x, Wraps ? width : Math::Infinity};
}

const TextLayout& Label::LayoutIn(Vector2 room) const {
    TextMetrics metrics = MetricsFor(room.x);
    // The key is taken before any shrinking, so it holds the size asked for. Fields such as Weight
    // or Padding may thus be changed directly: the next call sees a different key and lays out
    // again.
    const LayoutInputs inputs{metrics, room, Weight, SmallestScale, UpperCase};
    if (inputs == laidOutFor && text == laidOutText) {
        return layout;
    }
    laidOutFor = inputs;
    laidOutText = text;
    const RichText parsed = Parse();
    const float smallest = std::max(1.0f, size * SmallestScale);
    // Size 32 with a SmallestScale of 0.6 tries 32, 30.08, 28.28 and so on, and the last step is
    // clamped to exactly 19.2, which ends the loop. The layout at that size is kept even if it
    // does not fit. With a scale of 1 the loop never runs.
    for (layout = LayOutText(parsed, metrics); !Fits(layout, room) && metrics.Size > smallest;) {
        metrics.Size = std::max(smallest, metrics.Size * ShrinkStep);
        layout = LayOutText(parsed, metrics);
    }
    return layout;
}

Vector2 Label::TopLeftIn(const Rect& area) const {
    const Rect room = Padding.Inside(area);
    return PointIn(AlignedIn(room, LayoutIn(room.Size()).Size, Align), FractionOf(Anchor::TopLeft));
}

void Label::ContentChanged() {
    // A label without a widget has nobody to tell; the next layout compares the text anyway.
    if (const Ref<Widget> widget = Find<Widget>()) {
        widget->ContentChanged();
    }
}

}  // namespace Engine
