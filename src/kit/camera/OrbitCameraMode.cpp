/*
 * Turns the camera about a centre point, and moves that centre by panning or by a glide.
 * `cameraTarget` and the inherited `targetDistance` fix the camera's place, so a turn or a glide
 * ends in `PlaceCamera`, while a pan shifts camera and centre alike. `PostUpdate` either glides or
 * reads input, never both in one frame. `lastPanPosition` links panning with turning: while it
 * holds a value, turns are ignored.
 */
#include "kit/camera/OrbitCameraMode.h"

#include "engine/input/Input.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/config/Config.h"
#include "game/input/InputManager.h"

using namespace Engine;

namespace Game::Cameras {

using Inputs::InputType;

namespace {

constexpr float SettlingSeconds = 0.1f;

}  // namespace

REGISTER_CLASS(OrbitCameraMode);

Vector3 OrbitCameraMode::FirstThingOn(const Ray& ray) {
    constexpr float MissDistance = 100.0f;
    const std::optional<RayHit> hit = Physics::Raycast(ray);
    return hit ? hit->Point : ray.PointAt(MissDistance);
}

void OrbitCameraMode::CentreOn(Vector3 point) {
    // Making both points equal cancels a glide under way: with no gap left, the remaining time
    // moves nothing.
    cameraTarget = newTarget = point;
    CameraPose().LookAt(point);
    MeasureDistance();
    lastPanPosition.reset();
}

void OrbitCameraMode::OnActivate() {
    CentreOn(Target ? Target->Position() : FirstThingOn({CameraPose().Position(), CameraPose().Forward()}));
    if (Target) {
        // A value below 0 lets `PostUpdate` read input from the first frame, whereas
        // `SetCameraTarget` holds it back for the settling time.
        interpolateTime = -SettlingSeconds;
    }
    RotateCamera(Target ? Vector2{1.0f, 1.0f} : Vector2::Zero);
}

void OrbitCameraMode::SetCameraTarget(Ref<Transform> target) {
    Target = target;
    if (Target) {
        Connect();
        CentreOn(Target->Position());
        interpolateTime = SettlingSeconds;
        RotateCamera(Vector2::Zero);
    }
}

void OrbitCameraMode::PostUpdate() {
    if (disableInput) {
        return;
    }
    if (interpolateTime >= 0.0f) {
        InterpolateTarget();
        return;
    }
    const Inputs::InputManager& input = *Inputs::InputManager::Instance();
    UpdateFOV();
    // Panning is handled before turning, so a pan that has just stored its pixel blocks a turn in
    // the same frame; without a pan the pixel is cleared and turns work again.
    if (input.GetInput(InputType::Pan).Valid) {
        PanCamera(input.GetInput(InputType::Pan, Vector2::Zero));
    } else {
        PanCameraWithMove(input.GetInput(InputType::Move, Vector2::Zero));
        lastPanPosition.reset();
    }
    ZoomCamera(input.GetInput(InputType::Zoom, 0.0f));
    if (input.GetInput(InputType::Rotate).Valid) {
        RotateCamera(input.GetInput(InputType::Rotate, Vector2::Zero));
    }
    if (input.GetInput(InputType::Reset, false)) {
        ResetCamera(Input::MousePosition());
    }
}

void OrbitCameraMode::RotateCamera(Vector2 turn) {
    if (config->GetBool("DisableRotation") || lastPanPosition) {
        return;
    }
    Transform& camera = CameraPose();
    camera.RotateAround(cameraTarget, camera.Right(), -turn.y * config->GetFloat("RotationSpeedY"));
    LimitPitch();
    camera.RotateAround(cameraTarget, Vector3::Up, turn.x * config->GetFloat("RotationSpeedX"));
    PlaceCamera();
}

void OrbitCameraMode::LimitPitch() {
    // At the ends of their ranges the limits are right angles, which no pitch exceeds.
    const CameraMath::Heading heading = CameraMath::ToSpherical(CameraPose().Forward());
    // The sign flips here and again on the way back: a pitch of -30 degrees reads as 30, and with
    // a "RotationYMax" of 20 it is stored as -20, the yaw unchanged.
    const float degrees = -heading.Pitch * Math::RadiansToDegrees;
    const float limited = Math::Clamp(degrees, config->GetFloat("RotationYMin"), config->GetFloat("RotationYMax"));
    if (limited != degrees) {
        CameraPose().SetForward(CameraMath::ToCartesian({heading.Yaw, -limited * Math::DegreesToRadians}));
        PlaceCamera();
    }
}

void OrbitCameraMode::ZoomCamera(float amount) {
    if (!config->GetBool("DisableZoom") && amount != 0.0f) {
        ZoomBy(amount);
    }
}

void OrbitCameraMode::PanCamera(Vector2 pixel) {
    constexpr float MovePerPixel = 0.1f;
    if (config->GetBool("DisablePan")) {
        return;
    }
    // The first pixel of a gesture is only stored. Afterwards a pointer going from x 100 to 90
    // gives a move of 1 to the right, so the view follows the hand.
    if (const std::optional<Vector2> last = std::exchange(lastPanPosition, pixel)) {
        PanCameraWithMove((*last - pixel) * MovePerPixel);
    }
}

void OrbitCameraMode::PanCameraWithMove(Vector2 move) {
    constexpr float MetresAUnit = 0.1f;
    if (move != Vector2::Zero && !config->GetBool("DisablePan")) {
        const float scale = config->GetFloat("PanSpeed") * MetresAUnit * GetZoomFactor();
        PanCameraDelta((CameraPose().Right() * move.x + CameraPose().Up() * move.y) * scale);
    }
}

void OrbitCameraMode::PanCameraDelta(Vector3 shift) {
    const auto limited = [this](float value, const char* key) {
        const Vector2 range = config->GetVector2(key);
        return config->GetBool("DragLimits") ? Math::Clamp(value, range.x, range.y) : value;
    };
    const Vector3 wanted = CameraPose().Position() + shift;
    const Vector3 position{limited(wanted.x, "DragLimitX"), limited(wanted.y, "DragLimitY"),
                           limited(wanted.z, "DragLimitZ")};
    // The centre moves by what the limits leave of the shift, which keeps direction and distance:
    // at x 9 with an upper limit of 10, a shift of 3 moves both by 1.
    cameraTarget += position - CameraPose().Position();
    CameraPose().SetPosition(position);
}

void OrbitCameraMode::ResetCamera(Vector2 pixel) {
    newTarget = FirstThingOn(ViewCamera->ScreenPointToRay(pixel));
    interpolateTime = config->GetFloat("TargetInterpolation");
}

void OrbitCameraMode::InterpolateTarget() {
    constexpr float GlideRate = 10.0f;
    interpolateTime -= Time::Delta();
    // Each frame closes a share of the gap that is left, so the glide slows down: a frame of 0.02
    // s covers a fifth of it.
    cameraTarget = Vector3::Lerp(cameraTarget, newTarget, GlideRate * Time::Delta());
    PlaceCamera();
}

}  // namespace Game::Cameras
