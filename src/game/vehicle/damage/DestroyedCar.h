#pragma once

#include "engine/math/Pose.h"
#include "engine/scene/Component.h"

namespace Engine {
class RigidBody;
}

namespace Game::Vehicle {

/// A pooled wreck that sheds its wheels, and gathers them up again before it goes back.
class DestroyedCar final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DestroyedCar>& type);

    Engine::List<Engine::Ref<Engine::RigidBody>> LeftWheels;
    Engine::List<Engine::Ref<Engine::RigidBody>> RightWheels;
    float WheelPushStrength = 10.0f;  ///< newtons, for one step

    /// Throws the wheels off.
    void Init();
    void DeInitWithDelay(float delay);

private:
    struct StartedTranform {
        Engine::Ref<Engine::Transform> Object;
        Engine::Pose LocalPose;
    };

    void Shed(const Engine::List<Engine::Ref<Engine::RigidBody>>& wheels, Engine::Vector3 direction);
    void Reassemble();

    Engine::List<StartedTranform> startedTransforms;
};

}  // namespace Game::Vehicle
