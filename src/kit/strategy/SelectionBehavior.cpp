/*
 * Turns the left mouse button into selections and move orders, and paints the drag rectangle and
 * the cursor. A press stores its position; on release DraggedArea decides between SelectInside and
 * Click, and a click on something that is no unit asks the grid for one path per selected own
 * unit. The units themselves hold whether they are selected, while SelectedTarget and ActiveTarget
 * remember the latest picks. The frame step also moves the units along their paths.
 */
#include "kit/strategy/SelectionBehavior.h"

#include "engine/input/Input.h"
#include "engine/physics/Queries.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PaintRectangle.h"
#include "engine/render/Texture.h"
#include "engine/scene/Essentials.h"
#include "kit/strategy/CamMovementBehavior.h"
#include "kit/strategy/GridGenerator.h"

using namespace Engine;

namespace Game::Kit::Strategy {

namespace {

std::optional<RayHit> UnderMouse() {
    return Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::MousePosition()));
}

}  // namespace

REGISTER_CLASS(SelectionBehavior);

void SelectionBehavior::Describe(TypeBuilder<SelectionBehavior>& type) {
    type.Field("Grid", &SelectionBehavior::Grid);
    type.Field("SelectionToggle", &SelectionBehavior::SelectionToggle);
    type.Field("AdditionalSelectionKey", &SelectionBehavior::AdditionalSelectionKey);
    type.Field("DragThreshold", &SelectionBehavior::DragThreshold);
    type.Field("Cursors", &SelectionBehavior::Cursors);
    type.Field("DirectionCursors", &SelectionBehavior::DirectionCursors);
    type.State("SelectedTarget", &SelectionBehavior::SelectedTarget);
    type.State("ActiveTarget", &SelectionBehavior::ActiveTarget);
}

void SelectionBehavior::OnEnable() {
    Screen::SetCursorVisible(false);
}

void SelectionBehavior::OnDisable() {
    Screen::SetCursorVisible(true);
}

void SelectionBehavior::OnFrame() {
    if (Input::MouseDown(MouseButton::Left)) {
        pressedAt = Input::MousePosition();
    } else if (Input::MouseUp(MouseButton::Left)) {
        const std::optional<Rect> area = DraggedArea();
        area ? SelectInside(*area) : Click();
        // If this stayed set, Paint would go on drawing a rectangle from the old press.
        pressedAt.reset();
    }
    for (const Ref<UnitHandler>& unit : FindAllInScene<UnitHandler>()) {
        unit->UpdatePosition();
    }
}

std::optional<Rect> SelectionBehavior::DraggedArea() const {
    const Vector2 now = Input::MousePosition();
    // With the default threshold, a pointer that moved 3 pixels across and 4 up has gone 5 and
    // still clicks; from 8 on it drags.
    if (!pressedAt || Vector2::Distance(*pressedAt, now) < DragThreshold) {
        return std::nullopt;
    }
    // Sorting the coordinates lets a drag run in any direction: (300, 200) to (100, 250) gives the
    // corners (100, 200) and (300, 250).
    return Rect::FromCorners(Vector2::Min(*pressedAt, now), Vector2::Max(*pressedAt, now));
}

void SelectionBehavior::ExecuteEscapeSequence() {
    for (const Ref<UnitHandler>& unit : FindAllInScene<UnitHandler>()) {
        unit->ChangeSelectedTarget(false);
    }
    SelectedTarget = ActiveTarget = nullptr;
}

void SelectionBehavior::BeginSelection() {
    // This must run before the new units are picked, or it would deselect them as well. While the
    // key is held, the earlier selection stays and grows.
    if (!Input::Key(AdditionalSelectionKey)) {
        ExecuteEscapeSequence();
    }
}

void SelectionBehavior::Select(UnitHandler& unit) {
    unit.ChangeSelectedTarget(true);
    SelectedTarget = &unit;
}

void SelectionBehavior::SelectInside(const Rect& area) {
    BeginSelection();
    for (const Ref<ControlObjHandler>& unit : FindAllInScene<ControlObjHandler>()) {
        const Vector3 point = Camera::Main()->WorldToScreenPoint(unit->GetTransform().Position());
        // A depth of zero or less is not in front of the camera, yet its screen position could
        // still fall inside the rectangle.
        if (point.z > 0.0f && area.Contains(point.XY())) {
            Select(*unit);
        }
    }
}

void SelectionBehavior::Click() {
    const std::optional<RayHit> hit = UnderMouse();
    if (!hit) {
        return;
    }
    const Ref<UnitHandler> unit = hit->GetObject().Find<UnitHandler>();
    if (!unit) {
        OrderMove(hit->Point, hit->Normal);
    } else if (unit.As<ControlObjHandler>()) {
        BeginSelection();
        Select(*unit);
    } else {
        // The old stranger is switched off before the new one is switched on, so that a second
        // click on the same one leaves it selected. The own units keep their selection.
        if (ActiveTarget) {
            ActiveTarget->ChangeSelectedTarget(false);
        }
        ActiveTarget = unit;
        unit->ChangeSelectedTarget(true);
    }
}

void SelectionBehavior::OrderMove(Vector3 point, Vector3 normal) {
    for (const Ref<ControlObjHandler>& unit : FindAllInScene<ControlObjHandler>()) {
        if (unit->IsSelected()) {
            // Inside the loop, so that the marker stays as it is when no own unit is selected.
            SelectionToggle->GetObject().SetActive(true);
            SelectionToggle->SetPositionAndRotation(point, Quaternion::FromTo(Vector3::Up, normal));
            Grid->CalculateNewPath(*unit, point);
        }
    }
}

Ref<Texture> SelectionBehavior::Cursor() const {
    constexpr float EighthTurn = 45.0f;
    if (const Vector2 edge = Camera::Main()->Find<CamMovementBehavior>()->EdgeScroll(); edge != Vector2::Zero) {
        const float degrees = Math::Repeat(std::atan2(edge.y, edge.x) * Math::RadiansToDegrees, 360.0f);
        // An edge of (-1, 1) is 135 degrees and picks cursor 3; (1, -1) is -45, which Repeat makes
        // 315, and picks cursor 7. This counts on eight cursors in the list.
        return DirectionCursors[Math::RoundToInt(degrees / EighthTurn) % DirectionCursors.Count()];
    }
    const std::optional<RayHit> hit = UnderMouse();
    const Ref<UnitHandler> unit = hit ? hit->GetObject().Find<UnitHandler>() : nullptr;
    return Cursors[!unit ? 0 : (unit.As<ControlObjHandler>() ? 1 : 2)];
}

void SelectionBehavior::Paint(Painter& painter) {
    constexpr float CursorRadius = 16.0f;
    if (!IsRunning()) {
        return;
    }
    if (const std::optional<Rect> area = DraggedArea()) {
        PaintRectangle(painter, *area, Color::Green.WithAlpha(0.25f));
    }
    const Vector2 mouse = Input::MousePosition();
    PaintRectangle(painter, Rect::FromCorners(mouse, mouse).Grown(CursorRadius), Color::White, Cursor());
}

}  // namespace Game::Kit::Strategy
