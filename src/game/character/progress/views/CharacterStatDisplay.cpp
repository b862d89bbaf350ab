/*
 * Holds the numbers of a displayed stat and passes changes on to the subclass's
 * UpdateDisplayValue. SetCurrent clamps and redraws at once, while SetMax alone does not redraw.
 * With DoSlowUpdate set, a timer redraws as well.
 */
#include "game/character/progress/views/CharacterStatDisplay.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Character {

void CharacterStatDisplay::Describe(TypeBuilder<CharacterStatDisplay>& type) {
    type.Field("current", &CharacterStatDisplay::current);
    type.Field("max", &CharacterStatDisplay::max);
    type.Field("DoSlowUpdate", &CharacterStatDisplay::DoSlowUpdate);
    type.Field("SlowUpdateRate", &CharacterStatDisplay::SlowUpdateRate);
}

void CharacterStatDisplay::OnCreate() {
    if (DoSlowUpdate) {
        CallRepeating(SlowUpdateRate, SlowUpdateRate, &CharacterStatDisplay::SlowUpdate);
    }
}

void CharacterStatDisplay::Setup(float newMax, float newCurrent) {
    // The maximum goes first: with an old max of 100, a new pair of 150 and 120 would otherwise be
    // clamped to 100.
    SetMax(newMax);
    SetCurrent(newCurrent);
}

void CharacterStatDisplay::SetCurrent(float value) {
    current = max > 0.0f ? Math::Clamp(value, 0.0f, max) : value;
    UpdateDisplayValue();
}

void CharacterStatDisplay::SetMax(float value) {
    if (value > 0.0f) {
        max = value;
    }
}

}  // namespace Game::Character
