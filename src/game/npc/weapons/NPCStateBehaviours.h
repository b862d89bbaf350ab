#pragma once

#include "engine/animation/StateBehaviour.h"

// What rides on the states of a fighting person's animator graph.
namespace Game::Enemy {

/// Fires as the state is entered, and asks again and again from the end of its first pass. The gun sets the pace.
class NPCShootingAssistant final : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

private:
    bool shooted = false;
};

/// Strikes once each time that the state is entered.
class NPCMeleeHitAssistant final : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

private:
    int meleeAttackState = 0;
    bool hitted = false;
};

/// Gives a person who has been pulled out of a vehicle back to his brain.
class ForceGetOutReset final : public Engine::StateBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;

private:
    bool reseted = false;
};

}  // namespace Game::Enemy
