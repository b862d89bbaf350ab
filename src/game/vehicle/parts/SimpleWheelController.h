#pragma once

#include <cstdint>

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
    void OnDisable() override;

private:
    bool IsInSight() const;
    void AdaptRadius();
    float AdaptedRadius() const;
    /// Rests while the body sleeps, if nothing is left for it to do until the body is woken.
    void RestIfIdle();
    void CatchUpOnRest();

    Engine::Ref<Engine::RigidBody> body;
    float startWheelRadius = 0.0f;
    SlowUpdateProc slowUpdateProc;
    std::int64_t restingSinceStep = -1;  ///< the last step in which it was called, while it rests
};

}  // namespace Game::Vehicle
