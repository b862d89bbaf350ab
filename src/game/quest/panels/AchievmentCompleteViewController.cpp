/*
 * Fills a window for a finished achievement and records it as seen once that window closes. On
 * start, the names still unseen in the profile are looked up among the event manager's
 * achievements, and each is either shown again or recorded as seen at once. The name passes from
 * `Show` to `OnWindowClosed` through `shownAchievement`.
 */
#include "game/quest/panels/AchievmentCompleteViewController.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/QwestProfile.h"
#include "game/quest/achievements/Achievement.h"
#include "game/quest/rewards/UniversalReward.h"

using namespace Engine;

namespace Game::Quests {

void AchievmentCompleteViewController::Describe(TypeBuilder<AchievmentCompleteViewController>& type) {
    type.Inherits<RewardListView>();
    type.Field("m_AchieveIcon", &AchievmentCompleteViewController::m_AchieveIcon);
    type.Field("m_AchieveName", &AchievmentCompleteViewController::m_AchieveName);
}
REGISTER_CLASS(AchievmentCompleteViewController);

void AchievmentCompleteViewController::Show(Ref<Sprite> icon, const std::string& name, const UniversalReward& reward) {
    if (!reward.IsHaveReward()) {
        return;
    }
    // The callback holds its own copies, so it does not depend on the caller's name and reward
    // still existing when it runs. It sets `shownAchievement` together with the contents, so the
    // name matches what the window shows.
    Open([this, icon, name, reward] {
        m_AchieveIcon->Sprite = icon;
        m_AchieveIcon->GetObject().SetActive(static_cast<bool>(icon));
        m_AchieveName->SetText(name);
        ListRewards(reward);
        shownAchievement = name;
    });
}

void AchievmentCompleteViewController::OnStart() {
    RewardListView::OnStart();
    if (!GameEventManager::HasInstance()) {
        return;
    }
    const auto& achievements = GameEventManager::Instance()->allAchievements;
    for (const std::string& name : QwestProfile::Unseen(QwestProfileList::UnseenAchievements)) {
        const auto* found = achievements.FindIf([&](const Ref<Achievement>& achievement) {
            return achievement->achievementName == name && achievement->achiveParams.isDone;
        });
        if (found && (*found)->Rewards.IsHaveReward()) {
            Show((*found)->achievementPicture, name, (*found)->Rewards);
        } else {
            // An unknown or unfinished achievement, or one without a reward, gets no window whose
            // closing would record it, so it would come up again at the next start.
            QwestProfile::RecordSeen(QwestProfileList::UnseenAchievements, name);
        }
    }
}

void AchievmentCompleteViewController::OnWindowClosed() {
    if (!shownAchievement.empty()) {
        QwestProfile::RecordSeen(QwestProfileList::UnseenAchievements, shownAchievement);
        shownAchievement.clear();
    }
}

}  // namespace Game::Quests
