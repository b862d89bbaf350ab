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
    type.Field("Line", &LevelUpNotice::Line);
    type.Field("ReadSeconds", &LevelUpNotice::ReadSeconds);
    type.Property("Holds", &LevelUpNotice::Holds);
}
REGISTER_CLASS(LevelUpNotice);

void LevelUpNotice::OnCreate() {
    knownLevel = PlayerInfoManager::Level();
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(Character::PlayerInfoType::LvL, this,
                                                          &LevelUpNotice::OnLevelChanged);
}

std::string LevelUpNotice::PointsLine(int levelsGained) {
    if (levelsGained <= 1) {
        return "A new point to spend on upgrades";
    }
    return fmt::format("{} new points to spend on upgrades", levelsGained);
}

/// Only a rise is news: a progress reset takes the level back without a word. Levels gained before the last was read
/// (several at once from one reward, or one after another in a talk) are told together, with all their points.
void LevelUpNotice::OnLevelChanged(int level) {
    if (level > knownLevel) {
        levelsUnread = (announcedLevel ? levelsUnread : 0) + level - knownLevel;
        announcedLevel = level;
        shownSeconds = 0.0f;
        Title->SetText(fmt::format("LEVEL {}", level));
        Line->SetText(PointsLine(levelsUnread));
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
