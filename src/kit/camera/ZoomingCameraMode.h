#pragma once

#include "game/camera/CameraMode.h"
#include "game/camera/utilities/CameraMath.h"

namespace Game::Cameras {

/// A mode that looks at a point from a distance which the player chooses.
class ZoomingCameraMode : public CameraMode {
public:
    void Init() override;

protected:
    /// Puts the camera `targetDistance` behind the point.
    void PlaceCamera() const;
    void MeasureDistance();

    /// Moves in by "ZoomSpeed" times the amount, but never past the point.
    void ZoomBy(float amount);
};

/// One that looks down from above, more or less steeply as it zooms.
class OverheadCameraMode : public ZoomingCameraMode {
public:
    /// Also shows the marker spheres, which these views use to point at places on the map.
    void Init() override;
    void SetCameraTarget(Engine::Ref<Engine::Transform> target) override;

protected:
    /// Seconds for which the yaw stays at its default.
    static constexpr float ActivationHold = 2.0f;
    static constexpr float ResetHold = 0.1f;

    /// The field of view, the zoom input, and the angles that follow from them.
    void UpdateView();
    void UpdateYAngle();
    void UpdateXAngle(bool force);
    void UpdateDir();
    bool RotateCamera(Engine::Vector2 turn);

    /// Lets what hides the point fade. The distance is never changed.
    void UpdateCollision() const;

    float targetZoom = 0.0f;  ///< still to be applied
    float activateTimeout = 0.0f;

private:
    void UpdateZoom();
    void Zoom(float amount);

    CameraMath::Heading heading;
};

}  // namespace Game::Cameras
