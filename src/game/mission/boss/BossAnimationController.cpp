/*
 * Passes the boss's speed, attack and death on to the animator each frame, and turns the events of
 * an attack's clip into the blow. `PlayAction` sets a flag and stores a callback; the clip's
 * `Action` event runs the callback, and `EndAction` lowers the flag.
 */
#include "game/mission/boss/BossAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Mission::Boss {

void BossAnimationController::Describe(TypeBuilder<BossAnimationController>& type) {
    type.State("m_Speed", &BossAnimationController::m_Speed);
    type.State("m_Action", &BossAnimationController::m_Action);
    type.Method("SetDie", &BossAnimationController::SetDie);
    type.Method("StartAction", &BossAnimationController::StartAction);
    type.Method("Action", &BossAnimationController::Action);
    type.Method("EndAction", &BossAnimationController::EndAction);
}
REGISTER_CLASS(BossAnimationController);

void BossAnimationController::OnCreate() {
    animator = Find<Animator>();
}

void BossAnimationController::OnFrame() {
    constexpr float VelocityLagSeconds = 0.12f;
    animator->SetFloat("Velocity", m_Speed, VelocityLagSeconds, Time::Delta());
    animator->SetBool("DoAction", m_Action);
    animator->SetBool("Die", m_Die);
}

void BossAnimationController::PlayAction(Ref<AnimationClip> clip, std::function<void()> onBlow) {
    m_Action = true;
    // The graph has one attack state, so each attack puts its own clip in place of the dummy.
    animator->OverrideClip(ActionAnimationClipName, clip);
    actionCallback = std::move(onBlow);
}

bool BossAnimationController::IsActionPlaying() const {
    // Follows the animator and not `m_Action`, which `EndAction` lowers while the clip still has
    // some frames to run.
    return animator->IsInState(ActionStateName) && animator->CurrentState().NormalizedTime < 1.0f;
}

void BossAnimationController::StartAction() const {
    Log::Info("{} attacks", GetTransform().Root().GetObject().Name());
}

void BossAnimationController::Action() {
    // A boss who dies between the start of his attack and the blow does not land it.
    if (actionCallback && !m_Die) {
        actionCallback();
    }
}

}  // namespace Game::Mission::Boss
