/*
 * Hides an effect object on creation and lets the level-up signal switch it on, so Effect must be
 * assigned before then.
 */
#include "game/character/progress/views/OnLevelUpEffectEnabler.h"

#include "engine/scene/Essentials.h"
#include "game/character/progress/LevelManager.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(OnLevelUpEffectEnabler);

void OnLevelUpEffectEnabler::Describe(TypeBuilder<OnLevelUpEffectEnabler>& type) {
    type.Field("Effect", &OnLevelUpEffectEnabler::Effect);
    type.Method("Activate", &OnLevelUpEffectEnabler::Activate);
}

void OnLevelUpEffectEnabler::OnCreate() {
    Effect->SetActive(false);
    LevelManager::Instance()->OnLevelUpAction.Connect(this, &OnLevelUpEffectEnabler::Activate);
}

void OnLevelUpEffectEnabler::Activate() {
    // A level-up at the wheel is dropped, not postponed: nothing here shows the effect once the
    // hero gets out.
    if (!PlayerInteractionsManager::Instance()->inVehicle) {
        Effect->SetActive(true);
    }
}

}  // namespace Game::Character
