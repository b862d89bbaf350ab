/*
 * Works out the rectangle of an interface object from its anchors, size, margin and content, and
 * keeps the transform on the widget's pivot. LayOut places the widget first, then lets its layout
 * divide the area, then goes down to the children, because a child measures itself against the
 * area above it. Setters that change the size or anchors lay out a placed widget at once, while
 * RequestLayout climbs through the arranging parents and queues the outermost. Comparing placedAt
 * with the transform shows whether other code has moved the object since.
 */
#include "engine/ui/Widget.h"

#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/FindFinal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointers/Pointer.h"

namespace Engine {

namespace {

/// Objects that need no widget hand their parent's rectangle on to their children.
void LayOutBelow(const Transform& parent, bool skipsArranged) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        const Transform& child = parent.Child(index);
        // An object that handles touches is given a widget here if it has none, so that it has an
        // area to be touched in.
        const bool takesTouches = child.Find<PointerHandler>() || child.Find<DragHandler>();
        const Ref<Widget> widget = takesTouches ? Widget::Of(child.GetObject()) : child.Find<Widget>();
        if (!widget) {
            // The layout arranges its direct children, not the ones found below an object without
            // a widget, so nothing is skipped from here down.
            LayOutBelow(child, false);
        } else if (!skipsArranged || widget->IgnoresLayout) {
            widget->LayOut();
        }
    }
}

/// The camera through which a widget is seen, or none on a screen canvas.
const Camera* CameraOf(const Widget& widget) {
    const Ref<Canvas> canvas = Canvas::RootOf(widget.GetObject());
    return canvas ? canvas->ScreenCamera() : nullptr;
}

Vector2 ToScreen(const Transform& transform, const Camera* camera, Vector2 point) {
    const Vector3 world = transform.TransformPoint({point.x, point.y, 0.0f});
    return (camera ? camera->WorldToScreenPoint(world) : world).XY();
}

}  // namespace

REGISTER_CLASS(Widget);

void Widget::Describe(TypeBuilder<Widget>& type) {
    type.Priority(Priority::EngineParts - 1);
    // These fields reach the members themselves and so cause no layout. ActualPosition and
    // ActualSize go through the setters, which do.
    type.Field("Anchor", &Widget::anchor);
    type.Field("Position", &Widget::position);
    type.Field("Size", &Widget::extraSize);
    type.Field("Margin", &Widget::margin);
    type.Field("Fit", &Widget::fit);
    type.Field("Pivot", &Widget::pivot);
    type.Field("AnchorMin", &Widget::anchorMin);
    type.Field("AnchorMax", &Widget::anchorMax);
    type.Field("Grow", &Widget::Grow);
    type.Field("IgnoresLayout", &Widget::IgnoresLayout);
    type.Property("ActualPosition", &Widget::Position, &Widget::SetPosition);
    type.Property("ActualSize", &Widget::Size, &Widget::SetSize);
    type.Property("WorldArea", &Widget::WorldArea);
}

Widget& Widget::Of(SceneObject& object) {
    // Every picture asks for its widget whenever it is measured or placed.
    Widget* widget = FindFinal<Widget>(object);
    return widget ? *widget : object.Add<Widget>();
}

void Widget::Place(Anchor newAnchor, Vector2 size, Vector2 newPosition) {
    // Explicit anchors would win over the named one, so they are cleared along with the change.
    anchor = newAnchor;
    anchorMin.reset();
    anchorMax.reset();
    extraSize = size;
    SetPosition(newPosition);
    LayOutAfterChange();
}

// When the transform still stands where it was put, or a layout decides the place, the stored
// value holds. Otherwise the difference was written by other code and becomes part of the
// position: stored 10, placed at 100 and found at 130 gives 40.
Vector2 Widget::Position() const {
    const Vector2 local = GetTransform().LocalPosition().XY();
    if (local == placedAt || slot || ArrangingParent()) {
        return position;
    }
    if (isPlaced && placedIn == GetTransform().Parent()) {
        return position + local - placedAt;
    }
    // Before the first placement, or under a new parent, placedAt says nothing about this room, so
    // the offset is measured afresh from the anchor.
    const Rect room = margin.Inside(ParentArea());
    return local - PivotPlaceIn(room, SizeIn(room));
}

void Widget::SetPosition(Vector2 value) {
    position = value;
    // Takes the transform's present place as the known one. Otherwise PlaceSelf would read an
    // earlier move of the transform as an addition to the new value.
    placedAt = GetTransform().LocalPosition().XY();
    if (isPlaced) {
        PlaceSelf();
    }
}

void Widget::SetSize(Vector2 value) {
    // A zero size means stretching, so changing the size could change the anchors too. Pinned
    // first, a widget that fills 1000 units and is set to 300 keeps its anchors at 0 and 1 and
    // gets an extra size of -700.
    PinAnchors();
    SetExtraSize(value - Vector2::Scale(margin.Inside(ParentArea()).Size(), AnchorMax() - AnchorMin()));
}

void Widget::SetExtraSize(Vector2 value) {
    PinAnchors();
    extraSize = value;
    LayOutAfterChange();
}

Vector2 Widget::AnchorMin() const {
    // A stretched axis runs from 0 to 1 whatever the anchor; the other axis has both ends at the
    // anchor's fraction. With "Bottom" and size [0, 120] the anchors are (0, 0) and (1, 0).
    return anchorMin.value_or(Vector2::Scale(FractionOf(anchor), Vector2::One - StretchedAxes()));
}

Vector2 Widget::AnchorMax() const {
    return anchorMax.value_or(Vector2::Max(FractionOf(anchor), StretchedAxes()));
}

void Widget::SetAnchors(Vector2 minimum, Vector2 maximum) {
    if (anchorMin != minimum || anchorMax != maximum) {
        anchorMin = minimum;
        anchorMax = maximum;
        LayOutAfterChange();
    }
}

void Widget::SetPivot(Vector2 value) {
    pivot = value;
    LayOutAfterChange();
}

void Widget::SetMargin(const Insets& value) {
    margin = value;
    LayOutAfterChange();
}

Rect Widget::WorldArea() const {
    // Starts as an empty box on one corner and grows by the other three, since any corner may be
    // the outermost once the object is turned.
    Bounds box{GetTransform().TransformPoint({area.x, area.y, 0.0f}), Vector3::Zero};
    for (const Anchor corner : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight}) {
        const Vector2 point = PointIn(area, FractionOf(corner));
        box.Include(GetTransform().TransformPoint({point.x, point.y, 0.0f}));
    }
    return Rect::FromCorners(box.Min().XY(), box.Max().XY());
}

std::optional<Vector2> Widget::ScreenToLocal(Vector2 pixel) const {
    return ScreenToLocal(pixel, CameraOf(*this));
}

std::optional<Vector2> Widget::ScreenToLocal(Vector2 pixel, const Camera* camera) const {
    const Pose& pose = GetTransform().WorldPose();
    // Without a camera world units are pixels, so the ray runs straight forward through the pixel,
    // starting at the widget's own depth.
    const Ray ray =
        camera ? camera->ScreenPointToRay(pixel) : Ray({pixel.x, pixel.y, pose.Position.z}, Vector3::Forward);
    const Vector3 normal = pose.Rotation * Vector3::Forward;
    const float approach = Vector3::Dot(normal, ray.Direction);
    // A ray along the widget's plane never meets it at a single point, and a zero scale cannot be
    // inverted.
    if (std::abs(approach) < TinyLength || pose.Scale.x == 0.0f || pose.Scale.y == 0.0f) {
        return std::nullopt;
    }
    const float distance = Vector3::Dot(normal, pose.Position - ray.Origin) / approach;
    // A plane behind the camera is not seen. Without a camera a negative distance is fine, as a
    // tilted widget reaches to both sides of the depth where the ray starts.
    if (camera && distance < 0.0f) {
        return std::nullopt;
    }
    return pose.InverseTransformPoint(ray.PointAt(distance)).XY();
}

Vector2 Widget::LocalToScreen(Vector2 point) const {
    return ToScreen(GetTransform(), CameraOf(*this), point);
}

Rect Widget::ScreenAreaOf(const Rect& local) const {
    // Finding the camera walks up to the root canvas: once for all four corners.
    const Camera* camera = CameraOf(*this);
    Vector2 low = ToScreen(GetTransform(), camera, local.Min());
    Vector2 high = low;
    for (const Vector2 corner : {Vector2{local.x, local.Max().y}, local.Max(), Vector2{local.Max().x, local.y}}) {
        const Vector2 pixel = ToScreen(GetTransform(), camera, corner);
        low = Vector2::Min(low, pixel);
        high = Vector2::Max(high, pixel);
    }
    return Rect::FromCorners(low, high);
}

bool Widget::ContainsScreenPoint(Vector2 pixel) const {
    const std::optional<Vector2> point = ScreenToLocal(pixel);
    return point && area.Contains(*point);
}

void Widget::RequestLayout() {
    // A new size here can shift the siblings and change what the parent asks of its own layout, so
    // the request goes up as far as layouts arrange. The flag keeps a widget from being queued
    // twice before LayOut clears it. One not yet placed is left out.
    if (const Ref<Widget> parent = ArrangingParent()) {
        parent->RequestLayout();
    } else if (isPlaced && !std::exchange(awaitsLayout, true)) {
        SystemOf<InterfaceSystem>().QueueLayout(*this);
    }
}

void Widget::ContentChanged() {
    // Content matters to the size in two cases: the widget fits itself to it, or an arranging
    // parent asks for the wanted size of an axis that has none of its own.
    if (fit != Fit::None || (ArrangingParent() && StretchedAxes() != Vector2::Zero)) {
        RequestLayout();
    }
}

void Widget::LayOut() {
    // Cleared first, so that a request made during the layout is queued again and not lost.
    awaitsLayout = false;
    PlaceSelf();
    const Ref<Layout> layout = Find<Layout>();
    if (layout) {
        layout->Arrange(area);
    }
    LayOutBelow(GetTransform(), static_cast<bool>(layout));
}

float Widget::WantedWidth() const {
    // Content is asked for its width when the widget has no width or fits itself to it. Text 140
    // wide with margins of 16 on both sides wants 172; a width of 200 without a fit wants 232,
    // whatever the text.
    const Ref<WidgetContent> content = extraSize.x == 0.0f || FitsWidth() ? Find<WidgetContent>() : nullptr;
    return std::max(extraSize.x, content ? content->ContentWidth() : 0.0f) + margin.Total().x;
}

float Widget::WantedHeight(float slotWidth) const {
    const Ref<WidgetContent> content = extraSize.y == 0.0f || FitsHeight() ? Find<WidgetContent>() : nullptr;
    // The height of text depends on the width it wraps in, so the slot's width less the margins is
    // first turned into the widget's real width.
    const float height = content ? content->ContentHeight(WidthIn(slotWidth - margin.Total().x)) : 0.0f;
    return std::max(extraSize.y, height) + margin.Total().y;
}

void Widget::PutInSlot(const Rect& value) {
    slot = value;
    // Must be set before LayOut, because PlaceSelf drops a slot that was given under another
    // parent.
    placedIn = GetTransform().Parent();
    LayOut();
}

void Widget::OnCreate() {
    GetTransform().AddObserver(*this);
    // A parent's layout may have placed the widget before this runs, and then there is nothing
    // left to do.
    if (!isPlaced || placedIn != GetTransform().Parent()) {
        LayOut();
    }
}

void Widget::OnEnable() {
    if (ArrangingParent()) {
        RequestLayout();
    }
}

void Widget::OnDisable() {
    OnEnable();
}

void Widget::OnDestroy() {
    GetTransform().RemoveObserver(*this);
}

void Widget::OnAncestryChanged() {
    RequestLayout();
}

void Widget::OnChildrenChanged() {
    if (Find<Layout>()) {
        RequestLayout();
    }
}

Ref<Widget> Widget::ArrangingParent() const {
    const Ref<Transform> parent = GetTransform().Parent();
    return parent && !IgnoresLayout && parent->Find<Layout>() ? parent->Find<Widget>() : nullptr;
}

Vector2 Widget::StretchedAxes() const {
    // An axis is stretched when it has no size and does not fit its content; 1 marks such an axis
    // and 0 the other kind.
    return {extraSize.x == 0.0f && !FitsWidth() ? 1.0f : 0.0f, extraSize.y == 0.0f && !FitsHeight() ? 1.0f : 0.0f};
}

Rect Widget::ParentArea() const {
    const Ref<Transform> parent = GetTransform().Parent();
    if (slot && placedIn == parent) {
        // The slot counts only under the parent that gave it. Otherwise the room is the nearest
        // widget above, and an empty rectangle if there is none.
        return *slot;
    }
    const Ref<Widget> around = parent ? parent->FindInParents<Widget>() : nullptr;
    return around ? around->area : Rect{};
}

float Widget::WidthIn(float roomWidth) const {
    const Ref<WidgetContent> content = FitsWidth() ? Find<WidgetContent>() : nullptr;
    // The span of the anchors plus the extra size, never below zero: a room of 400 with anchors 0
    // and 1 and an extra -100 gives 300. A fitted width then grows to its content.
    const float least = std::max(0.0f, roomWidth * (AnchorMax().x - AnchorMin().x) + extraSize.x);
    return content ? std::max(least, content->ContentWidth()) : least;
}

Vector2 Widget::SizeIn(const Rect& room) const {
    // Width comes first, since the content's height is measured for it.
    const float width = WidthIn(room.width);
    const Ref<WidgetContent> content = FitsHeight() ? Find<WidgetContent>() : nullptr;
    const float least = std::max(0.0f, room.height * (AnchorMax().y - AnchorMin().y) + extraSize.y);
    return {width, content ? std::max(least, content->ContentHeight(width)) : least};
}

Vector2 Widget::PivotPlaceIn(const Rect& room, Vector2 size) const {
    // Without a pivot of its own, the widget touches the anchor with the same fraction of itself.
    // Anchored right in a room that ends at 1000, a widget 200 wide has its right edge there, and
    // its central pivot at 1000 + 200 * (0.5 - 1) = 900.
    const Vector2 standing = pivot.value_or(FractionOf(anchor));
    const Vector2 onAnchor = PointIn(room, AnchorMin() + Vector2::Scale(AnchorMax() - AnchorMin(), standing));
    return onAnchor + Vector2::Scale(size, Pivot() - standing);
}

void Widget::PinAnchors() {
    anchorMin = AnchorMin();
    anchorMax = AnchorMax();
}

void Widget::PlaceSelf() {
    Transform& transform = GetTransform();
    // The order matters: a stale slot must go before Position and ParentArea read it, and Position
    // needs the old placedAt and placedIn, which are replaced further down.
    if (placedIn != transform.Parent()) {
        slot.reset();
    }
    position = Position();
    const Rect room = margin.Inside(ParentArea());
    const Vector2 size = SizeIn(room);
    // The pivot is the origin of the object's coordinates, so a size of 200 x 80 with a central
    // pivot spans -100 to 100 and -40 to 40.
    area = Rect::FromCorners(Vector2::Scale(size, -Pivot()), Vector2::Scale(size, Vector2::One - Pivot()));
    placedAt = PivotPlaceIn(room, size) + position;
    if (const Ref<Canvas> canvas = Find<Canvas>(); slot && canvas && canvas->IsRoot()) {
        // A screen canvas counts its slot in its own scaled units about the screen's middle, and stands in pixels.
        const Vector2 middle = slot->Center();
        // With the middle at 960 and a scale of 0.5, a place at 1060 becomes 1010.
        placedAt = middle + (placedAt - middle) * transform.LocalScale().x;
    }
    placedIn = transform.Parent();
    isPlaced = true;
    if (transform.LocalPosition().XY() != placedAt) {
        transform.SetLocalPosition({placedAt.x, placedAt.y, transform.LocalPosition().z});
    }
}

void Widget::LayOutAfterChange() {
    if (isPlaced) {
        LayOut();
    }
    // The widget is already right within its old slot, but its siblings may have to make room,
    // which the parent settles later.
    if (ArrangingParent()) {
        RequestLayout();
    }
}

}  // namespace Engine
