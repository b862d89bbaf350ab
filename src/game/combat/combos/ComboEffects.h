#pragma once

#include <memory>
#include <optional>

#include "game/character/damage/Defence.h"
#include "game/combat/combos/BaseBuff.h"

// The rewards of a combo. They stand on the hero or on his weapon. Each notes what it changes when its first stack
// comes, so that it gives back what he had then, upgrades included.

namespace Game::Weapons {

/// Raises the damage of the weapon that the controller beside it is linked to.
class DamageBurstCombo final : public BaseComboEffect {
public:
    static void Describe(Engine::TypeBuilder<DamageBurstCombo>& type);

    float DamagePercentPerStack = 10.0f;

protected:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    std::optional<float> originalDamage;
};

class DefenceBurstCombo final : public BaseComboEffect {
public:
    static void Describe(Engine::TypeBuilder<DefenceBurstCombo>& type);

    Character::Defence DefencePerStack;

protected:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    std::shared_ptr<Character::Defence> originalDefence;
};

/// Speeds the hero up on the ground, in the air and on walls.
class SpeedBurstCombo final : public BaseComboEffect {
public:
    static void Describe(Engine::TypeBuilder<SpeedBurstCombo>& type);

    float SpeedPercentPerStack = 10.0f;

protected:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    struct Speeds {
        Engine::Vector2 Multipliers;
        float Air = 0.0f;
        float Climbing = 0.0f;
    };

    void ScaleSpeeds(float factor) const;

    std::optional<Speeds> originalSpeeds;
};

/// Pays a share of the victim's experience again, at once.
class ExperienceBurstCombo final : public BaseComboEffect {
public:
    static void Describe(Engine::TypeBuilder<ExperienceBurstCombo>& type);

    float PerKillExpMult = 0.05f;       ///< the share for each kill of the combo
    float MaxAdditionalExpMult = 1.0f;  ///< the largest share

    using BaseComboEffect::StartEffect;
    using BaseComboEffect::StopEffect;
    void StartEffect(const ComboInfo& combo) override;
    void StopEffect(const ComboInfo& /*combo*/) override {}
};

/// Heals a share of the hero's full health, at once.
class HPRegenCombo final : public BaseComboEffect {
public:
    static void Describe(Engine::TypeBuilder<HPRegenCombo>& type);

    float PerKillHPRegen = 0.05f;       ///< the share for each kill of the combo
    float MaxAdditionalHPRegen = 0.5f;  ///< the largest share

    using BaseComboEffect::StartEffect;
    using BaseComboEffect::StopEffect;
    void StartEffect(const ComboInfo& combo) override;
    void StopEffect(const ComboInfo& /*combo*/) override {}
};

/// Keeps the hero on his feet.
class ImuneToFallCombo final : public BaseComboEffect {
public:
    static void Describe(Engine::TypeBuilder<ImuneToFallCombo>& type);

    bool CollisionInvul = false;
    bool ExplosionInvul = false;

protected:
    void AddStackEffect() override;
    void ClearStacksEffects() override;

private:
    void Protect(bool isOn);

    int addedStacks = 0;  ///< protections this effect holds on the hero, one a stack
};

/// Nothing but its visual.
class EnrageCombo final : public BaseComboEffect {
public:
    static void Describe(Engine::TypeBuilder<EnrageCombo>& type);
};

}  // namespace Game::Weapons
