#pragma once

#include "game/camera/CameraMode.h"

namespace Game::Cameras {

/// Leaves the camera where it is. Its store is an `EmptyConfig`.
class EmptyCameraMode : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::None; }
    void Init() override;
};

/// Flies by W, A, S and D, and turns by the locked mouse. Its store is a `DebugConfig`.
class DebugCameraMode final : public EmptyCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Debug; }
    void PostUpdate() override;
};

/// Drifts to a point beside the target, to show it off. It has no store.
class ShopCameraMode final : public CameraMode {
public:
    static void Describe(Engine::TypeBuilder<ShopCameraMode>& type);

    float Indent = -2.0f;       ///< metres, as templates give it; the camera's side offset is a constant
    float CameraSpeed = 0.01f;  ///< the share of the way that it covers in a frame

    Modes::Type Type() const override { return Modes::Type::Shop; }
    void Init() override;
    void SetCameraTarget(Engine::Ref<Engine::Transform> target) override;
    void GameUpdate() override;
    void PositionFinderInit();

private:
    Engine::Ref<Engine::Transform> positionFinder;  ///< the pose that it drifts to
};

}  // namespace Game::Cameras
