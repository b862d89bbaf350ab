#pragma once

#include <functional>

#include "game/character/damage/HitEntity.h"
#include "game/vehicle/damage/SmokeState.h"

namespace Game::Vehicle {

class DrivableVehicle;

/// The effect that a vehicle shows in one state.
struct Smoke {
    static void Describe(Engine::TypeBuilder<Smoke>& type);

    Vehicle::SmokeState SmokeState = Vehicle::SmokeState::None;
    Engine::Ref<Engine::SceneObject> SmokeParticle;
};

/// A vehicle's health. It smokes as the health falls, burns down once that is critical, and then explodes, killing
/// its driver and leaving a wreck. Its object needs a collider, whose size gives the vehicle its inertia.
class VehicleStatus final : public Character::HitEntity {
public:
    static void Describe(Engine::TypeBuilder<VehicleStatus>& type);

    bool IsArmored = false;                                           ///< its driver cannot be shot
    Engine::List<Engine::Ref<Engine::Collider>> AdditionalColliders;  ///< further ones that the camera must ignore
    Engine::Ref<Engine::SceneObject> DestroyReplace;  ///< the wreck; without it or the explosion it dies in place
    Engine::Vector3 DestroyOffset;                    ///< where the wreck appears, from the vehicle
    Engine::Ref<Engine::SceneObject> SmokePoint;      ///< without it there is neither smoke nor fire
    Engine::List<Smoke> CarSmokes;
    Engine::Ref<Engine::SceneObject> Explosion;
    float ReplacementDestroyTime = 5.0f;  ///< seconds that the wreck stays

    /// A vehicle is always registered with the entity manager, whatever the second argument says.
    void Initialization(bool setUpHealth, bool registerInManager) override;
    void OnHit(Character::DamageType damageType, Engine::Ref<HitEntity> owner, float damage, Engine::Vector3 hitPos,
               Engine::Vector3 hitVector, float defenceReduction) override;

    void SpecifficEffect(Engine::Vector3 hitPos) override;
    void OnDie() override;

    /// The share of health that is left, to one decimal place.
    float HealthProcent() const;
    bool IsBurning() const { return burned; }
    /// Whoever sits at the wheel, or none.
    Engine::Ref<HitEntity> GetVehicleDriver() const;
    /// Also puts a fire out.
    void Repair(float amount);
    /// Shares a robot's health, until the vehicle goes back to its pool.
    void BorrowHealth(std::shared_ptr<Character::CharacterStat> health);

    /// Lets the camera pass through the vehicle, or no longer.
    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();
    /// Lets the camera pass through the vehicle and fades it while it stands between the lens and the hero, as long as
    /// he stands beside it.
    void SetCameraSeeThroughBeside(Engine::Transform& hero);
    /// The same for one nobody drives that he has walked up to, unless it is marked for the camera already.
    void KeepCameraSeeThroughBeside(Engine::Transform& hero);

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void Renew(Engine::SceneObject& returning);
    bool HoldsPlayer() const;
    /// What of a hit's damage the car takes: a crash may set it on fire, but leaves the fire something to burn.
    float SpareForFire(Character::DamageType damageType, float damage) const;
    void RefreshSmoke();
    void IgniteCar();
    Engine::Routine Burn();
    void KillDriver();
    void LeaveWreck();
    void DeInitOnExplosion();
    void ThrowPlayerOut();
    void AddCameraMarkers(const std::function<Engine::Ref<Engine::Component>(Engine::SceneObject&)>& add);
    bool IsBeside(const Engine::Transform& hero) const;
    Engine::Routine KeepSeeThroughBeside(Engine::Ref<Engine::Transform> hero);

    Engine::Ref<DrivableVehicle> rootDrivableVehicle;
    Engine::Ref<Engine::SceneObject> destroyedObject;
    Engine::Ref<Engine::SceneObject> currentSmoke;
    SmokeState currentSmokeState = SmokeState::None;
    std::shared_ptr<Character::CharacterStat> ownHealth;  ///< put aside while it has borrowed one
    bool burned = false;
    bool isDying = false;  ///< its driver's death may hurt it again
    Engine::RoutineHandle burning;
    Engine::List<Engine::Ref<Engine::Component>> cameraIgnoreMarkers;
    Engine::RoutineHandle seeThroughBeside;
};

}  // namespace Game::Vehicle
