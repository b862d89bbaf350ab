#pragma once

#include "engine/scene/Component.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Game {
class ControlableObjectRespawner;
}

namespace Game::Vehicle {

class VehicleSource;

/// The trigger over the garage's parking spot. It knows what stands there, and clears the spot for a new vehicle.
class GarageSensor final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GarageSensor>& type);

    static Engine::Ref<GarageSensor> Instance() { return instance; }

    Engine::Ref<ControlableObjectRespawner> GarageRespawner;

    /// Clears the spot if it can. It cannot while the garage's vehicle is in use or out in the city, or somebody is in
    /// the way.
    bool CheckSpawnAvaible();
    /// Parks a copy now, or keeps trying every second.
    void SpawnNewVehicle(Engine::Ref<Engine::SceneObject> newVehiclePrefab);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void SlowUpdate();
    bool IsInside(const Engine::SceneObject& vehicle) const;

    static inline Engine::Ref<GarageSensor> instance;

    Engine::List<Engine::Ref<VehicleSource>> enteredVehicles;
    Engine::Ref<Engine::SceneObject> newVehicle;
    bool garageOccupied = false;
    bool spawnRequest = false;
    SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::Vehicle
