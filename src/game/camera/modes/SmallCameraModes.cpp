/*
 * Holds three simple cameras: one that is aimed once at its start, one flown by keys and mouse,
 * and one that drifts to a pose beside its target. The drift is split in two: `PositionFinderInit`
 * sets up a helper transform when the mode starts or is given a target, and `GameUpdate` brings
 * the camera closer to it.
 */
#include "game/camera/modes/SmallCameraModes.h"

#include "engine/input/Input.h"
#include "engine/scene/Essentials.h"
#include "game/camera/config/Config.h"
#include "game/camera/modes/Steering.h"
#include "game/camera/utilities/CursorLocking.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(EmptyCameraMode);
REGISTER_CLASS(DebugCameraMode);
REGISTER_CLASS(ShopCameraMode);

void EmptyCameraMode::Init() {
    CameraMode::Init();
    CameraPose().LookAt(cameraTarget);
}

void DebugCameraMode::PostUpdate() {
    constexpr float FullSpeed = 10.0f;  // metres a second
    // Gives -1, 0 or 1; two opposite keys held together cancel out.
    const auto keyAxis = [](const char* negative, const char* positive) {
        return (Input::Key(positive) ? 1.0f : 0.0f) - (Input::Key(negative) ? 1.0f : 0.0f);
    };
    UpdateFOV();
    Transform& camera = CameraPose();
    const Vector3 way = camera.Forward() * keyAxis("S", "W") + camera.Right() * keyAxis("A", "D");
    // Normalising keeps diagonals from being faster: W with D adds up to a length of 1.41, which
    // is cut back to 1.
    camera.Move(way.Normalized() * config->GetFloat("MoveSpeed") * FullSpeed * Time::Delta());
    if (CursorLocking::IsLocked()) {
        const Vector2 look = Vector2{Input::Axis("Mouse X"), Input::Axis("Mouse Y")} * MouseLookScale;
        camera.SetForward(CameraMath::ToCartesian(Turned(CameraMath::ToSpherical(camera.Forward()), look, *config)));
    }
}

void ShopCameraMode::Describe(TypeBuilder<ShopCameraMode>& type) {
    type.Inherits<CameraMode>();
    type.Field("Indent", &ShopCameraMode::Indent);
    type.Field("CameraSpeed", &ShopCameraMode::CameraSpeed);
}

void ShopCameraMode::Init() {
    CameraMode::Init();
    PositionFinderInit();
}

void ShopCameraMode::SetCameraTarget(Ref<Transform> target) {
    CameraMode::SetCameraTarget(target);
    PositionFinderInit();
}

void ShopCameraMode::PositionFinderInit() {
    constexpr float Indent = -2.0f;  // the x of the camera in the frame of the target's parent
    if (!Target) {
        return;
    }
    // The helper is created once and then reused for later targets.
    if (!positionFinder) {
        positionFinder = SceneObject::Create("Position Finder").GetTransform();
    }
    positionFinder->SetParent(Target->Parent());
    positionFinder->SetLocalRotation(Target->LocalRotation());
    // A target at local (0, 1, 3) puts the helper at (-2, 1, 3). `LookAt` has to come after this,
    // since it aims from the new place.
    positionFinder->SetLocalPosition(Target->LocalPosition().WithX(Indent));
    positionFinder->LookAt(Target->Position());
}

void ShopCameraMode::GameUpdate() {
    if (positionFinder) {
        Transform& camera = CameraPose();
        // The share is taken of what is left, so the drift slows as it nears: at 0.01 half the way
        // is done after about 69 frames.
        camera.SetPositionAndRotation(Vector3::Lerp(camera.Position(), positionFinder->Position(), CameraSpeed),
                                      Quaternion::Slerp(camera.Rotation(), positionFinder->Rotation(), CameraSpeed));
    }
}

}  // namespace Game::Cameras
