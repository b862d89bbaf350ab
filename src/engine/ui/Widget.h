#pragma once

#include <optional>

#include "engine/scene/Transform.h"
#include "engine/ui/layout/Placement.h"

namespace Engine {

class Camera;

/// The axes on which a widget takes the size of its text or layout. Its own size is then the least that it has.
enum class Fit { None, Width, Height, Both };

/// The rectangle of an interface object, in canvas units (a screen is at least 1920 x 1080 of them; y is up).
///
///     {"Anchor": "TopRight", "Margin": 24, "Size": [320, 80]}     in a corner
///     {"Anchor": "Bottom", "Size": [0, 120]}                      a bar: an axis without a size fills the parent
///     {"Margin": [32, 16]}                                        all of the parent but a border
///
/// The widget keeps its transform on its pivot. Code may move either: a write to the transform becomes a new
/// `Position`. On a screen canvas, world positions are pixels.
class Widget final : public Component, private TransformObserver {
public:
    static void Describe(TypeBuilder<Widget>& type);

    /// The object's widget. An object without one is given one that fills its parent.
    static Widget& Of(SceneObject& object);

    /// Anchors the widget and sizes it, as content does.
    void Place(Anchor newAnchor, Vector2 size, Vector2 newPosition = {});

    /// How far it stands from its anchor.
    Vector2 Position() const;
    void SetPosition(Vector2 value);

    /// The real size, whatever the anchors.
    Vector2 Size() const { return area.Size(); }
    void SetSize(Vector2 value);

    /// The size beyond the span of the anchors.
    Vector2 ExtraSize() const { return extraSize; }
    void SetExtraSize(Vector2 value);

    /// The corners, in fractions of the parent, that the widget stretches between.
    Vector2 AnchorMin() const;
    Vector2 AnchorMax() const;
    void SetAnchors(Vector2 minimum, Vector2 maximum);

    /// The point that it turns and scales about, in fractions of itself. Unless set it is the centre.
    Vector2 Pivot() const { return pivot.value_or(FractionOf(Anchor::Center)); }

    /// With a pivot of its own, that is also the point of the widget that stands on the anchor.
    void SetPivot(Vector2 value);

    const Insets& Margin() const { return margin; }
    void SetMargin(const Insets& value);

    /// The rectangle in the object's own coordinates.
    const Rect& Area() const { return area; }

    /// The upright rectangle around it in world coordinates, which on a screen canvas are pixels.
    Rect WorldArea() const;

    /// Where a screen point falls in the object's own coordinates; none when the widget is seen edge-on or has no
    /// scale.
    std::optional<Vector2> ScreenToLocal(Vector2 pixel) const;
    /// The same, for a caller that knows the `ScreenCamera` of the root canvas: finding it walks up the hierarchy.
    std::optional<Vector2> ScreenToLocal(Vector2 pixel, const Camera* camera) const;
    Vector2 LocalToScreen(Vector2 point) const;
    /// The upright rectangle of the screen that covers a rectangle in the object's own coordinates.
    Rect ScreenAreaOf(const Rect& local) const;
    bool ContainsScreenPoint(Vector2 pixel) const;

    /// Lays the widget out again before the next frame is drawn, along with whatever depends on its size.
    void RequestLayout();

    /// Requests a layout if any size depends on the widget's text.
    void ContentChanged();

    /// Lays out the widget and its descendants at once.
    void LayOut();

    // For layouts and canvases.

    float Grow = 0.0f;           ///< its share of the room that a stack has left over
    bool IgnoresLayout = false;  ///< placed by its anchor although its parent has a layout

    /// The room that it asks for, margins included: its own size, else its content's, else none.
    float WantedWidth() const;
    float WantedHeight(float slotWidth) const;

    /// Anchors the widget in this part of its parent in place of the whole.
    void PutInSlot(const Rect& value);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class InterfaceSystem;

    void OnAncestryChanged() override;
    void OnChildrenChanged() override;

    Ref<Widget> ArrangingParent() const;
    Vector2 StretchedAxes() const;
    float WidthIn(float roomWidth) const;
    Rect ParentArea() const;
    Vector2 SizeIn(const Rect& room) const;
    bool FitsWidth() const { return fit == Fit::Width || fit == Fit::Both; }
    bool FitsHeight() const { return fit == Fit::Height || fit == Fit::Both; }
    Vector2 PivotPlaceIn(const Rect& room, Vector2 size) const;
    void PinAnchors();
    void PlaceSelf();
    void LayOutAfterChange();

    Anchor anchor = Anchor::Center;
    Vector2 position;
    Vector2 extraSize;
    Insets margin;
    Fit fit = Fit::None;
    std::optional<Vector2> anchorMin;  ///< in place of `anchor`
    std::optional<Vector2> anchorMax;
    std::optional<Vector2> pivot;

    Rect area;
    std::optional<Rect> slot;
    Vector2 placedAt;  ///< the local position last written to the transform
    Ref<Transform> placedIn;
    bool isPlaced = false;
    bool awaitsLayout = false;
};

/// What a widget holds that has a size of its own: text, or a layout of children.
class WidgetContent {
public:
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;

protected:
    ~WidgetContent() = default;
};

}  // namespace Engine
