#pragma once

#include "engine/scene/Component.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Engine {
class RigidBody;
class WheelCollider;
}  // namespace Engine

namespace Game::Vehicle {

/// Shows a wheel collider: its model follows the hub, wherever a camera may see it. A wheel in the air slowly grows, so
/// that a vehicle which has run aground finds grip again.
class SimpleWheelController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SimpleWheelController>& type);

    Engine::Ref<Engine::Transform> WheelModel;  ///< by default its first child
    Engine::Ref<Engine::WheelCollider> Wheel;   ///< by default the one on its object
    bool IsBikeWheel = false;                   ///< the model keeps to the `WheelPoint`, but for its height
    Engine::Ref<Engine::Transform> WheelPoint;  ///< the end of the fork

    /// Back to the radius that it began with.
    void ResetWheelCollider();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    bool IsInSight() const;
    void AdaptRadius();

    Engine::Ref<Engine::RigidBody> body;
    float startWheelRadius = 0.0f;
    SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::Vehicle
