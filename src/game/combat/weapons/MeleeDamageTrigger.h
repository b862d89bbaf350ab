#pragma once

#include "engine/scene/Component.h"

namespace Game::Character {
class HitEntity;
}

namespace Game::Weapons {

class MeleeWeapon;

/// The striking part of a weapon or a limb. While it is open it hits every stranger that it touches, once.
class MeleeDamageTrigger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MeleeDamageTrigger>& type);

    bool DebugLog = false;
    Engine::Ref<Engine::Collider> DamageTrigger;  ///< when unset, the collider beside it
    std::string Bone;                             ///< when set, it goes with the owner's bone of this name
    float Damage = 0.0f;                          ///< follows the weapon's

    /// Ties it to a weapon and to the nearest entity above it.
    void Init(Engine::Ref<MeleeWeapon> weapon);

    /// Opening it lets everyone be hit again.
    void SetAttackStatus(bool isOpen);

protected:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Hit(Engine::Ref<Character::HitEntity> victim);

    Engine::Ref<Character::HitEntity> owner;
    Engine::Ref<MeleeWeapon> parentWeapon;
    Engine::Ref<Engine::Transform> bone;
    Engine::List<Engine::Ref<Character::HitEntity>> hitedObjectsList;
};

}  // namespace Game::Weapons
