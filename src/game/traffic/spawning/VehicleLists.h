#pragma once

#include "game/core/containers/BaseListScriptable.h"
#include "game/traffic/spawning/PrefabDistribution.h"

namespace Game::Vehicle {
class DrivableVehicle;
class DummyDriver;
}  // namespace Game::Vehicle

namespace Game::Traffic {

class CarList final : public BaseListScriptable<Engine::Ref<Vehicle::DrivableVehicle>> {
public:
    /// None for an empty list.
    Engine::Ref<Vehicle::DrivableVehicle> GetRandomVehicle() const;
};

/// Some cars, and what drives them.
class SpawnVehicleList final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<SpawnVehicleList>& type);

    Engine::Ref<Engine::SceneObject> m_AutoPilotPrefab;  ///< a template with a `TrafficDriver` or an `Autopilot`
    Engine::Ref<CarList> m_VehicleList;
};

/// The police cars for each wanted level.
struct CopsSpawnLists {
    static void Describe(Engine::TypeBuilder<CopsSpawnLists>& type);

    Engine::List<Engine::Ref<SpawnVehicleList>> m_Details;  ///< the first is for one star

    /// The nearest list that there is; none when there are none.
    Engine::Ref<SpawnVehicleList> GetListByStar(int starCount) const;
};

/// Says who sits at the wheel of which car.
class VehicleDriversWeight final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VehicleDriversWeight>& type);

    struct VehicleDistribution {
        static void Describe(Engine::TypeBuilder<VehicleDistribution>& type);

        Engine::Ref<Game::Vehicle::DrivableVehicle> Vehicle;
        PrefabDistribution Distribution;  ///< of templates with a `DummyDriver`
    };

    Engine::Ref<Vehicle::DummyDriver> DefaultDriver;
    Engine::List<VehicleDistribution> VehicleDistributions;

    /// Both are templates.
    Engine::Ref<Vehicle::DummyDriver> GetVehicleDriver(Engine::Ref<Vehicle::DrivableVehicle> vehicle) const;
};

}  // namespace Game::Traffic
