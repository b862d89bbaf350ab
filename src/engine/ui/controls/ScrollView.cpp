/*
 * Scrolls a content widget inside its parent and keeps no offset of its own: the offset is read
 * back from where the content lies, and MoveTo is what shifts it. Drags place the content directly
 * and measure a velocity, which the frame step hands to Coast once the finger is gone. The paged
 * view replaces Limits and Coast, so that the same frame step glides to a chosen page instead of
 * running out. After the movement, the thumb is laid out from the result.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Widget.h"

namespace Engine {

namespace {

// These rates go into Decay: at 3 a second, about 5% of a speed is left after one second.
constexpr float Friction = 3.0f;         ///< a second
constexpr float SpringRate = 14.0f;      ///< a second
constexpr float VelocityFollow = 20.0f;  ///< a second
constexpr float Give = 0.35f;            ///< of a drag beyond the end
constexpr float RestingSpeed = 5.0f;     ///< units a second
constexpr float RestingDistance = 0.05f;
constexpr float UnitsPerNotch = 120.0f;
constexpr float FlickSeconds = 0.15f;  ///< how far ahead a flick is followed to find its page
constexpr float Slack = 0.5f;          ///< units by which an item may overrun the viewport and still count as whole

// The share that is left after that time. Two short frames multiply to the same share as one long
// frame, so motion does not depend on the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

REGISTER_CLASS(ScrollView);
REGISTER_CLASS(PagedScrollView);

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("Content", &ScrollView::Content);
    type.Field("IsHorizontal", &ScrollView::IsHorizontal);
    type.Field("Thumb", &ScrollView::Thumb);
    type.Field("ShowsWholeItems", &ScrollView::ShowsWholeItems);
    type.Field("Frame", &ScrollView::Frame);
    type.Property("Offset", &ScrollView::Offset);
    type.Property("Fraction", &ScrollView::Fraction);
    type.Method("SetFraction", &ScrollView::SetFraction);
}

// Content that starts 50 units before the viewport's edge has a start of -50, and so an offset of
// 50.
float ScrollView::Offset() const {
    return -InViewport(*Content).Start;
}

void ScrollView::SetOffset(float value) {
    SystemOf<InterfaceSystem>().Settle();
    // Without this, an earlier flick would carry the content on from the place just set.
    Velocity = 0.0f;
    MoveTo(Math::Clamp(value, Limits().Start, Limits().End));
}

float ScrollView::Fraction() const {
    return Math::InverseLerp(Limits().Start, Limits().End, Offset());
}

void ScrollView::SetFraction(float value) {
    // Limits is read here before SetOffset runs, so its own Settle would come too late for this
    // measurement.
    SystemOf<InterfaceSystem>().Settle();
    SetOffset(Math::Lerp(Limits().Start, Limits().End, value));
}

void ScrollView::Reveal(const Widget& item) {
    SystemOf<InterfaceSystem>().Settle();
    const Stretch place = InViewport(item);
    const float pastEnd = std::max(0.0f, place.End - InViewport(Viewport()).End);
    // In a viewport of 300, an item at 350 to 400 scrolls by 100 and one at -40 to 10 by -40; one
    // that is wholly in view gives 0. For an item longer than the viewport the start wins, so 50
    // to 450 scrolls by 50, not 150.
    SetOffset(Offset() + std::min(place.Start, pastEnd));
}

void ScrollView::Turn(float notches) {
    if (const float pitch = ShowsWholeItems ? ItemPitch() : 0.0f; pitch > 0.0f) {
        // Positive notches go towards the start. With a pitch of 100 and an offset of 230, a notch
        // of -1 rounds 3.3 to 3 and lands on 300, so a view between items also ends up on one.
        SetOffset(std::round(Offset() / pitch - notches) * pitch);
        return;
    }
    SetOffset(Offset() - notches * UnitsPerNotch);
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
    isHeld = true;
    Velocity = 0.0f;
    lastOffset = Offset();
    // Taking off the delta gives the point before this first movement, so the content does not lag
    // behind the finger by that much.
    grabbedAt = Along(pointer.Position - pointer.Delta) + lastOffset;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    // Working from the grabbed point, rather than adding up deltas, keeps the content under the
    // finger. Grabbed at 150, with the finger now at 70, it wants an offset of 80.
    const float wanted = grabbedAt - Along(pointer.Position);
    // Within the limits both ends of the blend are equal; 100 units beyond them, the content gives
    // way by 35.
    MoveTo(Math::Lerp(Math::Clamp(wanted, Limits().Start, Limits().End), wanted, Give));
}

void ScrollView::OnDragEnd(const Pointer&) {
    isHeld = false;
}

void ScrollView::OnAfterFrame() {
    if (ShowsWholeItems) {
        // Trimming comes first, because the limits and the thumb below depend on the viewport's
        // length.
        FitWholeItems();
    }
    const float seconds = Time::UnscaledDelta();
    if (!isHeld) {
        Coast(seconds);
    } else if (seconds > 0.0f) {
        // Smoothing keeps one uneven frame from deciding the flick: at 60 frames a second, each
        // new reading counts for about 28%. A frame of no length is skipped, as it would divide by
        // zero.
        Velocity = Math::Lerp((Offset() - lastOffset) / seconds, Velocity, Decay(VelocityFollow, seconds));
        lastOffset = Offset();
    }
    ShowThumb();
}

// The widget must be the viewport or lie below it, since the walk up the parents ends there. Local
// y grows upwards, so the vertical case measures down from the top: with the viewport's top at
// 150, an origin of 40 and an area reaching to 50, the start is 60.
ScrollView::Stretch ScrollView::InViewport(const Widget& widget) const {
    // Summing local positions, rather than going through world space, also works while a panel is scaled to nothing.
    const Widget& viewport = Viewport();
    Vector2 origin;
    for (Ref<Transform> step = widget.GetTransform(); step != &viewport.GetTransform(); step = step->Parent()) {
        origin += step->LocalPosition().XY();
    }
    const float start = IsHorizontal ? origin.x + widget.Area().x - viewport.Area().x
                                     : viewport.Area().Max().y - origin.y - widget.Area().Max().y;
    return {start, start + (IsHorizontal ? widget.Size().x : widget.Size().y)};
}

Widget& ScrollView::Viewport() const {
    return Widget::Of(Content->GetTransform().Parent()->GetObject());
}

ScrollView::Stretch ScrollView::Limits() const {
    // Content shorter than the viewport gets the range 0 to 0 and stays at its start.
    return {0.0f, std::max(0.0f, InViewport(*Content).Length() - InViewport(Viewport()).Length())};
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset();
    const Stretch limits = Limits();
    const float inside = Math::Clamp(offset, limits.Start, limits.End);
    const bool isBeyond = inside != offset;
    // Beyond an end, speed dies at 28 a second instead of 3, so that the spring soon outweighs
    // what is left of the flick.
    Velocity =
        std::abs(Velocity) < RestingSpeed ? 0.0f : Velocity * Decay(isBeyond ? 2 * SpringRate : Friction, seconds);
    if (isBeyond) {
        EaseTowards(inside, seconds);
    }
    if (Velocity != 0.0f) {
        MoveTo(Offset() + Velocity * seconds);
    }
}

void ScrollView::MoveTo(float offset) {
    const float step = offset - Offset();
    if (step != 0.0f) {
        // A growing offset moves the content left or up, against the direction of scrolling.
        Content->SetPosition(Content->Position() + (IsHorizontal ? Vector2::Left : Vector2::Up) * step);
    }
}

void ScrollView::EaseTowards(float offset, float seconds) {
    const float left = (Offset() - offset) * Decay(SpringRate, seconds);
    // The snap ends the approach, which would otherwise only ever get closer. From 100 units away,
    // 0.1 seconds leave about 25.
    MoveTo(std::abs(left) < RestingDistance ? offset : offset + left);
}

void ScrollView::FitWholeItems() {
    Widget& viewport = Viewport();
    // Adding back the earlier trim gives the untrimmed length, so the view can also grow again.
    // With room for 250 and items ending at 100, 210 and 320, it shows 210 and trims 40.
    const float room = InViewport(viewport).Length() + trimmed;
    const Stretch content = InViewport(*Content);
    float shown = room;
    if (content.Length() > room + Slack) {
        float lastWholeEnd = 0.0f;
        const Transform& items = Content->GetTransform();
        for (int index = 0; index < items.ChildCount(); ++index) {
            SceneObject& item = items.Child(index).GetObject();
            // Ends are measured from the content's own start, so scrolling does not change the
            // result. An inactive item counts as 0.
            const float end = item.IsActive() ? InViewport(Widget::Of(item)).End - content.Start : 0.0f;
            if (end <= room + Slack) {
                lastWholeEnd = std::max(lastWholeEnd, end);
            }
        }
        // If not even one item fits whole, the full room is kept rather than shrinking to nothing.
        shown = lastWholeEnd > 0.0f ? lastWholeEnd : room;
    }
    // Only the difference from the present trim is applied, as the margins already hold the rest.
    const float change = (room - shown) - trimmed;
    if (std::abs(change) < Slack) {
        return;
    }
    trimmed += change;
    const auto shorten = [&](Widget& widget) {
        Insets margin = widget.Margin();
        (IsHorizontal ? margin.Right : margin.Bottom) += change;
        widget.SetMargin(margin);
    };
    shorten(viewport);
    // The viewport has been shortened already, and the view's own object keeps its size.
    if (Frame && Frame != &viewport && &Frame->GetTransform() != &GetTransform()) {
        shorten(*Frame);
    }
    const Ref<Transform> rail = Thumb ? Thumb->GetTransform().Parent() : nullptr;
    if (rail && rail != &viewport.GetTransform() && rail != &GetTransform()) {
        shorten(Widget::Of(rail->GetObject()));
    }
}

float ScrollView::ItemPitch() const {
    const Transform& items = Content->GetTransform();
    List<Stretch> places;
    for (int index = 0; index < items.ChildCount() && places.size() < 2; ++index) {
        SceneObject& item = items.Child(index).GetObject();
        if (item.IsActive()) {
            places.push_back(InViewport(Widget::Of(item)));
        }
    }
    if (places.empty()) {
        return 0.0f;
    }
    // From start to start includes the gap: items at 0 to 100 and 110 to 210 give 110. With no
    // active item the pitch is 0, and Turn falls back to its fixed step.
    return places.size() == 2 ? places[1].Start - places[0].Start : places[0].Length();
}

float ScrollView::Along(Vector2 pixel) const {
    const Vector2 point = Viewport().ScreenToLocal(pixel).value_or(Vector2::Zero);
    // Negated so that it grows downwards, as the vertical offset does.
    return IsHorizontal ? point.x : -point.y;
}

void ScrollView::ShowThumb() {
    if (!Thumb) {
        return;
    }
    const float shown = InViewport(Viewport()).Length();
    const float whole = InViewport(*Content).Length();
    Thumb->GetObject().SetActive(whole > shown);
    const float start = Math::InverseLerp(0.0f, whole, Offset());
    const float end = Math::InverseLerp(0.0f, whole, Offset() + shown);
    // Anchors count from the bottom, so the vertical case is flipped. With 250 of 1000 units shown
    // at an offset of 500, the thumb spans 0.5 to 0.75 across, or 0.25 to 0.5 upwards.
    Thumb->SetAnchors(IsHorizontal ? Vector2{start, 0.0f} : Vector2{0.0f, 1.0f - end},
                      IsHorizontal ? Vector2{end, 1.0f} : Vector2{1.0f, 1.0f - start});
}

void PagedScrollView::Describe(TypeBuilder<PagedScrollView>& type) {
    type.Inherits<ScrollView>();
    type.Field("Page", &PagedScrollView::page);
    type.Field("PageChanged", &PagedScrollView::PageChanged);
    type.Method("GoToPage", &PagedScrollView::GoToPage);
    type.Method("NextPage", &PagedScrollView::NextPage);
    type.Method("PreviousPage", &PagedScrollView::PreviousPage);
}

int PagedScrollView::PageCount() const {
    return Content->GetTransform().ChildCount();
}

Ref<SceneObject> PagedScrollView::PageObject(int index) const {
    return Content->GetTransform().Child(index).GetObject();
}

// Only chooses the page; Coast does the moving in later frames. The page and the resting place are
// both set before the signal, so listeners find them up to date.
void PagedScrollView::GoToPage(int index) {
    const int chosen = Math::Clamp(index, 0, std::max(0, PageCount() - 1));
    const bool isNew = std::exchange(page, chosen) != chosen;
    if (ShowsWholeItems) {
        KeepPageInView();
    }
    if (isNew) {
        PageChanged.Emit(chosen);
    }
}

void PagedScrollView::Turn(float notches) {
    GoToPage(notches < 0.0f ? page + 1 : page - 1);
}

void PagedScrollView::OnDragEnd(const Pointer& pointer) {
    ScrollView::OnDragEnd(pointer);
    // A flick at 1000 units a second is judged 150 units further on than where it was let go.
    const float landing = Offset() + Velocity * FlickSeconds;
    const auto restsAt = [this](int index) { return ShowsWholeItems ? OffsetOfStart(index) : OffsetOfPage(index); };
    int nearest = 0;
    for (int index = 1; index < PageCount(); ++index) {
        if (std::abs(restsAt(index) - landing) < std::abs(restsAt(nearest) - landing)) {
            nearest = index;
        }
    }
    if (!ShowsWholeItems) {
        GoToPage(nearest);
        return;
    }
    // The drag decides the resting place first, and then the page gives way to it.
    firstShown = nearest;
    GoToPage(NearestInView(page));
}

ScrollView::Stretch PagedScrollView::Limits() const {
    if (ShowsWholeItems) {
        return ScrollView::Limits();
    }
    // Centring can take an offset below 0: a first page of 200 at the content's start, in a
    // viewport of 300, rests at -50.
    return PageCount() > 0 ? Stretch{OffsetOfPage(0), OffsetOfPage(PageCount() - 1)} : Stretch{};
}

void PagedScrollView::Coast(float seconds) {
    if (PageCount() == 0) {
        return;
    }
    if (ShowsWholeItems) {
        // Checked again each frame, since items or the viewport may have changed size since the
        // page was chosen.
        KeepPageInView();
        EaseTowards(RestingOffset(), seconds);
        return;
    }
    EaseTowards(OffsetOfPage(std::min(page, PageCount() - 1)), seconds);
}

float PagedScrollView::OffsetOfPage(int index) const {
    // The present offset cancels out the scrolling in the measured place, so the answer is the
    // same in the middle of a glide.
    return Offset() + InViewport(Widget::Of(*PageObject(index))).Middle() - InViewport(Viewport()).Middle();
}

float PagedScrollView::OffsetOfStart(int index) const {
    return Offset() + InViewport(Widget::Of(*PageObject(index))).Start;
}

float PagedScrollView::RestingOffset() const {
    const Stretch limits = Limits();
    // Clamped twice: to an item that exists, then to the limits, as the last items cannot all
    // reach the viewport's start.
    return Math::Clamp(OffsetOfStart(Math::Clamp(firstShown, 0, PageCount() - 1)), limits.Start, limits.End);
}

bool PagedScrollView::IsInView(int index) const {
    // Judged at the resting place, not at the present one, so a glide under way does not alter the
    // answer.
    const float start = OffsetOfStart(index) - RestingOffset();
    const float end = start + InViewport(Widget::Of(*PageObject(index))).Length();
    return start > -Slack && end < InViewport(Viewport()).Length() + Slack;
}

void PagedScrollView::KeepPageInView() {
    if (page >= PageCount() || IsInView(page)) {
        return;
    }
    if (OffsetOfStart(page) < RestingOffset()) {
        firstShown = page;
        return;
    }
    // The first item from which the page still ends inside the viewport.
    const float pageEnd = OffsetOfStart(page) + InViewport(Widget::Of(*PageObject(page))).Length();
    firstShown = page;
    // With items of 100 in a viewport of 300, page 5 ends at 600; stepping back stops at item 3,
    // from which the page ends at exactly 300.
    while (firstShown > 0 && pageEnd - OffsetOfStart(firstShown - 1) < InViewport(Viewport()).Length() + Slack) {
        --firstShown;
    }
}

int PagedScrollView::NearestInView(int index) const {
    if (PageCount() == 0) {
        return index;
    }
    int nearest = Math::Clamp(index, 0, PageCount() - 1);
    for (int candidate = 0; candidate < PageCount(); ++candidate) {
        // An item in view beats one that is not, and then the closer one wins, the lower index on
        // a tie. If none is in view, the clamped index stands.
        if (IsInView(candidate) && (!IsInView(nearest) || std::abs(candidate - index) < std::abs(nearest - index))) {
            nearest = candidate;
        }
    }
    return nearest;
}

}  // namespace Engine
