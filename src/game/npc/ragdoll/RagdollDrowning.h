#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RigidBody;
}

namespace Game::Enemy {

/// Keeps a drowned body afloat for as long as the hero can see it.
class RagdollDrowning final : public Engine::Component {
public:
    static constexpr float FloatingForce = 1100.0f;  ///< newtons for each metre of depth
    static constexpr float ClampVelocity = 0.5f;     ///< m/s of drift

    /// Floats a pooled ragdoll until it goes back to its pool.
    static void FloatUntilReturned(Engine::SceneObject& ragdoll, Engine::Transform& hips, float waterHeight);

    void Init(Engine::Ref<Engine::Transform> hipsTransform, float waterHeight);

protected:
    void OnPhysicsStep() override;
    void OnDisable() override { isInit = false; }

private:
    float waterHight = 0.0f;
    Engine::Ref<Engine::RigidBody> hips;
    bool isInit = false;
};

}  // namespace Game::Enemy
