#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class BoxCollider;
}

namespace Game::Vehicle {

class DrivableVehicle;

/// Marks a vehicle's main box, so that whoever meets the box finds the vehicle.
class VehicleSource final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VehicleSource>& type);

    Engine::Ref<Engine::BoxCollider> sourceCollider;  ///< by default the one on its object
    Engine::Ref<DrivableVehicle> owner;               ///< set by the vehicle
};

}  // namespace Game::Vehicle
