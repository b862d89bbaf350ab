/*
 * Runs a timed buff that gathers stacks: a start adds one up to the limit and sets the timer
 * going, and the physics step stops the buff once the timer is up. The stack count is shared with
 * derived buffs, which apply it when a stack is added and undo their work when the stacks are
 * cleared. The combo variant can set the count from a combo before it starts.
 */
#include "game/combat/combos/BaseBuff.h"

#include "engine/scene/Essentials.h"
#include "game/combat/combos/ComboManager.h"
#include "game/combat/visuals/BaseFX.h"

using namespace Engine;

namespace Game::Weapons {

void BaseBuff::Describe(TypeBuilder<BaseBuff>& type) {
    type.Field("DebugLog", &BaseBuff::DebugLog);
    type.Field("MaxStacks", &BaseBuff::MaxStacks);
    type.Field("EffectDuration", &BaseBuff::EffectDuration);
    type.Field("StackableDuration", &BaseBuff::StackableDuration);
    type.Field("VFX", &BaseBuff::VFX);
    type.State("currStacks", &BaseBuff::currStacks);
    type.Property("IsActive", &BaseBuff::IsActive);
    type.Method("StartEffect", &BaseBuff::StartEffect);
    type.Method("StopEffect", &BaseBuff::StopEffect);
}
REGISTER_CLASS(BaseBuff);

void BaseBuff::OnStart() {
    if (VFX) {
        VFX->EffectDuration = EffectDuration;
        VFX->StackableDuration = StackableDuration;
    }
}

void BaseBuff::OnPhysicsStep() {
    if (timer.IsUp()) {
        StopEffect();
    }
}

void BaseBuff::StartEffect() {
    if (currStacks < MaxStacks) {
        ++currStacks;
        AddStackEffect();
    }
    // Runs at the stack limit too, so a full buff can still be prolonged.
    timer.Start(EffectDuration, StackableDuration);
    if (VFX) {
        VFX->StartEffect();
    }
}

void BaseBuff::StopEffect() {
    // Zeroed before the clearing hook runs, so an override cannot learn from it how much to undo
    // and must keep its own record.
    currStacks = 0;
    ClearStacksEffects();
    timer.Stop();
    if (VFX) {
        VFX->StopEffect();
    }
}

void BaseComboEffect::Describe(TypeBuilder<BaseComboEffect>& type) {
    type.Inherits<BaseBuff>();
    type.Field("MultAsStackCount", &BaseComboEffect::MultAsStackCount);
    type.Field("IsFinisher", &BaseComboEffect::IsFinisher);
}
REGISTER_CLASS(BaseComboEffect);

void BaseComboEffect::StartEffect(const ComboInfo& combo) {
    if (MultAsStackCount) {
        currStacks = combo.ComboMultiplier;
    }
    StartEffect();
}

}  // namespace Game::Weapons
