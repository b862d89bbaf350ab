/*
 * Moves `cameraTarget` over the ground and then lets `UpdateDir` place the camera behind it. In a
 * frame, turning excludes sliding, and within `Slide` a drag excludes momentum, keys and the
 * screen's edges. Sliding steps pass through `ClampWithinMapBounds`: drags and their momentum may
 * enter the soft border, keys and edges may not. A drag leaves its last step in `dragVelocity`,
 * which `UpdateDragMomentum` spends once the pan input ends.
 */
#include "kit/camera/RTSCameraMode.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/config/Config.h"
#include "game/input/InputManager.h"
#include "game/input/presets/GameInput.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(RTSCameraMode);

void RTSCameraMode::OnActivate() {
    config->SetCameraMode(DefaultConfiguration);
    Reset();
    groundPlane = {Vector3::Up, config->GetFloat("GroundOffset")};
    UpdateYAngle();
    UpdateXAngle(true);
    // Set after `Reset`, which puts in the shorter hold.
    activateTimeout = ActivationHold;
}

void RTSCameraMode::Reset() {
    activateTimeout = ResetHold;
    targetZoom = 0.0f;
    targetDistance = config->GetFloat("Distance");
    SetCameraTarget(Target);
}

void RTSCameraMode::PostUpdate() {
    if (disableInput) {
        return;
    }
    if (Target && config->GetBool("FollowTargetY")) {
        // Only the height follows the target; the position on the map stays where the player slid
        // it.
        cameraTarget.y = Target->Position().y;
    }
    UpdateView();
    if (const Inputs::InputSlot& turn = Inputs::InputManager::Instance()->GetInput(Inputs::InputType::Rotate);
        turn.Valid) {
        RotateCamera(std::get<Vector2>(turn.Value));
    } else {
        Slide();
    }
    UpdateDir();
    activateTimeout -= Time::Delta();
}

void RTSCameraMode::Slide() {
    const Inputs::InputManager& input = *Inputs::InputManager::Instance();
    if (config->GetBool("DraggingMove")) {
        if (const Inputs::InputSlot& pan = input.GetInput(Inputs::InputType::Pan); pan.Valid) {
            DragCamera(std::get<Vector2>(pan.Value));
            return;
        }
        UpdateDragMomentum();
    }
    // The next drag has to grab the ground afresh.
    panning = false;
    if (config->GetBool("KeyMove")) {
        MoveCamera(input.GetInput(Inputs::InputType::Move, Vector2::Zero));
    }
    if (config->GetBool("ScreenBorderMove")) {
        MoveCameraByScreenBorder(Input::MousePosition());
    }
}

Vector3 RTSCameraMode::GroundUnder(Vector2 pixel) const {
    const Ray ray = ViewCamera->ScreenPointToRay(pixel);
    // A ray that misses the plane gives the point `targetDistance` along it instead.
    return ray.PointAt(groundPlane.Raycast(ray).value_or(targetDistance));
}

void RTSCameraMode::DragCamera(Vector2 pixel) {
    if (!std::exchange(panning, true)) {
        panCameraTarget = cameraTarget;
        panCameraPos = CameraPose().Position();
        if (const std::optional<Vector3> ground = Inputs::GameInput::FindWaypointPosition(pixel)) {
            groundPlane = Plane::Through(*ground, Vector3::Up);
        }
        panMousePosition = GroundUnder(pixel);
        return;
    }
    // Back at the position of the grab, both ground points are measured from the same place, so
    // the drag does not feed on its own movement. If x 5 was grabbed and 8 is now under the
    // pointer, the centre goes to 3 less than where it began.
    CameraPose().SetPosition(panCameraPos);
    const Vector3 point =
        ClampWithinMapBounds(panCameraTarget - (GroundUnder(pixel) - panMousePosition).WithY(0.0f), true);
    dragSlowdown = 1.0f;
    dragVelocity = point - std::exchange(cameraTarget, point);
}

Rect RTSCameraMode::MapArea() const {
    const Vector2 half = config->GetVector2("MapSize") / 2.0f;
    return Rect::FromCorners(config->GetVector2("MapCenter") - half, config->GetVector2("MapCenter") + half);
}

Vector3 RTSCameraMode::ClampWithinMapBounds(Vector3 point, bool soft) const {
    const Rect area = MapArea().Grown(soft ? config->GetFloat("SoftBorder") : 0.0f);
    // A disabled axis keeps its present coordinate, though that too is clamped. The vector's y
    // stands for the world's z, and the height passes through.
    const Vector2 wanted{(config->GetBool("DisableHorizontal") ? cameraTarget : point).x,
                         (config->GetBool("DisableVertical") ? cameraTarget : point).z};
    const Vector2 inside = Vector2::Min(Vector2::Max(wanted, area.Min()), area.Max());
    return {inside.x, point.y, inside.y};
}

void RTSCameraMode::UpdateDragMomentum() {
    constexpr float MomentumScale = 100.0f;
    constexpr float ReturnSpeed = 40.0f;  // metres a second at the soft border's outer edge
    // The factor falls from 1 to 0 over a second of coasting and multiplies the velocity anew each
    // frame, so the movement has ended by then.
    dragSlowdown = std::max(dragSlowdown - Time::Delta(), 0.0f);
    dragVelocity *= dragSlowdown;
    const Vector3 coasted = dragVelocity * Time::Delta() * config->GetFloat("DragMomentum") * MomentumScale;
    cameraTarget = ClampWithinMapBounds(cameraTarget + coasted, true);
    // The pull grows with the overshoot: with a border of 10, a point 5 outside returns at 20
    // metres a second. The check also keeps a border of 0 out of the division.
    if (const float border = config->GetFloat("SoftBorder"); border > 0.0f) {
        cameraTarget = Vector3::Lerp(cameraTarget, ClampWithinMapBounds(cameraTarget, false),
                                     ReturnSpeed * Time::Delta() / border);
    }
}

Vector3 RTSCameraMode::AlongGround(Vector2 move) const {
    const Vector3 way =
        CameraMath::VectorXZ(CameraPose().Right()) * move.x + CameraMath::VectorXZ(CameraPose().Forward()) * move.y;
    return way * GetZoomFactor();
}

void RTSCameraMode::MoveCamera(Vector2 move) {
    constexpr float MetresAUnit = 0.1f;
    if (move != Vector2::Zero) {
        cameraTarget =
            ClampWithinMapBounds(cameraTarget + AlongGround(move) * config->GetFloat("MoveSpeed") * MetresAUnit, false);
    }
}

void RTSCameraMode::MoveCameraByScreenBorder(Vector2 pixel) {
    constexpr float EaseRate = 50.0f;
    const float band = config->GetFloat("ScreenBorderOffset");
    Vector2 direction;
    float strength = 0.0f;
    // In a corner the vertical strength holds.
    for (float Vector2::*axis : {&Vector2::x, &Vector2::y}) {
        const float toFarEdge = Screen::Size().*axis - pixel.*axis;
        if (const float toEdge = std::min(pixel.*axis, toFarEdge); toEdge <= band) {
            direction.*axis = pixel.*axis <= band ? -1.0f : 1.0f;
            // With a band of 20, a pointer 5 from the edge gives 0.75; one at or beyond the edge
            // gives 1.
            strength = Math::Clamp01(1.0f - toEdge / band);
        }
    }
    if (direction != Vector2::Zero) {
        // Normalised, so that a corner is no faster than a side.
        const Vector3 move =
            AlongGround(direction.Normalized()) * Time::Delta() * strength * config->GetFloat("ScreenBorderSpeed");
        cameraTarget = ClampWithinMapBounds(cameraTarget + move * Math::Clamp01(EaseRate * Time::Delta()), false);
    }
}

}  // namespace Game::Cameras
