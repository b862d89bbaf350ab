#pragma once

#include "game/vehicle/DrivableVehicle.h"

namespace Game::Mech {

class MechAnimationController;
class MechGunController;

/// A walking vehicle, moved by its animations alone. **It faces along its -z axis.**
class DrivableMech final : public Vehicle::DrivableVehicle {
public:
    static void Describe(Engine::TypeBuilder<DrivableMech>& type);

    Engine::Ref<Engine::SceneObject> GunControllerPrefab;
    Engine::Ref<MechAnimationController> AnimationController;  ///< by default the one on its object
    Engine::Ref<Engine::Transform> rotatedPart;                ///< the top, which a spider turns with the camera
    Engine::Ref<Engine::Transform> LasergunPoint1;
    Engine::Ref<Engine::Transform> LasergunPoint2;
    Engine::Ref<Engine::Transform> LauncherPoint1;

    /// The one in use, while the player drives.
    Engine::Ref<MechGunController> GunController() const { return gunControll; }

    void Init() override;
    void DeInit() override;
    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Mech; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    void Drive(Engine::Ref<Character::Player> driver) override;
    void GetOut() override;

private:
    Engine::Ref<MechGunController> gunControll;
};

}  // namespace Game::Mech
