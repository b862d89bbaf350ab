#pragma once

#include "engine/math/Geometry.h"
#include "kit/camera/ZoomingCameraMode.h"

namespace Game::Cameras {

/// Turns, pans and zooms round a free point. Its store is an `OrbitConfig`.
class OrbitCameraMode final : public ZoomingCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Orbit; }
    void OnActivate() override;
    void SetCameraTarget(Engine::Ref<Engine::Transform> target) override;
    void PostUpdate() override;

    void RotateCamera(Engine::Vector2 turn);
    void ZoomCamera(float amount);

    /// By the pointer's place, from the second call of a gesture on.
    void PanCamera(Engine::Vector2 pixel);
    void PanCameraWithMove(Engine::Vector2 move);
    void PanCameraDelta(Engine::Vector3 shift);

    /// Glides to what lies under the pixel.
    void ResetCamera(Engine::Vector2 pixel);

private:
    static Engine::Vector3 FirstThingOn(const Engine::Ray& ray);
    void CentreOn(Engine::Vector3 point);
    void LimitPitch();
    void InterpolateTarget();

    std::optional<Engine::Vector2> lastPanPosition;  ///< none between gestures
    Engine::Vector3 newTarget;
    float interpolateTime = 0.0f;  ///< seconds of gliding left; input waits until it is below 0
};

}  // namespace Game::Cameras
