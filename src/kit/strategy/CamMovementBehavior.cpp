/*
 * Holds a camera at a fixed pitch, looking at a point. Each frame, input changes the distance, the
 * point and the yaw, and following may put the point on the selected target; the camera's place is
 * then worked out anew from these.
 */
#include "kit/strategy/CamMovementBehavior.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Essentials.h"
#include "kit/strategy/SelectionBehavior.h"

using namespace Engine;

namespace Game::Kit::Strategy {

namespace {

float KeyPair(std::string_view negative, std::string_view positive) {
    return static_cast<float>(Input::Key(positive)) - static_cast<float>(Input::Key(negative));
}

}  // namespace

REGISTER_CLASS(CamMovementBehavior);

void CamMovementBehavior::Describe(TypeBuilder<CamMovementBehavior>& type) {
    type.Field("Selection", &CamMovementBehavior::Selection);
    type.Field("zoom_distance", &CamMovementBehavior::zoom_distance);
    type.Field("FollowToggleKey", &CamMovementBehavior::FollowToggleKey);
    type.Field("ControllerToggleType", &CamMovementBehavior::ControllerToggleType);
    type.Field("EnableMouseScroll", &CamMovementBehavior::EnableMouseScroll);
    type.Field("ScreenMovementBuffer", &CamMovementBehavior::ScreenMovementBuffer);
    type.Field("MinZoomDistance", &CamMovementBehavior::MinZoomDistance);
    type.Field("MaxZoomDistance", &CamMovementBehavior::MaxZoomDistance);
    type.Field("MoveToSpeed", &CamMovementBehavior::MoveToSpeed);
    type.Field("ZoomSpeed", &CamMovementBehavior::ZoomSpeed);
    type.Field("RotateSpeed", &CamMovementBehavior::RotateSpeed);
    type.State("targetPoint", &CamMovementBehavior::targetPoint);
}

void CamMovementBehavior::OnStart() {
    // The starting position becomes the point looked at, so the first frame moves the camera back
    // from it by the zoom distance.
    targetPoint = GetTransform().Position();
    // Worked out once, so changing either setting during play has no effect.
    scrollsAtEdges = EnableMouseScroll && ControllerToggleType == ControllerType::RealTimeStratToggle;
}

void CamMovementBehavior::OnFrame() {
    constexpr float IsometricPitch = 35.264f;
    // Speeds are per sixtieth of a second: a frame of 1/30 s counts as 2 ticks.
    const float ticks = Time::Delta() * 60.0f;
    Zoom(ticks);
    Pan(ticks);
    yaw += KeyPair("E", "Q") * RotateSpeed * ticks;
    // Flips the switch when the key goes down. It comes after `Pan`, which clears the switch, so
    // panning and pressing the key in one frame ends up following.
    isFollowing = isFollowing != Input::KeyDown(FollowToggleKey);
    if (Input::KeyDown("Escape")) {
        Selection->ExecuteEscapeSequence();
    }
    if (isFollowing && Selection->SelectedTarget) {
        targetPoint = Selection->SelectedTarget->GetTransform().Position();
    }
    const Quaternion view = Quaternion::Euler(IsometricPitch, yaw, 0.0f);
    GetTransform().SetPositionAndRotation(targetPoint - view * Vector3::Forward * zoom_distance, view);
}

void CamMovementBehavior::Zoom(float ticks) {
    const float wheel = Input::Axis("Mouse ScrollWheel");
    // The limit is tested before the step, so the last step may pass it: from 5.5, with a minimum
    // of 5 and a step of 1, zooming in ends at 4.5.
    if ((wheel > 0.0f && zoom_distance > MinZoomDistance) || (wheel < 0.0f && zoom_distance < MaxZoomDistance)) {
        zoom_distance -= Math::Sign(wheel) * ZoomSpeed * ticks;
    }
}

void CamMovementBehavior::Pan(float ticks) {
    const Vector2 keys{KeyPair("A", "D"), KeyPair("S", "W")};
    // Keys win over the screen edges, which count only when the keys give no direction, as when
    // opposite ones cancel out.
    if (const Vector2 way = keys != Vector2::Zero ? keys : EdgeScroll(); way != Vector2::Zero) {
        // Turned by the yaw alone, so the point keeps its height.
        targetPoint += Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3{way.x, 0.0f, way.y} * MoveToSpeed * ticks;
        isFollowing = false;
    }
}

Vector2 CamMovementBehavior::EdgeScroll() const {
    const auto side = [this](float pixel, float length) {
        // With a buffer of 10 and a length of 1920, pixels below 10 give -1, those above 1910 give
        // 1, and the rest 0.
        return pixel < ScreenMovementBuffer ? -1.0f : (pixel > length - ScreenMovementBuffer ? 1.0f : 0.0f);
    };
    const Vector2 mouse = Input::MousePosition();
    return scrollsAtEdges ? Vector2{side(mouse.x, Screen::Size().x), side(mouse.y, Screen::Size().y)} : Vector2::Zero;
}

}  // namespace Game::Kit::Strategy
