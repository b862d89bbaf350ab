#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class NavigationAgent;
}  // namespace Engine

namespace Game::Mission::Boss {

class BossAnimationController;

/// Walks and turns a boss. It takes no orders while he attacks, or when he is dead.
class BossMovment final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BossMovment>& type);

    Engine::Ref<BossAnimationController> m_AnimationController;
    Engine::Ref<Engine::NavigationAgent> m_Agent;  ///< with `MovesTransform`
    float m_SpeedModifier = 1.0f;                  ///< from his speed to that of his walking clips

    void SetDestination(Engine::Vector3 point);
    void SetStopped(bool isStopped);
    void TurnTowards(Engine::Vector3 point, float maximumRadians);
    bool HasArrived() const;

protected:
    void OnFrame() override;
};

}  // namespace Game::Mission::Boss
