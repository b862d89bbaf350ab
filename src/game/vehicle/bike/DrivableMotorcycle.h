#pragma once

#include "game/vehicle/DrivableVehicle.h"

namespace Game::Vehicle {

class BikeTrigger;

/// A motorcycle. It is held upright while it is ridden, and an NPC rider falls off at a blow or a crash.
class DrivableMotorcycle final : public DrivableVehicle {
public:
    static void Describe(Engine::TypeBuilder<DrivableMotorcycle>& type);

    Engine::Ref<Vehicle::BikeTrigger> BikeTrigger;

    void Init() override;
    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    bool IsAbleToEnter() const override;
    void Drive(Engine::Ref<Character::Player> driver) override;
    void GetOut() override;
    void StopVehicle() override;
    void SetDummyDriver(Engine::Ref<Vehicle::DummyDriver> driver) override;
    /// Only when both sides are: a rider gets off on either. Its `offset` leads from the rider to the free side.
    bool IsDoorBlockedOffset(Engine::LayerMask blockedLayerMask, const Engine::Transform& driver,
                             Engine::Vector3& offset, bool horizontalCheckOnly) const override;
    void SteerStabilization(float steer) override;
    void ConstraintsSetup(bool isIn) override;
    void HandleContact(const Engine::Contact& collision) override;
    /// Its rider has jumped off while it runs: nothing holds it up any more, and his push off the saddle tips it
    /// away from the side that he leaves by. Running straight, it would balance on its wheels until it stopped.
    void LetGoRunning();

private:
    void OnRiderHit(float damage, Engine::Ref<Character::HitEntity> attacker);
    void ThrowRiderOff(Engine::Ref<Character::HitEntity> disturber, Engine::Vector3 push);
    void LetFall();
};

}  // namespace Game::Vehicle
