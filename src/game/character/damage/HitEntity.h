#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/character/WeaponNameList.h"
#include "game/character/damage/Defence.h"
#include "game/character/progress/CharacterStat.h"
#include "game/factions/Faction.h"

namespace Game::Character {

enum class HitEffectType { Blood, Sparks };

/// Anything that can take damage. Every blow, shot, blast, crash and drowning reaches its victim through `OnHit`.
///
/// Shots and blows look for one on the very object of the collider that they meet; a collider further down needs a
/// `BodyPartDamageReciever`.
class HitEntity : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HitEntity>& type);

    HitEntity();

    Factions::Faction Faction = Factions::Faction::NoneFaction;
    Engine::Ref<Engine::Collider> MainCollider;
    HitEffectType HitEffect = HitEffectType::Blood;
    bool Immortal = false;                  ///< hits are recorded and shown, but change no health and raise nothing
    std::shared_ptr<CharacterStat> Health;  ///< at most 100; shared by a robot and the car that it turns into
    std::shared_ptr<Character::Defence> Defence;  ///< shared with whoever stands in for the entity: ragdoll, driver
    float ExperienceForAKill = 100.0f;
    Engine::Vector3 NpcShootVectorOffset;  ///< where others aim, in metres along the entity's own axes
    bool IsDebug = false;

    bool Dead = false;
    bool IsInWater = false;
    /// Set by an ability just before its hit kills.
    Shop::WeaponNameList KilledByAbillity = Shop::WeaponNameList::None;

    Engine::Ref<HitEntity> LastHitOwner;
    Engine::Vector3 LastHitVector;
    float LastDamage = 0.0f;  ///< after defence
    DamageType LastDamageType = DamageType::Instant;

    // A killing blow raises these three in this order.
    Engine::Signal<Engine::Ref<HitEntity>> OnHitEvent;          ///< the attacker; health has just changed
    Engine::Signal<> DiedEvent;                                 ///< loses its listeners at every `Initialization`
    Engine::Signal<float, Engine::Ref<HitEntity>> DamageEvent;  ///< the damage after defence, and the attacker
    Engine::Signal<> ResurrectedEvent;

    /// Begins a life.
    virtual void Initialization(bool setUpHealth = true, bool registerEntity = true);

    /// `defenceReduction` lowers the victim's defence for this one hit. A dead entity ignores it all.
    virtual void OnHit(DamageType damageType, Engine::Ref<HitEntity> owner, float damage, Engine::Vector3 hitPosition,
                       Engine::Vector3 hitVector, float defenceReduction = 0.0f);

    /// Deals twice the remaining health as `Instant` damage.
    virtual void Die(Engine::Ref<HitEntity> lastHitOwner = nullptr);

    /// Only the dead rise, with full health.
    virtual void Resurrect(bool registerEntity = true);

    virtual void Drowning(float /*waterHeight*/, float /*damageMultiplier*/ = 1.0f) {}

    /// Heals the living. Always answers false.
    virtual bool OnHealthPickUp(float health);

    /// Shows blood or sparks there.
    virtual void SpecifficEffect(Engine::Vector3 hitPosition);

    virtual void OnDieEventCaller() { OnDie(); }

    /// Marks the entity dead, once, and tells the entity manager, the listeners and the quests.
    virtual void OnDie();

    bool IsDead() const { return Dead; }

    /// Whether this much would kill if there were no defence.
    bool DeadByDamage(float damage) const;

    /// `NpcShootVectorOffset` in world axes.
    Engine::Vector3 NPCShootVectorOffset() const;
    void SetNPCShootVectorOffset(Engine::Vector3 offset) { NpcShootVectorOffset = offset; }

    /// The point in the world that others aim at.
    Engine::Vector3 AimPoint() const;

protected:
    void OnCreate() override;
};

}  // namespace Game::Character
