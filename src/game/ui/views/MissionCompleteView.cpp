/*
 * Fills the screen for a completed mission each time it is enabled, taking the icon, title and
 * reward rows from the manager's current mission. It reads the mission only then, so that must be
 * set before the view is enabled.
 */
#include "game/ui/views/MissionCompleteView.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/mission/MissionConfigBase.h"
#include "game/mission/MissionManagerVariables.h"
#include "game/ui/views/MissionResultViews.h"

using namespace Engine;

namespace Game::Mission {

void MissionCompleteView::Describe(TypeBuilder<MissionCompleteView>& type) {
    type.Field("m_Manager", &MissionCompleteView::m_Manager);
    type.Field("m_Icon", &MissionCompleteView::m_Icon);
    type.Field("m_TitleLabel", &MissionCompleteView::m_TitleLabel);
    type.Field("m_RewardHolder", &MissionCompleteView::m_RewardHolder);
    type.Field("m_RewardViewObject", &MissionCompleteView::m_RewardViewObject);
}
REGISTER_CLASS(MissionCompleteView);

void MissionCompleteView::OnEnable() {
    // A missing manager and a missing mission are treated alike: the view returns early and its
    // widgets keep what they showed before.
    const Ref<MissionConfigBase> mission = m_Manager ? m_Manager->m_CurrentMission : nullptr;
    if (!mission) {
        return;
    }
    m_Icon->Sprite = mission->Icon();
    m_TitleLabel->SetText(Text::ToUpper(mission->Title()));
    ShowRewardRows(*m_RewardHolder, *m_RewardViewObject, *mission, RewardAmount::Paid);
}

}  // namespace Game::Mission
