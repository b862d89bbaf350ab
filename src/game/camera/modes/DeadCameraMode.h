#pragma once

#include "game/camera/CameraMode.h"

namespace Game::Cameras {

/// Circles the fallen hero from above. Its store is a `DeadConfig`: "Angle" is the pitch in degrees, positive
/// downwards, and "RotationSpeed" the turn in radians a second, negative to the left.
class DeadCameraMode final : public CameraMode {
public:
    static void Describe(Engine::TypeBuilder<DeadCameraMode>& type);

    Modes::Type Type() const override { return Modes::Type::Dead; }
    void Init() override;
    /// Starts from wherever the previous mode left the camera.
    void OnActivate() override;
    void PostUpdate() override;
    bool IsShownWithTarget() const override { return true; }

private:
    void Rotate();

    float rotX = 0.0f;   ///< yaw of the view, radians
    float rotY = 0.0f;   ///< pitch, radians, positive upwards
    float angle = 0.0f;  ///< the yaw step of the last frame
};

}  // namespace Game::Cameras
