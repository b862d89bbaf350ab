#pragma once

#include "game/camera/CameraMode.h"
#include "game/camera/utilities/CameraMath.h"

namespace Game::Cameras {

/// Looks through the target's eyes, and hides its body. Its store is an `FPSConfig`.
class FPSCameraMode final : public CameraMode {
public:
    static void Describe(Engine::TypeBuilder<FPSCameraMode>& type);

    Modes::Type Type() const override { return Modes::Type::FPS; }
    void OnActivate() override;
    void OnDeactivate() override { ShowTarget(true); }
    void SetCameraTarget(Engine::Ref<Engine::Transform> target) override;
    void Reset() override;
    void PostUpdate() override;
    bool IsShownWithTarget() const override { return true; }

    Engine::Vector3 GetEyePos() const;
    void ShowTarget(bool isShown);

private:
    void LookAsTargetDoes();
    void RotateCamera(Engine::Vector2 look);

    CameraMath::Heading heading;
    bool targetHide = false;
    float activateTimeout = 0.0f;  ///< seconds for which the view is still held along the target's
};

}  // namespace Game::Cameras
