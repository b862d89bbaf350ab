#include "game/ui/displays/LevelUpNotice.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "game/character/progress/PlayerInfoManager.h"

using namespace Engine;

namespace Game::UI {

using Character::PlayerInfoManager;

void LevelUpNotice::Describe(TypeBuilder<LevelUpNotice>& type) {
    type.Inherits<SituationNotice>();
    type.Field("Title", &LevelUpNotice::Title);
    type.Field("ReadSeconds", &LevelUpNotice::ReadSeconds);
    type.Property("Holds", &LevelUpNotice::Holds);
}
REGISTER_CLASS(LevelUpNotice);

void LevelUpNotice::OnCreate() {
    knownLevel = PlayerInfoManager::Level();
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(Character::PlayerInfoType::LvL, this,
                                                          &LevelUpNotice::OnLevelChanged);
}

/// Only a rise is news: a progress reset takes the level back without a word.
void LevelUpNotice::OnLevelChanged(int level) {
    if (level > knownLevel) {
        announcedLevel = level;
        shownSeconds = 0.0f;
        Title->SetText(fmt::format("LEVEL {}", level));
    }
    knownLevel = level;
}

/// Counts play time only while the notice is on screen: a pause, a talk or a window over the game leaves it unseen.
void LevelUpNotice::OnFrame() {
    if (announcedLevel && Notice->IsActive()) {
        shownSeconds += Time::Delta();
        if (shownSeconds >= ReadSeconds) {
            announcedLevel.reset();
        }
    }
    SituationNotice::OnFrame();
}

}  // namespace Game::UI
