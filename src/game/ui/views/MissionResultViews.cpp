/*
 * Fills the panels that report a mission's end. The setters write straight to the pictures and
 * labels wired into the views' fields and keep no copy of their own, so those references must be
 * set before the first call. `ShowRewardRows` ties the two halves together: it reads the mission's
 * reward list and feeds a cloned `RewardView` for each entry.
 */
#include "game/ui/views/MissionResultViews.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/utilities/Utils.h"
#include "game/mission/MissionConfigBase.h"
#include "game/mission/MissionReward.h"

using namespace Engine;

namespace Game::Mission {

void DefeatMissionView::Describe(TypeBuilder<DefeatMissionView>& type) {
    type.Field("m_Icon", &DefeatMissionView::m_Icon);
    type.Field("m_TitleLabel", &DefeatMissionView::m_TitleLabel);
    type.Field("m_DefinitionLabel", &DefeatMissionView::m_DefinitionLabel);
    type.Field("m_ObjectiveLabel", &DefeatMissionView::m_ObjectiveLabel);
}
REGISTER_CLASS(DefeatMissionView);

void DefeatMissionView::SetIcon(Ref<Sprite> icon) {
    m_Icon->Sprite = icon;
}

void DefeatMissionView::SetTitle(const std::string& text) {
    m_TitleLabel->SetText(text);
}

void DefeatMissionView::SetDefinition(const std::string& text) {
    m_DefinitionLabel->SetText(text);
}

void DefeatMissionView::SetObjective(const std::string& text) {
    m_ObjectiveLabel->SetText(text);
}

void RewardView::Describe(TypeBuilder<RewardView>& type) {
    type.Field("m_Icon", &RewardView::m_Icon);
    type.Field("m_Label", &RewardView::m_Label);
}
REGISTER_CLASS(RewardView);

void RewardView::SetIcon(Ref<Sprite> icon) {
    m_Icon->Sprite = icon;
}

void RewardView::SetIcon(Ref<Sprite> icon, Color color) {
    SetIcon(icon);
    m_Icon->Color = color;
}

void RewardView::SetLabel(const std::string& text) {
    m_Label->SetText(text);
}

void ShowRewardRows(Transform& holder, RewardView& row, const MissionConfigBase& mission, RewardAmount amount) {
    // A repeated call thus replaces the list instead of lengthening it, and a mission without
    // rewards leaves the holder empty. Keep the template `row` outside `holder`, or it goes with
    // the old rows.
    ExtensionMethods::DestroyChildrens(holder);
    for (const Ref<MissionReward>& reward : mission.m_RewardList) {
        RewardView& shown = Instantiate(row, Ref<Transform>(&holder));
        shown.SetIcon(reward->icon, reward->iconColor);
        // `amount` decides the text alone; icon and tint are the same for both.
        shown.SetLabel(amount == RewardAmount::Paid ? reward->PaidTitle() : reward->title);
    }
}

}  // namespace Game::Mission
