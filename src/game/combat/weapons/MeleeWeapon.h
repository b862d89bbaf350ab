#pragma once

#include "game/combat/weapons/Weapon.h"

namespace Game::Character {
class Player;
}

namespace Game::Weapons {

class MeleeDamageTrigger;

/// Fists, a club or a blade. The animation does the hitting: when a blow begins, the weapon opens its triggers for a
/// while, and they hit whatever they touch.
class MeleeWeapon final : public Weapon {
public:
    static void Describe(Engine::TypeBuilder<MeleeWeapon>& type);

    static constexpr float AlarmRange = 5.0f;  ///< metres

    using MeleeWeaponType = Weapons::MeleeWeaponType;

    /// One of the blows that it can strike.
    struct MeleeAnim {
        static void Describe(Engine::TypeBuilder<MeleeAnim>& type);

        MeleeAttackState AnimationState = MeleeAttackState::PunchLeft1;
        Engine::Ref<MeleeDamageTrigger> DamageTrigger;
        float AnimationLength = 0.0f;  ///< seconds; the trigger is open for the last four fifths of them
    };

    MeleeWeapon() { Archetype = WeaponArchetype::Melee; }

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    Engine::List<MeleeAnim> MeleeAnimations;

    void Init() override;
    void DeInit() override;

    void Attack(Engine::Ref<Character::HitEntity> /*owner*/) override {}
    void Attack(Engine::Ref<Character::HitEntity> /*owner*/, Engine::Vector3 /*direction*/) override {}
    void Attack(Engine::Ref<Character::HitEntity> /*owner*/, Engine::Ref<Character::HitEntity> /*victim*/) override {}

    /// One of its blows at random, as a `MeleeAttackState`: `Idle` during the cooldown, `None` when it has none.
    int GetMeleeAttackState();

    /// Opens the triggers of all its blows, whichever is being played.
    void MeleeAttack(int attackState);

    /// A blow lands on each victim once, however many of its open triggers touch him: a fist's guard hand and boot are
    /// open beside the one that strikes.
    bool HasStruckInThisBlow(Engine::Ref<Character::HitEntity> victim) const;
    void MarkStruckInThisBlow(Engine::Ref<Character::HitEntity> victim);

    /// Follows the hero's attack speed, but only upwards.
    void UpdateStats(Engine::Ref<Character::Player> hero);

    /// Divides the delay and the lengths that content gave by the speed.
    void UpdateDelay(float attackSpeed);

    void SetDamage(float newDamage);
    void DamageTriggerActivator(bool activate);

    /// For a clip event: the hero's swing alarms those around him.
    void HitAlarm();

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void InitUpgrades();
    void EndBlow();
    Engine::Routine SwitchTriggerLater(Engine::Ref<MeleeDamageTrigger> trigger, bool isOpen, float seconds);

    int animationRandom = 0;
    float fistPlayerAttackSpeed =
        1.0f;  ///< the fists' own speed, kept with the weapon; a blow of the fists plays at the speed of every blow
    float meleeWeaponPlayerAttackSpeed = 1.0f;
    float baseDelay = 0.0f;
    Engine::List<float> animationsLength;
    bool hasBaseTimes = false;
    Engine::Ref<Character::Player> player;  ///< the owner, when that is the hero
    Engine::List<Engine::Ref<Character::HitEntity>> struckInThisBlow;
};

}  // namespace Game::Weapons
