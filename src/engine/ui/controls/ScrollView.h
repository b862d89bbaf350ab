#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointers/Pointer.h"

namespace Engine {

class Widget;

/// Moves `Content` inside its parent, the viewport, by drags and the mouse wheel. It coasts, gives way at the ends and
/// springs back, all in unscaled time. The viewport should have a `ClipMask`.
class ScrollView : public Component, public DragHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    Ref<Widget> Content;
    bool IsHorizontal = false;
    Ref<Widget> Thumb;  ///< stretched over the part of its parent that stands for what is in view; hidden if all is

    /// The viewport ends after the last item of the content that it shows whole, so that at rest no item is cut off,
    /// and a notch of the wheel moves by one item.
    bool ShowsWholeItems = false;

    /// A backdrop around the viewport, such as a tray, whose end moves with the viewport's where whole items are shown.
    Ref<Widget> Frame;

    /// Units of content that have passed the top or left edge.
    float Offset() const;
    void SetOffset(float value);

    /// From 0 at the start to 1 at the end.
    float Fraction() const;
    void SetFraction(float value);

    /// Scrolls as little as brings a descendant of the content into view.
    void Reveal(const Widget& item);

    /// Scrolls by notches of the mouse wheel.
    virtual void Turn(float notches);

    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

protected:
    /// A stretch along the direction of scrolling.
    struct Stretch {
        float Start = 0.0f;
        float End = 0.0f;

        float Length() const { return End - Start; }
        float Middle() const { return 0.5f * (Start + End); }
    };

    void OnAfterFrame() override;

    /// Where a widget lies, measured from the viewport's top or left edge.
    Stretch InViewport(const Widget& widget) const;
    Widget& Viewport() const;

    /// The offsets at which the content may rest.
    virtual Stretch Limits() const;

    /// Moves the content for one frame in which no finger holds it.
    virtual void Coast(float seconds);

    void MoveTo(float offset);
    void EaseTowards(float offset, float seconds);

    float Velocity = 0.0f;  ///< units of offset a second

private:
    float Along(Vector2 pixel) const;
    void ShowThumb();

    /// Shortens the viewport, and the thumb's rail, to the items that fit whole.
    void FitWholeItems();

    /// The length of the first item and the gap after it.
    float ItemPitch() const;

    bool isHeld = false;
    float grabbedAt = 0.0f;  ///< the point of the content that the finger holds
    float lastOffset = 0.0f;
    float trimmed = 0.0f;  ///< units that the viewport has been shortened by
};

/// A scroll view that comes to rest with one child of its content, a page, in the middle. With `ShowsWholeItems` it
/// comes to rest with an item at its start instead, as a strip of items does, and scrolls only as far as keeps the page
/// in view: a drag keeps the page while it stays in view, or gives it to the nearest item that is.
class PagedScrollView final : public ScrollView {
public:
    static void Describe(TypeBuilder<PagedScrollView>& type);

    /// When another page is chosen, by the player or by code.
    Signal<int> PageChanged;

    int Page() const { return page; }
    int PageCount() const;
    Ref<SceneObject> PageObject(int index) const;

    /// Glides to the page, or to the nearest one that exists.
    void GoToPage(int index);
    void NextPage() { GoToPage(page + 1); }
    void PreviousPage() { GoToPage(page - 1); }

    void Turn(float notches) override;
    void OnDragEnd(const Pointer& pointer) override;

protected:
    Stretch Limits() const override;
    void Coast(float seconds) override;

private:
    float OffsetOfPage(int index) const;

    /// Where whole items are shown: the offset at which an item starts at the viewport's start.
    float OffsetOfStart(int index) const;
    float RestingOffset() const;
    bool IsInView(int index) const;
    void KeepPageInView();
    int NearestInView(int index) const;

    int page = 0;
    int firstShown = 0;  ///< where whole items are shown: the item at the viewport's start at rest
};

}  // namespace Engine
