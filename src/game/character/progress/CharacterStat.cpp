/*
 * Holds a bounded value, refills it in physics steps and passes it to an optional display. Change
 * and SetAmount both end in Set, which cuts the value to its limits and shows it at once, whereas
 * regeneration shows it through a slow timer. DoFixedUpdate needs RegenModifier to fill regenStore
 * before it adds anything.
 */
#include "game/character/progress/CharacterStat.h"

#include "engine/scene/Essentials.h"
#include "game/character/progress/views/CharacterStatDisplay.h"

using namespace Engine;

namespace Game::Character {

void CharacterStat::Describe(TypeBuilder<CharacterStat>& type) {
    type.Field("Name", &CharacterStat::Name);
    type.Field("Max", &CharacterStat::Max);
    type.Field("Current", &CharacterStat::Current);
    type.Field("RegenPerSecond", &CharacterStat::RegenPerSecond);
    type.Field("StatDisplay", &CharacterStat::StatDisplay);
    type.Method("Change", &CharacterStat::Change);
    type.Method("Set", &CharacterStat::Set);
}

void CharacterStat::Setup(float current, float max) {
    if (max > 0.0f) {
        Max = max;
    }
    // Max is settled first: Setup(150, 0) on a maximum of 100 keeps it and gives 100.
    Current = std::min(current, Max);
    if (StatDisplay) {
        StatDisplay->Setup(Max, Current);
    }
}

void CharacterStat::Change(float amount) {
    SetAmount(amount);
    if (StatDisplay) {
        // The display gets the amount as asked for: Change(20) at 95 of 100 stores 100 but passes
        // 20.
        StatDisplay->OnChanged(amount);
    }
}

void CharacterStat::Set(float value) {
    Current = std::max(0.0f, std::min(Max, value));
    ShowCurrent();
}

float CharacterStat::RegenModifier() {
    if (regenStore == 0.0f) {
        regenStore = RegenPerSecond * Time::PhysicsStep;
    }
    return regenStore;
}

void CharacterStat::DoFixedUpdate() {
    if (RegenModifier() == 0.0f) {
        return;
    }
    SlowUpdateProc& displayTimer = slowUpdateProc.Proc;
    // Made only here, so that the work captures this stat and not one it was copied from.
    if (displayTimer.UpdateTime() == 0.0f) {
        displayTimer = {[this] { ShowCurrent(); }, SlowUpdatePeriod};
    }
    if (Current >= Max) {
        Current = Max;
        return;
    }
    Current += regenStore;
    displayTimer.ProceedOnFixedUpdate();
    // The timer stands still from here on, and would leave the display short of full.
    if (Current >= Max) {
        ShowCurrent();
    }
}

void CharacterStat::ShowCurrent() const {
    if (StatDisplay) {
        StatDisplay->SetCurrent(Current);
    }
}

}  // namespace Game::Character
