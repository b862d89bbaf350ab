/*
 * Turns the kill counts from `ComboManager` into a text on the meter and into effects for the
 * hero. `OnStart` subscribes to one of the manager's two signals, and `OnCombo` then filters each
 * kill, updates the meter and starts the effects whose threshold is reached. A finisher ends the
 * other effects and blocks combos for its duration, and the check on each frame lifts that block.
 * Death and vehicles stop the effects but leave the block alone.
 */
#include "game/combat/combos/SpecialWeaponComboController.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerDieManager.h"
#include "game/combat/HeroAccess.h"
#include "game/combat/combos/BaseBuff.h"
#include "game/combat/combos/ComboManager.h"
#include "game/combat/weapons/Weapon.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

void SpecialWeaponComboController::ComboEffectTrigger::Describe(TypeBuilder<ComboEffectTrigger>& type) {
    type.Field("ComboTriggerMultiplier", &ComboEffectTrigger::ComboTriggerMultiplier);
    type.Field("ComboEffects", &ComboEffectTrigger::ComboEffects);
}

void SpecialWeaponComboController::Describe(TypeBuilder<SpecialWeaponComboController>& type) {
    type.Field("DebugLog", &SpecialWeaponComboController::DebugLog);
    type.Field("WeaponDependent", &SpecialWeaponComboController::WeaponDependent);
    type.Field("LinkedWeapon", &SpecialWeaponComboController::LinkedWeapon);
    type.Field("comboEffectTriggers", &SpecialWeaponComboController::comboEffectTriggers);
    type.State("comboAllowed", &SpecialWeaponComboController::comboAllowed);
    type.Method("StopAllEffects", &SpecialWeaponComboController::StopAllEffects);
    type.Method("DisallowCombo", &SpecialWeaponComboController::DisallowCombo);
}
REGISTER_CLASS(SpecialWeaponComboController);

void SpecialWeaponComboController::OnStart() {
    if (WeaponDependent && !LinkedWeapon) {
        LinkedWeapon = Find<Weapon>();
    }
    if (WeaponDependent && !LinkedWeapon) {
        // No end time is set with this block, so `AutoAllowCombo` does not lift it.
        comboAllowed = false;
        if (DebugLog) {
            Log::Error("{} has no combo weapon, so its combos are blocked", Whereabouts());
        }
    }
    // The same weapon may lie in the shop's room or on the street, or be in an enemy's hands.
    const Ref<Player> hero = FindInParents<Player>();
    if (!hero) {
        return;
    }
    ComboManager& combos = *ComboManager::Instance();
    // The weapon signal is silent while the hero is in a vehicle; the overall one is not.
    auto& comboEvent = WeaponDependent ? combos.WeaponComboEvent : combos.OverallComboEvent;
    comboEvent.Connect(this, &SpecialWeaponComboController::OnCombo);
    PlayerDieManager::Instance()->PlayerDiedEvent.Connect(this, &SpecialWeaponComboController::OnPlayerDie);
    hero->PlayerGetInOutVehicleEvent.Connect(this, &SpecialWeaponComboController::OnPlayerEnterVehicle);
}

void SpecialWeaponComboController::OnCombo(const ComboInfo& combo) {
    // This test comes before the meter is touched, so a controller that is switched off cannot
    // hide the text of the one in use.
    if (!GetObject().IsSwitchedOn()) {
        return;
    }
    if (!comboAllowed ||
        (WeaponDependent && (!LinkedWeapon || combo.WeaponNameInList != LinkedWeapon->WeaponNameInList))) {
        ComboManager::Instance()->HideComboMeter();
        return;
    }
    if (DebugLog) {
        Log::Info("X{} COMBO with {}!", combo.ComboMultiplier, EnumName(combo.WeaponNameInList));
    }
    ComboManager::Instance()->UpdateComboMeter(combo.ComboMultiplier, LabelFor(combo));
    // Thresholds add up: with triggers at 3 and 5, a count of 4 starts the first and a count of 5
    // starts both. The block is not tested again inside the loop, so effects listed after a
    // finisher still start on this kill.
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        if (trigger.ComboTriggerMultiplier <= combo.ComboMultiplier) {
            for (const Ref<BaseComboEffect>& effect : trigger.ComboEffects) {
                Start(*effect, combo);
            }
        }
    }
}

std::string SpecialWeaponComboController::LabelFor(const ComboInfo& combo) const {
    // `LinkedWeapon` is read without a test here, because `OnCombo` has already turned away a
    // weapon-dependent controller that has none.
    return WeaponDependent && !LinkedWeapon->Name.empty() ? LinkedWeapon->Name
                                                          : ComboManager::LabelOf(combo.WeaponNameInList);
}

// The order matters for a finisher: `StopAllEffects` covers the finisher too, so it has to run
// before `StartEffect`, or the new effect would be stopped at once.
void SpecialWeaponComboController::Start(BaseComboEffect& effect, const ComboInfo& combo) {
    if (effect.IsFinisher) {
        StopAllEffects();
        DisallowCombo(effect.EffectDuration);
    }
    effect.StartEffect(combo);
}

void SpecialWeaponComboController::StopAllEffects() {
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        for (const Ref<BaseComboEffect>& effect : trigger.ComboEffects) {
            effect->StopEffect();
        }
    }
}

// A second call replaces the end time and does not add to it. A block of 5 seconds set at 100 ends
// at 105; another of 2 seconds set at 101 moves the end to 103.
void SpecialWeaponComboController::DisallowCombo(float seconds) {
    stopCDTime = Time::Now() + seconds;
    comboAllowed = false;
}

void SpecialWeaponComboController::AutoAllowCombo() {
    if (!stopCDTime || Time::Now() < *stopCDTime) {
        return;
    }
    stopCDTime.reset();
    comboAllowed = true;
    // The manager goes on counting during a block. Without this reset, the first kill afterwards
    // could carry a high count and set off the finisher again straight away. The overall count is
    // kept.
    ComboManager::Instance()->ResetWeaponCombo();
    ComboManager::Instance()->HideComboMeter();
}

}  // namespace Game::Weapons
