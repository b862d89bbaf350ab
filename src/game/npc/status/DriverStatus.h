#pragma once

#include "game/character/damage/HitEntity.h"

namespace Game::Character {
class Player;
}
namespace Game::Vehicle {
class DummyDriver;
}

namespace Game::Enemy {

/// Takes the hits for whoever sits at a vehicle's wheel, the hero or an NPC. Pooled.
class DriverStatus final : public Character::HitEntity {
public:
    static void Describe(Engine::TypeBuilder<DriverStatus>& type);

    bool IsPlayer() const { return isPlayer; }
    bool InArmoredVehicle() const { return inArmoredVehicle; }

    /// Takes over health, defence and faction from the `DummyDriver` or the `Player` on the object.
    void Init(Engine::Ref<Engine::SceneObject> driver, bool isVulnerable);

    void OnHit(Character::DamageType damageType, Engine::Ref<Character::HitEntity> owner, float damage,
               Engine::Vector3 hitPos, Engine::Vector3 hitVector, float defenceReduction) override;
    void OnDie() override;

private:
    void StandInFor(const Character::HitEntity& entity);

    bool isPlayer = false;
    bool inArmoredVehicle = false;
    Engine::Ref<Vehicle::DummyDriver> dummyDriver;
    Engine::Ref<Character::Player> playerScript;
};

}  // namespace Game::Enemy
