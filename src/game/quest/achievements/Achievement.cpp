/*
 * Carries an achievement from its first step to its payment. A subclass reports steps through
 * `Advance`, which either stores the progress or completes the achievement. Completion stops
 * further events, pays and stores in one group of writes, and then shows the panel. The state lies
 * in the profile under the achievement's name.
 */
#include "game/quest/achievements/Achievement.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "game/app/UIGame.h"
#include "game/core/profile/BaseProfile.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/QwestProfile.h"
#include "game/quest/panels/AchievmentCompleteViewController.h"

using namespace Engine;

namespace Game::Quests {

void SaveLoadAchievmentStruct::Describe(TypeBuilder<SaveLoadAchievmentStruct>& type) {
    type.Field("isDone", &SaveLoadAchievmentStruct::isDone);
    type.Field("achiveCounter", &SaveLoadAchievmentStruct::achiveCounter);
    type.Field("achiveTarget", &SaveLoadAchievmentStruct::achiveTarget);
}
REGISTER_CLASS(SaveLoadAchievmentStruct);

void Achievement::Describe(TypeBuilder<Achievement>& type) {
    type.Field("achievementName", &Achievement::achievementName);
    type.Field("achievementDiscription", &Achievement::achievementDiscription);
    type.Field("achievementPicture", &Achievement::achievementPicture);
    type.Field("Rewards", &Achievement::Rewards);
    type.State("achiveParams", &Achievement::achiveParams);
}
REGISTER_CLASS(Achievement);

void Achievement::SaveAchiev() {
    BaseProfile::StoreValue(achiveParams, achievementName);
}

// The present state is the default, so an achievement that was never stored keeps what `Init` gave
// it.
void Achievement::LoadAchiev() {
    achiveParams = BaseProfile::ResolveValue(achievementName, achiveParams);
}

// `SaveAchiev` is virtual, so whatever a subclass stores besides falls into the same group.
void Achievement::StoreProgress() {
    Preferences::Group([this] { SaveAchiev(); });
}

// With a target of 10, the tenth step completes it. A target of 0 is met by the first step
// counted.
void Achievement::Advance(int counter) {
    achiveParams.achiveCounter = counter;
    if (counter >= achiveParams.achiveTarget) {
        AchievComplite();
    } else {
        StoreProgress();
    }
}

void Achievement::AchievComplite() {
    // Set before the group below, because `SaveAchiev` stores this flag along with the rest.
    achiveParams.isDone = true;
    GameEventManager::Instance()->activeAchievements.Remove(this);
    // Stored with its reward: an achievement that was paid and then forgotten would pay again. So is the record that
    // its window is still to be seen, which a game that ends first shows again.
    Preferences::Group([this] {
        Rewards.GiveReward();
        SaveAchiev();
        // Without a reward there is nothing to show again at the next start, though the panel
        // still appears now.
        if (Rewards.IsHaveReward()) {
            QwestProfile::RecordUnseen(QwestProfileList::UnseenAchievements, achievementName);
        }
    });
    const auto panel = UI::UIGame::Instance()->achievmentUI.As<AchievmentCompleteViewController>();
    panel->Show(achievementPicture, achievementName, Rewards);
}

}  // namespace Game::Quests
