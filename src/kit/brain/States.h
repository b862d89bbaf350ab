#pragma once

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

// A brain names its states and conditions by class, so each needs a `REGISTER_CLASS`.
namespace Pellum::Framework {

/// What an actor is doing, and the animation that shows it. The kit itself never calls the three operations.
class IState {
public:
    static void Describe(Engine::TypeBuilder<IState>&) {}
    virtual ~IState() = default;

    std::string AnimationName;
    float Speed = 1.0f;
    bool Loop = false;
    float NormalizedTime = 0.0f;
    bool IsTrigger = false;  ///< the name is a trigger's, not a state's

    virtual void OnEnter() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnExit() = 0;
};

/// A state that only names an animation.
class State : public IState {
public:
    void OnEnter() override {}
    void OnUpdate(float) override {}
    void OnExit() override {}
};

class StateDefault final : public State {};
class AttackState final : public State {};
class AttackState_2 final : public State {};
class DeathState final : public State {};
class FallState final : public State {};
class HitState final : public State {};
class IdleState final : public State {};
class IntroState final : public State {};
class MoveState final : public State {};
class SkillState final : public State {};
class SwingState final : public State {};

class IAIBase {
public:
    static void Describe(Engine::TypeBuilder<IAIBase>&) {}
    virtual ~IAIBase() = default;

    virtual bool IsCondition() const = 0;
};

class AIBase : public IAIBase {};

class AI_Idle final : public AIBase {
public:
    bool IsCondition() const override { return true; }
};

class AI_Move final : public AIBase {
public:
    bool IsCondition() const override { return false; }
};

}  // namespace Pellum::Framework
