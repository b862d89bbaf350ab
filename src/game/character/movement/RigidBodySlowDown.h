#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RigidBody;
}

namespace Game::Character {

/// Keeps a loosely hanging part, such as a tail or a charm, from flying off or lagging behind its parent.
class RigidBodySlowDown final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RigidBodySlowDown>& type);

    float MaxSpeed = 3.0f;                         ///< metres a second by which it may differ from its owner
    Engine::Ref<Engine::RigidBody> MainRigidbody;  ///< the owner's

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::RigidBody> rigidbody;
    Engine::Ref<Engine::Transform> parrantTransform;
    float StartDistanceToParant = 0.0f;
    float distanceToParrant = 0.0f;  ///< as of the last frame
};

}  // namespace Game::Character
