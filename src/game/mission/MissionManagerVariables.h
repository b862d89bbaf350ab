#pragma once

#include "engine/base/List.h"
#include "engine/scene/DataAsset.h"

namespace Game::MiniMap2 {
class MarkForMiniMap;
}  // namespace Game::MiniMap2

namespace Game::Mission::Boss {
class BossManager;
}  // namespace Game::Mission::Boss

namespace Game::Mission {

class MissionConfigBase;
class MissionManager;
class TriggerPoint;

/// A mission with its start in the city.
struct MissionContainer {
    Engine::Ref<MissionConfigBase> mission;
    Engine::Ref<MiniMap2::MarkForMiniMap> markStartPoint;
    Engine::Ref<TriggerPoint> startPointTrigger;
};

/// What the `MissionManager` shares with the views and whoever else names this asset.
class MissionManagerVariables final : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<MissionManagerVariables>& type);

    Engine::Ref<MissionManager> Instance;
    int m_SelectedMission = 0;
    Engine::Ref<MissionConfigBase> m_CurrentMission;
    Engine::Ref<Boss::BossManager> m_CurrentBoss;

    void Clear() { m_Missions.clear(); }
    void Add(const MissionContainer& container) { m_Missions.push_back(container); }
    const MissionContainer& operator[](int index) const { return m_Missions[index]; }
    int Count() const { return m_Missions.Count(); }

    void ResetStartTriggers() const;

    /// With their marks.
    void SetActiveStartTriggers(bool isActive) const;

private:
    Engine::List<MissionContainer> m_Missions;
};

}  // namespace Game::Mission
