/*
 * Fills a scrolling list with one row for each achievement of the GameEventManager. Each time the
 * panel is enabled it clears the holder, then either shows the message for no data or instantiates
 * the row template once per achievement. The panel chooses icons, colours and visibility from the
 * achievement's state, while a row only passes what it is given to its widgets. Rows keep no link
 * to their achievement, so later progress appears when the panel is next enabled.
 */
#include "game/ui/views/AchievmentPanel.h"

#include "engine/base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/utilities/StringsUtility.h"
#include "game/core/utilities/Utils.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/achievements/Achievement.h"

using namespace Engine;

namespace Game::GameAchievements {

void AchievementPanelItem::Describe(TypeBuilder<AchievementPanelItem>& type) {
    type.Field("m_IconAchieve", &AchievementPanelItem::m_IconAchieve);
    type.Field("m_IconReward", &AchievementPanelItem::m_IconReward);
    type.Field("m_SliderProgress", &AchievementPanelItem::m_SliderProgress);
    type.Field("m_Title", &AchievementPanelItem::m_Title);
    type.Field("m_Info", &AchievementPanelItem::m_Info);
    type.Field("m_LabelProgress", &AchievementPanelItem::m_LabelProgress);
    type.Field("m_LabelReward", &AchievementPanelItem::m_LabelReward);
    type.Field("m_CompliteIcon", &AchievementPanelItem::m_CompliteIcon);
    type.Field("m_BackgroundReward", &AchievementPanelItem::m_BackgroundReward);
    type.Field("m_SliderFill", &AchievementPanelItem::m_SliderFill);
}
REGISTER_CLASS(AchievementPanelItem);

void AchievementPanelItem::SetTitle(const std::string& text) {
    m_Title->SetText(Text::ToUpper(text));
}

void AchievementPanelItem::SetInfo(const std::string& text) {
    m_Info->SetText(Text::ToUpper(text));
}

void AchievementPanelItem::SetAchieveIcon(Ref<Sprite> icon, Color color) {
    m_IconAchieve->Sprite = icon;
    m_IconAchieve->Color = color;
}

void AchievementPanelItem::SetActivateProgressBar(bool isShown) {
    m_SliderProgress->GetObject().SetActive(isShown);
    m_LabelProgress->GetObject().SetActive(isShown);
    m_Info->GetObject().SetActive(isShown);
}

void AchievementPanelItem::SetProgress(int current, int target, const std::string& unit) {
    m_SliderProgress->IsReadOnly = true;
    // The range is set before the value, so that the value is placed against this achievement's
    // target and not against the range left in the template.
    m_SliderProgress->SetRange(0.0f, static_cast<float>(target));
    m_SliderProgress->SetValue(static_cast<float>(current));
    // The unit follows the target with no space: 3 of 10 with the unit "m" reads 3/10m, so a
    // wanted space has to come with the unit.
    m_LabelProgress->SetText(fmt::format("{}/{}{}", current, target, unit));
}

void AchievementPanelItem::SetReward(Ref<Sprite> icon, Color iconColor, int amount, Color labelColor) {
    m_IconReward->Sprite = icon;
    m_IconReward->Color = iconColor;
    m_LabelReward->SetText(StringsUtility::FormatNumber(amount));
    m_LabelReward->Color = labelColor;
}

void AchievementPanelItem::SetViewColor(Color color) {
    m_BackgroundReward->Color = color;
    m_SliderFill->Color = color;
}

void AchievementPanelItem::SetActivateCompliteIcon(bool isShown) {
    m_CompliteIcon->SetActive(isShown);
}

void AchievmentPanel::Describe(TypeBuilder<AchievmentPanel>& type) {
    type.Field("m_IconGem", &AchievmentPanel::m_IconGem);
    type.Field("m_ColorGem", &AchievmentPanel::m_ColorGem);
    type.Field("m_IconMoney", &AchievmentPanel::m_IconMoney);
    type.Field("m_ColorMoney", &AchievmentPanel::m_ColorMoney);
    type.Field("m_ColorAchieveIconLock", &AchievmentPanel::m_ColorAchieveIconLock);
    type.Field("m_ColorAchieveIconUnlock", &AchievmentPanel::m_ColorAchieveIconUnlock);
    type.Field("m_ColorViewLock", &AchievmentPanel::m_ColorViewLock);
    type.Field("m_ColorViewUnlock", &AchievmentPanel::m_ColorViewUnlock);
    type.Field("m_NoDataMessage", &AchievmentPanel::m_NoDataMessage);
    type.Field("m_ContentHolder", &AchievmentPanel::m_ContentHolder);
    type.Field("m_AchievementViewObject", &AchievmentPanel::m_AchievementViewObject);
}
REGISTER_CLASS(AchievmentPanel);

void AchievmentPanel::OnEnable() {
    using Quests::GameEventManager;
    // Clearing comes before the check for data, so that old rows don't stay beside the message.
    // Whatever hangs under the holder goes, so the template and the message must be kept
    // elsewhere.
    ExtensionMethods::DestroyChildrens(*m_ContentHolder);
    // The order matters: the instance is asked for its list only once it is known to exist. A
    // missing manager and an empty list look the same to the player.
    const bool hasData = GameEventManager::HasInstance() && !GameEventManager::Instance()->allAchievements.empty();
    m_NoDataMessage->SetActive(!hasData);
    if (!hasData) {
        return;
    }
    for (const Ref<Quests::Achievement>& achievement : GameEventManager::Instance()->allAchievements) {
        Fill(Instantiate(*m_AchievementViewObject, m_ContentHolder), *achievement);
    }
}

void AchievmentPanel::Fill(AchievementPanelItem& row, const Quests::Achievement& achievement) const {
    row.SetTitle(achievement.achievementName);
    row.SetInfo(achievement.achievementDiscription);

    // The flag picks only the icon and its colour. The amount is read from MoneyReward in both
    // cases, so 50 there means 50 gems or 50 of money.
    const bool paysGems = achievement.Rewards.RewardInGems;
    row.SetReward(paysGems ? m_IconGem : m_IconMoney, paysGems ? m_ColorGem : m_ColorMoney,
                  achievement.Rewards.MoneyReward, Color::White);

    // These names bind by position, so changing the order of the members of achiveParams would
    // change their meaning here.
    const auto& [isDone, counter, target] = achievement.achiveParams;
    row.SetAchieveIcon(achievement.achievementPicture, isDone ? m_ColorAchieveIconUnlock : m_ColorAchieveIconLock);
    row.SetViewColor(isDone ? m_ColorViewUnlock : m_ColorViewLock);
    row.SetActivateCompliteIcon(isDone);
    // The bar shows only while there is something left to count: it is hidden once the achievement
    // is done, and also for a target of 0.
    row.SetActivateProgressBar(!isDone && target != 0);
    // The figures on the bar come from ShownProgress, which also supplies the unit, and not from
    // the counter and target bound above. They are written even when the bar is hidden.
    const Quests::Achievement::Progress progress = achievement.ShownProgress();
    row.SetProgress(progress.Done, progress.Goal, progress.Unit);
}

}  // namespace Game::GameAchievements
