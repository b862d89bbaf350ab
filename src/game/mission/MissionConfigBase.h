#pragma once

#include "game/core/containers/BaseListScriptable.h"
#include "game/mission/MissionPoint.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Game::MiniMap2 {
class MarkMiniMapConfig;
}  // namespace Game::MiniMap2

namespace Game::Mission::Boss {
class BossManager;
}  // namespace Game::Mission::Boss

namespace Game::Mission {

class MissionReward;

/// What one boss mission is: its words, its places, its boss and its rewards.
class MissionConfigBase : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<MissionConfigBase>& type);

    std::string missionId;  ///< unique among all preferences, since it is the key of `CompleteCount`
    Engine::List<Engine::Ref<MissionReward>> m_RewardList;
    Engine::List<MissionPoint> m_LevelPoints;  ///< the boss's way points

    const std::string& Title() const { return title; }
    const std::string& Definition() const { return definition; }
    const std::string& Objective() const { return objective; }
    Engine::Ref<Engine::Sprite> Icon() const { return icon; }
    const std::string& SceneName() const { return sceneName; }
    const MissionPoint& StartPosition() const { return startPosition; }
    const MissionPoint& TeleportPosition() const { return teleportPosition; }
    const MissionPoint& ExitPosition() const { return exitPosition; }
    const MissionPoint& BossSpawnPosition() const { return bossSpawnPosition; }
    Engine::Ref<Boss::BossManager> BossObject() const { return bossObject; }
    Engine::Ref<MiniMap2::MarkMiniMapConfig> MarkMapConfig() const { return m_MarkMapConfig; }

    /// How often the player has won it.
    int CompleteCount() const { return completeCount; }

    /// Stores the count at once.
    void IncreaseComleteCount();
    void Save() const;
    void Load();

protected:
    void OnEnable() override { Load(); }

private:
    std::string title;
    std::string definition;  ///< the story
    std::string objective;
    Engine::Ref<Engine::Sprite> icon;
    std::string sceneName;          ///< the level
    MissionPoint startPosition;     ///< in the city
    MissionPoint teleportPosition;  ///< where the hero arrives in the level
    MissionPoint exitPosition;      ///< where he returns, outside the start's trigger
    MissionPoint bossSpawnPosition;
    Engine::Ref<Boss::BossManager> bossObject;  ///< a template
    Engine::Ref<MiniMap2::MarkMiniMapConfig> m_MarkMapConfig;
    int completeCount = 0;
};

class SimpleMission final : public MissionConfigBase {};

class MissionList final : public BaseListScriptable<Engine::Ref<MissionConfigBase>> {
public:
    /// None for an unknown ID.
    Engine::Ref<MissionConfigBase> GetDefinition(const std::string& missionId) const;
};

}  // namespace Game::Mission
