#pragma once

#include "engine/scene/Component.h"
#include "game/character/WeaponKinds.h"
#include "game/character/WeaponNameList.h"
#include "game/character/damage/DamageType.h"

namespace Engine {
class SoundClip;
class SoundSource;
class Sprite;
}  // namespace Engine

namespace Game::Character {
class HitEntity;
}

namespace Game::Weapons {

/// What blades and guns share. A weapon finds its victims and announces them; whoever wields it listens, deals the
/// damage and makes the noise.
class Weapon : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Weapon>& type);

    using AttackEvent = Engine::Signal<Engine::Ref<Weapon>>;

    /// Weapon, owner, victim, hit position, hit vector, defence reduction.
    using DamageEvent = Engine::Signal<Engine::Ref<Weapon>, Engine::Ref<Character::HitEntity>,
                                       Engine::Ref<Character::HitEntity>, Engine::Vector3, Engine::Vector3, float>;

    std::string Name;  ///< as the player reads it
    Shop::WeaponNameList WeaponNameInList = Shop::WeaponNameList::None;
    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    WeaponTypes Type = WeaponTypes::None;
    AmmoTypes AmmoType = AmmoTypes::None;
    bool Unique = false;
    bool DebugLog = false;

    float AttackDistance = 0.0f;  ///< metres; 0 is as far as the camera sees, or 1 m for a blow
    float AttackDelay = 0.0f;     ///< seconds from one attack to the next
    float Damage = 0.0f;          ///< of one hit; 0 becomes 1
    Character::DamageType WeaponDamageType = Character::DamageType::Bullet;
    float DefenceIgnorence = 0.0f;  ///< the defence that a shot passes through, from 0 to 1

    Engine::Ref<Engine::SoundClip> SoundAttack;
    Engine::Ref<Engine::SoundClip> SoundHit;
    Engine::Ref<Engine::Sprite> image;
    Engine::List<Engine::Ref<Engine::SceneObject>> WeaponObjects;  ///< the visible parts
    Engine::Vector2 AimOffset;                                     ///< shifts where the aiming hero looks

    AttackEvent PerformAttackEvent;
    DamageEvent InflictDamageEvent;

    Engine::Ref<Character::HitEntity> WeaponOwner() const { return weaponOwner; }
    void SetWeaponOwner(Engine::Ref<Character::HitEntity> entity) { weaponOwner = entity; }

    /// It has been drawn: its owner is the nearest entity above it, or with none above it the one set before.
    virtual void Init();

    /// It has been put away.
    virtual void DeInit() {}

    /// Through the crosshair, along a direction, or at a victim.
    virtual void Attack(Engine::Ref<Character::HitEntity> owner) = 0;
    virtual void Attack(Engine::Ref<Character::HitEntity> owner, Engine::Vector3 direction) = 0;
    virtual void Attack(Engine::Ref<Character::HitEntity> owner, Engine::Ref<Character::HitEntity> victim) = 0;

    bool IsOnCooldown() const;

    /// Does nothing without a source or a clip.
    static void PlaySound(Engine::Ref<Engine::SoundSource> source, Engine::Ref<Engine::SoundClip> clip);

    /// Once in an instant, however often the attack is announced.
    void PlayAttackSound(Engine::Ref<Engine::SoundSource> source) const;
    void PlayHitSound(Engine::Vector3 position) const;

protected:
    void OnStart() override;

    /// Whether the wielder is the hero, whose stats and stores then count.
    bool IsHeldByHero() const;

    double lastAttackTime = -Engine::Math::Infinity;
    mutable bool isCoolDown = false;  ///< what `IsOnCooldown` answered last

private:
    Engine::Ref<Character::HitEntity> weaponOwner;
    mutable double lastSoundTime = -1.0;
};

}  // namespace Game::Weapons
