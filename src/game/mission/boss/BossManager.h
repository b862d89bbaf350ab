#pragma once

#include "engine/scene/Component.h"
#include "game/mission/MissionPoint.h"

namespace Game::Mission::Boss {

class BossHitEntity;
class BossShooting;
class HitEntityConfig;
class StateController;

/// The top of a boss, which knows his parts.
class BossManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BossManager>& type);

    Engine::Ref<BossShooting> m_Shooting;
    Engine::Ref<BossHitEntity> m_HitEntity;
    Engine::Ref<StateController> m_StateController;
    Engine::Ref<HitEntityConfig> m_HitEntityConfig;

    /// Brings him to life.
    void Setup(const Engine::List<MissionPoint>& wayPoints);

    /// The share of his health that is left.
    float GetHpStatus() const;
};

}  // namespace Game::Mission::Boss
