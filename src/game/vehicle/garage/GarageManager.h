#pragma once

#include "engine/scene/Component.h"

namespace Game::Items {
class GameItemVehicle;
}

namespace Game::Vehicle {
class GarageSensor;
}

namespace Game {

class ControlableObjectRespawner;

/// Keeps the vehicle that the player chose in the shop parked at his garage, from one run to the next.
class GarageManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GarageManager>& type);

    static constexpr const char* VehicleKey = "MainVehicle";

    /// None in a scene without one.
    static Engine::Ref<GarageManager> Instance();

    Engine::Ref<ControlableObjectRespawner> MainRespawner;
    Engine::Ref<Vehicle::GarageSensor> GarageSensor;

    /// Remembers the choice, and parks that vehicle as soon as the garage is clear.
    void SetVehicle(Engine::Ref<Items::GameItemVehicle> vehicle);
    /// Parks a fresh copy of the remembered vehicle.
    void ResetVehicle(bool checkSpawnAvaible = true);
    static void ClearGarageInfo();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static inline Engine::Ref<GarageManager> instance;
};

}  // namespace Game
