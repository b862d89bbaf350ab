/*
 * Turns combos into rewards for the player who carries the effect. Damage, defence and speed hook
 * into the buff's stacks: they save the original values at the first stack, work out each new one
 * from those, and put them back on clearing. Fall protection counts what it took instead.
 * Experience and health override the start itself, so they pay out on each call and use neither
 * stacks nor timer. The wearer is looked up among the parents, and the weapon through the combo
 * controller beside the effect.
 */
#include "game/combat/combos/ComboEffects.h"

#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/progress/LevelManager.h"
#include "game/combat/combos/ComboManager.h"
#include "game/combat/combos/SpecialWeaponComboController.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/core/managers/GameManager.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

namespace {

// The effect must sit under a `Player`, because the result is dereferenced at once.
Player& WearerOf(const BaseBuff& buff) {
    return *buff.FindInParents<Player>();
}

Ref<Weapon> WeaponLinkedTo(const BaseBuff& buff) {
    return buff.Find<SpecialWeaponComboController>()->LinkedWeapon;
}

// Used both to raise the damage and to restore it, so a melee weapon goes through its setter in
// both directions.
void SetWeaponDamage(Ref<Weapon> weapon, float damage) {
    if (const Ref<MeleeWeapon> melee = weapon.As<MeleeWeapon>()) {
        melee->SetDamage(damage);
    } else {
        weapon->Damage = damage;
    }
}

// Stacks add up and do not compound: 3 stacks of 20 percent give 1.6.
float FactorOfStacks(int stacks, float percentPerStack) {
    return 1.0f + static_cast<float>(stacks) * percentPerStack / 100.0f;
}

// With 0.1 per kill and a cap of 0.3, two kills give 0.2, and four give 0.3.
float ShareOfCombo(const ComboInfo& combo, float perKill, float most) {
    return std::min(perKill * static_cast<float>(combo.ComboMultiplier), most);
}

}  // namespace

void DamageBurstCombo::Describe(TypeBuilder<DamageBurstCombo>& type) {
    type.Inherits<BaseComboEffect>();
    type.Field("DamagePercentPerStack", &DamageBurstCombo::DamagePercentPerStack);
}
REGISTER_CLASS(DamageBurstCombo);

void DamageBurstCombo::AddStackEffect() {
    const Ref<Weapon> weapon = WeaponLinkedTo(*this);
    // Only the first stack reads the weapon; later ones would read a value that is already raised.
    // A damage of 50 with 20 percent per stack thus goes 60, 70, 80.
    originalDamage = originalDamage.value_or(weapon->Damage);
    SetWeaponDamage(weapon, *originalDamage * FactorOfStacks(currStacks, DamagePercentPerStack));
}

void DamageBurstCombo::ClearStacksEffects() {
    if (originalDamage) {
        // Emptying the saved value makes a second clearing harmless, and lets the next run read
        // the weapon afresh.
        SetWeaponDamage(WeaponLinkedTo(*this), *std::exchange(originalDamage, std::nullopt));
    }
}

void DefenceBurstCombo::Describe(TypeBuilder<DefenceBurstCombo>& type) {
    type.Inherits<BaseComboEffect>();
    type.Field("DefencePerStack", &DefenceBurstCombo::DefencePerStack);
}
REGISTER_CLASS(DefenceBurstCombo);

void DefenceBurstCombo::AddStackEffect() {
    std::shared_ptr<Defence>& defence = WearerOf(*this).Defence;
    if (!originalDefence) {
        originalDefence = defence;
    }
    // A new object takes the place of the old one, so the saved `Defence` stays unaltered and can
    // be handed back as it was.
    defence = std::make_shared<Defence>(*originalDefence + DefencePerStack * static_cast<float>(currStacks));
}

void DefenceBurstCombo::ClearStacksEffects() {
    if (originalDefence) {
        WearerOf(*this).Defence = std::exchange(originalDefence, nullptr);
    }
}

void SpeedBurstCombo::Describe(TypeBuilder<SpeedBurstCombo>& type) {
    type.Inherits<BaseComboEffect>();
    type.Field("SpeedPercentPerStack", &SpeedBurstCombo::SpeedPercentPerStack);
}
REGISTER_CLASS(SpeedBurstCombo);

void SpeedBurstCombo::AddStackEffect() {
    if (!originalSpeeds) {
        const AnimationController& movement = *FindInParents<AnimationController>();
        // The three speeds are saved together before the first scaling, so that they can be
        // restored together.
        originalSpeeds = Speeds{movement.SpeedMults(), movement.airSpeed, movement.ClimbingSpeed};
    }
    ScaleSpeeds(FactorOfStacks(currStacks, SpeedPercentPerStack));
}

void SpeedBurstCombo::ClearStacksEffects() {
    if (originalSpeeds) {
        // Must come before the reset, since `ScaleSpeeds` reads the saved speeds; a factor of 1
        // restores them exactly.
        ScaleSpeeds(1.0f);
        originalSpeeds.reset();
    }
}

void SpeedBurstCombo::ScaleSpeeds(float factor) const {
    AnimationController& movement = *FindInParents<AnimationController>();
    movement.SetSpeedMults(originalSpeeds->Multipliers * factor);
    movement.airSpeed = originalSpeeds->Air * factor;
    movement.ClimbingSpeed = originalSpeeds->Climbing * factor;
}

void ExperienceBurstCombo::Describe(TypeBuilder<ExperienceBurstCombo>& type) {
    type.Inherits<BaseComboEffect>();
    type.Field("PerKillExpMult", &ExperienceBurstCombo::PerKillExpMult);
    type.Field("MaxAdditionalExpMult", &ExperienceBurstCombo::MaxAdditionalExpMult);
}
REGISTER_CLASS(ExperienceBurstCombo);

void ExperienceBurstCombo::StartEffect(const ComboInfo& combo) {
    if (!combo.LastVictim) {
        return;
    }
    const float share = ShareOfCombo(combo, PerKillExpMult, MaxAdditionalExpMult);
    // Fractions are dropped: a share of 0.25 of a victim worth 50 pays 12.
    const int experience = Math::TruncateToInt(share * combo.LastVictim->ExperienceForAKill);
    LevelManager::Instance()->AddExperience(experience);
    if (DebugLog && Managers::GameManager::ShowDebugs) {
        Log::Info("The combo pays {} experience", experience);
    }
}

void HPRegenCombo::Describe(TypeBuilder<HPRegenCombo>& type) {
    type.Inherits<BaseComboEffect>();
    type.Field("PerKillHPRegen", &HPRegenCombo::PerKillHPRegen);
    type.Field("MaxAdditionalHPRegen", &HPRegenCombo::MaxAdditionalHPRegen);
}
REGISTER_CLASS(HPRegenCombo);

void HPRegenCombo::StartEffect(const ComboInfo& combo) {
    Player& hero = WearerOf(*this);
    // The share is one of full health: 0.05 per kill, four kills and a maximum of 200 make 40, if
    // the cap allows 0.2.
    const float health = ShareOfCombo(combo, PerKillHPRegen, MaxAdditionalHPRegen) * hero.Health->Max;
    if (!hero.Dead) {
        hero.Health->SetAmount(health);
    }
    if (DebugLog && Managers::GameManager::ShowDebugs) {
        Log::Info("The combo heals {}", health);
    }
}

void ImuneToFallCombo::Describe(TypeBuilder<ImuneToFallCombo>& type) {
    type.Inherits<BaseComboEffect>();
    type.Field("CollisionInvul", &ImuneToFallCombo::CollisionInvul);
    type.Field("ExplosionInvul", &ImuneToFallCombo::ExplosionInvul);
}
REGISTER_CLASS(ImuneToFallCombo);

void ImuneToFallCombo::AddStackEffect() {
    Protect(true);
    // Counted separately, because `currStacks` is already 0 when the clearing hook runs and can
    // also be set from a combo.
    ++addedStacks;
}

void ImuneToFallCombo::ClearStacksEffects() {
    // The hero counts his protections, and flight holds one too: give back exactly what the stacks took.
    for (; addedStacks > 0; --addedStacks) {
        Protect(false);
    }
}

// Both flags are read when protection is taken and again when it is given back, so they must not
// change while stacks are held, or the hero's count ends up uneven.
void ImuneToFallCombo::Protect(bool isOn) {
    if (CollisionInvul) {
        WearerOf(*this).SetRDCollInvul(isOn);
    }
    if (ExplosionInvul) {
        WearerOf(*this).SetRDExpInvul(isOn);
    }
}

// Adds no behaviour to the base: stacks, timer and visuals run, while the stack hooks do nothing.
void EnrageCombo::Describe(TypeBuilder<EnrageCombo>& type) {
    type.Inherits<BaseComboEffect>();
}
REGISTER_CLASS(EnrageCombo);

}  // namespace Game::Weapons
