/*
 * Puts a mission's icon and texts into the widgets of its start panel. MissionViewController fills
 * it afresh for each offer, then hands m_RewardHolder to the code that shows the reward rows, so
 * no setter here deals with rewards.
 */
#include "game/mission/views/StartMissionView.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

using namespace Engine;

namespace Game::Mission {

void StartMissionView::Describe(TypeBuilder<StartMissionView>& type) {
    type.Field("m_Icon", &StartMissionView::m_Icon);
    type.Field("m_TitleLabel", &StartMissionView::m_TitleLabel);
    type.Field("m_DefinitionLabel", &StartMissionView::m_DefinitionLabel);
    type.Field("m_ObjectiveLabel", &StartMissionView::m_ObjectiveLabel);
    type.Field("m_RewardHolder", &StartMissionView::m_RewardHolder);
}
REGISTER_CLASS(StartMissionView);

// Like the other setters, writes straight through its reference, so the widgets must be assigned
// in content before a mission is offered.
void StartMissionView::SetIcon(Ref<Sprite> icon) {
    m_Icon->Sprite = icon;
}

void StartMissionView::SetTitle(const std::string& text) {
    m_TitleLabel->SetText(text);
}

void StartMissionView::SetDefinition(const std::string& text) {
    m_DefinitionLabel->SetText(text);
}

void StartMissionView::SetObjective(const std::string& text) {
    m_ObjectiveLabel->SetText(text);
}

}  // namespace Game::Mission
