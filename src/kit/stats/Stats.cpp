/*
 * Keeps a stat's value in step with its base and timed modifiers. The setters announce a change,
 * while adding or expiring a modifier recomputes the value without a signal.
 */
#include "kit/stats/Stats.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Pellum::Framework {

void Modifier::Describe(TypeBuilder<Modifier>& type) {
    type.Field("value", &Modifier::value);
    type.Field("duration", &Modifier::duration);
    type.Field("modifierState", &Modifier::modifierState);
}

void Stats::SetValue(float newValue) {
    value = newValue;
    onStatsChanged.Emit();
}

void Stats::SetBaseValue(float newValue) {
    baseValue = newValue;
    onStatsChanged.Emit();
}

// Works on the unrounded value: 2.5 times 2 gives 5, where `Value()` times 2 would give 4.
int Stats::GetValueMultiply(float factor) const {
    return Math::FloorToInt(value * factor);
}

void Stats::AddModifier(float amount, float duration, ModifierState state) {
    if (state == ModifierState::Add || state == ModifierState::Multiply) {
        // A percentage becomes a fixed amount here, so later changes of the base leave it alone:
        // 15 on a base of 200 is stored as 30.
        modifiers.push_back({state == ModifierState::Add ? amount : baseValue * amount / 100.0f, duration, state});
    } else {
        Log::Error("Cant Add Modifier");
    }
    UpdateValueAfterAddModifier();
}

// Adds the value as a plain amount whatever its state says; percentages are not worked out here.
void Stats::AddModifier(const Modifier& modifier) {
    modifiers.push_back(modifier);
    UpdateValueAfterAddModifier();
}

void Stats::UpdateModifier(float elapsed) {
    // Runs backwards, so a removal shifts only items already visited.
    for (int index = modifiers.Count() - 1; index >= 0; --index) {
        if (modifiers[index].UpdateModifier(elapsed)) {
            modifiers.RemoveAt(index);
            UpdateValueAfterAddModifier();
        }
    }
}

void Stats::UpdateValueAfterAddModifier() {
    value = baseValue;
    for (const Modifier& modifier : modifiers) {
        value += modifier.value;
    }
}

Stats& Held(const std::shared_ptr<Stats>& stats) {
    if (!stats) {
        throw Error("the component holds no stat");
    }
    return *stats;
}

}  // namespace Pellum::Framework
