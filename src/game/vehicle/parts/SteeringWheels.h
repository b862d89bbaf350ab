#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class WheelCollider;
}

namespace Game::Vehicle {

/// Tells drivers which of a vehicle's wheels steer.
class SteeringWheels final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SteeringWheels>& type);

    Engine::List<Engine::Ref<Engine::WheelCollider>> Wheels;
};

}  // namespace Game::Vehicle
