#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class AnimationClip;
class Animator;
}  // namespace Engine

namespace Game::Mission::Boss {

/// Drives the animator beside it. Its graph has the parameters "Velocity", "DoAction" and "Die", and a state "Action"
/// whose clip "DummyAction" stands in for each attack's own. That clip fires `Action` at the blow, and `EndAction` a
/// few frames before its end.
class BossAnimationController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BossAnimationController>& type);

    static constexpr const char* ActionAnimationClipName = "DummyAction";
    static constexpr const char* ActionStateName = "Action";

    float m_Speed = 0.0f;  ///< for "Velocity"

    void PlayAction(Engine::Ref<Engine::AnimationClip> clip, std::function<void()> onBlow);
    bool IsActionPlaying() const;
    void SetDie() { m_Die = true; }

    /// He can neither move nor begin an attack.
    bool IsBusy() const { return m_Die || IsActionPlaying(); }

    // Events of the attacks' clips.
    void StartAction() const;
    void Action();
    void EndAction() { m_Action = false; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Animator> animator;
    std::function<void()> actionCallback;
    bool m_Action = false;
    bool m_Die = false;
};

}  // namespace Game::Mission::Boss
