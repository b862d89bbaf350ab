/*
 * Connects to the level manager's level-up signal on creation and answers each signal with a named
 * point sound at this object's current position.
 */
#include "game/character/progress/views/LevelUpJingle.h"

#include "engine/scene/Essentials.h"
#include "game/character/progress/LevelManager.h"
#include "game/core/sound/PointSoundManager.h"

using namespace Engine;

namespace Game::Character {

void LevelUpJingle::Describe(TypeBuilder<LevelUpJingle>& type) {
    type.Field("SoundName", &LevelUpJingle::SoundName);
}
REGISTER_CLASS(LevelUpJingle);

void LevelUpJingle::OnCreate() {
    LevelManager::Instance()->OnLevelUpAction.Connect(this, &LevelUpJingle::Play);
}

void LevelUpJingle::Play() {
    // Without a sound manager the level-up passes silently.
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance()) {
        sounds->PlaySoundAtPoint(GetTransform().Position(), SoundName);
    }
}

}  // namespace Game::Character
