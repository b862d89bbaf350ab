#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {
class Collider;
class SphereCollider;
}  // namespace Engine

namespace Pellum::Framework {

/// Destroys its object some time after it starts.
class DelayDestroy final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DelayDestroy>& type);

    float duration = 2.0f;  ///< seconds

protected:
    void OnStart() override { StartRoutine(DestroyLater()); }

private:
    Engine::Routine DestroyLater();
};

/// Jumps to whatever is clicked.
class MoveTarget final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MoveTarget>& type);

    Engine::LayerMask hitLayers;

protected:
    void OnFrame() override;
};

/// Pulls bodies towards a point. Its object's sphere says how far it reaches.
class Gravity final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Gravity>& type);

    float GRAVITY_PULL =
        0.78f;  ///< loaded from templates that give it; the pull goes by the speed that `AddGravity` is given
    float gravityRadius = 1.0f;  ///< metres
    bool stop = false;
    Engine::Vector3 tempVelocity;  ///< the last that it gave

    bool Stop() const { return stop; }
    void DisableSphere();
    void EnableSphere();

    /// In the next frame the collider's body, if it has one, heads for the target at this speed.
    void AddGravity(Engine::Ref<Engine::Collider> collider, Engine::Vector3 target, float speed);

protected:
    void OnCreate() override;

private:
    Engine::Routine Pull(Engine::Ref<Engine::Collider> collider, Engine::Vector3 target, float speed);

    Engine::Ref<Engine::SphereCollider> sphere;
};

/// Leads the `PipeMesh` on its object through random points.
class RandomPipe final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RandomPipe>& type);

    int numberOfPoints = 0;
    float range = 0.0f;  ///< metres from the object

protected:
    void OnStart() override;
};

}  // namespace Pellum::Framework
