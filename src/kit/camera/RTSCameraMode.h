#pragma once

#include "engine/math/Geometry.h"
#include "kit/camera/ZoomingCameraMode.h"

namespace Game::Cameras {

/// Slides over a bounded map by dragging, keys and the screen's edges. Its store is an `RTSConfig`.
class RTSCameraMode final : public OverheadCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::RTS; }
    void OnActivate() override;
    void Reset() override;
    void PostUpdate() override;
    void FixedStepUpdate() override { UpdateCollision(); }

    /// Keeps the ground that was under the pointer at the first call under it.
    void DragCamera(Engine::Vector2 pixel);
    void MoveCamera(Engine::Vector2 move);
    void MoveCameraByScreenBorder(Engine::Vector2 pixel);
    bool IsInMapBounds(Engine::Vector3 point) const { return MapArea().Contains(point.XZ()); }

private:
    Engine::Rect MapArea() const;
    Engine::Vector3 ClampWithinMapBounds(Engine::Vector3 point, bool soft) const;
    Engine::Vector3 GroundUnder(Engine::Vector2 pixel) const;
    Engine::Vector3 AlongGround(Engine::Vector2 move) const;
    void Slide();
    void UpdateDragMomentum();

    Engine::Plane groundPlane;
    bool panning = false;
    Engine::Vector3 panMousePosition;  ///< the ground that was grabbed
    Engine::Vector3 panCameraTarget;   ///< when the drag began
    Engine::Vector3 panCameraPos;
    Engine::Vector3 dragVelocity;  ///< the last step of the drag
    float dragSlowdown = 0.0f;
};

}  // namespace Game::Cameras
