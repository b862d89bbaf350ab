/*
 * Holds a mission's settings together with the number of times it was won. The settings are
 * described fields, while the count lives in the preferences under the mission's ID: it is read
 * when the asset is enabled and written after each increase. MissionList looks missions up by that
 * same ID.
 */
#include "game/mission/MissionConfigBase.h"

#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "game/mission/MissionReward.h"
#include "game/mission/boss/BossManager.h"
#include "game/ui/map/MarkMiniMapConfig.h"

using namespace Engine;

namespace Game::Mission {

void MissionConfigBase::Describe(TypeBuilder<MissionConfigBase>& type) {
    type.Field("missionId", &MissionConfigBase::missionId);
    type.Field("title", &MissionConfigBase::title);
    type.Field("definition", &MissionConfigBase::definition);
    type.Field("objective", &MissionConfigBase::objective);
    type.Field("icon", &MissionConfigBase::icon);
    type.Field("sceneName", &MissionConfigBase::sceneName);
    type.Field("startPosition", &MissionConfigBase::startPosition);
    type.Field("teleportPosition", &MissionConfigBase::teleportPosition);
    type.Field("exitPosition", &MissionConfigBase::exitPosition);
    type.Field("bossSpawnPosition", &MissionConfigBase::bossSpawnPosition);
    type.Field("bossObject", &MissionConfigBase::bossObject);
    type.Field("m_MarkMapConfig", &MissionConfigBase::m_MarkMapConfig);
    type.Field("m_RewardList", &MissionConfigBase::m_RewardList);
    type.Field("m_LevelPoints", &MissionConfigBase::m_LevelPoints);
    type.Property("CompleteCount", &MissionConfigBase::CompleteCount);
}
REGISTER_CLASS(SimpleMission);
REGISTER_CLASS(MissionList);

void MissionConfigBase::IncreaseComleteCount() {
    ++completeCount;
    Save();
}

void MissionConfigBase::Save() const {
    // The bare ID is the key, so renaming a mission leaves its count behind under the old name.
    Preferences::SetInteger(missionId, completeCount);
}

void MissionConfigBase::Load() {
    // Replaces the count in memory, so a change that was not saved is lost here.
    completeCount = Preferences::GetInteger(missionId);
}

Ref<MissionConfigBase> MissionList::GetDefinition(const std::string& missionId) const {
    // The search reads the ID through the entries it visits, so they must not be empty. No match
    // comes back as a null pointer, which becomes an empty reference.
    const auto* found = m_Details.FindIf([&](Ref<MissionConfigBase> config) { return config->missionId == missionId; });
    return found ? *found : nullptr;
}

}  // namespace Game::Mission
