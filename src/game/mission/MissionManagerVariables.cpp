/*
 * Holds the missions with their starts in the city and acts on all the starts at once, either
 * arming them again or showing and hiding them. The selected mission, the current one and the boss
 * are shared state that this code registers but does not set.
 */
#include "game/mission/MissionManagerVariables.h"

#include "engine/scene/Essentials.h"
#include "game/mission/MissionConfigBase.h"
#include "game/mission/TriggerPoint.h"
#include "game/mission/boss/BossManager.h"
#include "game/ui/map/MarkForMiniMap.h"

using namespace Engine;

namespace Game::Mission {

void MissionManagerVariables::Describe(TypeBuilder<MissionManagerVariables>& type) {
    type.State("m_SelectedMission", &MissionManagerVariables::m_SelectedMission);
    type.State("m_CurrentMission", &MissionManagerVariables::m_CurrentMission);
    type.State("m_CurrentBoss", &MissionManagerVariables::m_CurrentBoss);
    type.Method("ResetStartTriggers", &MissionManagerVariables::ResetStartTriggers);
    type.Method("SetActiveStartTriggers", &MissionManagerVariables::SetActiveStartTriggers);
}
REGISTER_CLASS(MissionManagerVariables);

void MissionManagerVariables::ResetStartTriggers() const {
    for (const MissionContainer& container : m_Missions) {
        // Also turns the trigger's collider back on and emits its reset signal, even if nobody had
        // set it off.
        container.startPointTrigger->Reset();
    }
}

void MissionManagerVariables::SetActiveStartTriggers(bool isActive) const {
    for (const MissionContainer& container : m_Missions) {
        container.startPointTrigger->GetObject().SetActive(isActive);
        container.markStartPoint->GetObject().SetActive(isActive);
    }
}

}  // namespace Game::Mission
