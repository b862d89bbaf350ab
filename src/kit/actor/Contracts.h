#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Error.h"
#include "engine/base/TypeName.h"
#include "engine/tween/Tween.h"
#include "kit/actor/ActorAction.h"

// What an actor's components can be. An actor has one of each, if need be a twin that only reports its absence.
namespace Pellum::Framework {

class ISkill;
struct Modifier;
enum class ModifierState;

/// What a twin throws.
class NotImplemented final : public Engine::Error {
public:
    NotImplemented() : Error("The method or operation is not implemented.") {}
};

class IMovementComponent {
public:
    using Completion = std::function<void()>;

    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual bool IsLocked() const = 0;
    virtual bool IsMoving() const = 0;
    virtual Engine::Vector3 CurrentDirection() const = 0;

    /// One frame's step: towards a point, or along a direction in the object's own axes, whose length scales it.
    virtual void MoveTo(Engine::Vector3 target) = 0;
    virtual void MoveDirection(Engine::Vector3 direction) = 0;

    /// Obstacles are never checked, and a tween that is running is not stopped.
    virtual Engine::Tween MoveTweening(Engine::Vector3 position, float duration, Completion done, bool checkingObstacle,
                                       Engine::Ease ease) = 0;
    virtual Engine::Tween MoveTweeningX(float x, float duration, Completion done, bool checkingObstacle,
                                        Engine::Ease ease) = 0;
    virtual Engine::Tween MoveTweeningBaseSpeed(Engine::Vector3 position, float speed, Completion done,
                                                bool checkingObstacle, Engine::Ease ease) = 0;
    virtual Engine::Tween MoveTweeningBaseSpeed_X(float x, float speed, Completion done, bool checkingObstacle,
                                                  Engine::Ease ease) = 0;

    virtual void StopMove() = 0;
    virtual void Lock(bool locked) = 0;

    /// From a tween's start until `StopMove`, even after it has ended.
    virtual bool Moving() const = 0;

    /// One frame's step through the character controller.
    virtual void MovePhysics(Engine::Vector3 direction) = 0;
};

class IBrainComponent {
public:
    virtual ~IBrainComponent() = default;
};

class IInputComponent {
public:
    virtual ~IInputComponent() = default;
};

class IStatusComponent {
public:
    virtual ~IStatusComponent() = default;
};

/// A state is known by its class's short name.
class IStateComponent {
public:
    virtual void Lock(bool locked) = 0;
    virtual void AddState(const std::shared_ptr<IState>& state) = 0;
    virtual void ChangeState(const std::shared_ptr<IState>& state) = 0;
    virtual bool IsCurrentState(const std::shared_ptr<IState>& state) const = 0;
    virtual std::shared_ptr<IState> GetState(const std::string& className) const = 0;

    template <class StateClass>
    void ChangeState() {
        ChangeState(GetState(Engine::ShortTypeName(typeid(StateClass))));
    }

    /// Does nothing when it is the current one.
    template <class StateClass>
    void ChangeStateIgnore() {
        if (!IsCurrentState<StateClass>()) {
            ChangeState<StateClass>();
        }
    }

    template <class StateClass>
    bool IsCurrentState() const {
        const std::shared_ptr<IState> state = GetState(Engine::ShortTypeName(typeid(StateClass)));
        return state && IsCurrentState(state);
    }
};

class IStatsComponent {
public:
    /// Sets base and value. The names "HP" and "MANA" are announced to the health and mana components.
    virtual void Init(const std::string& name, float baseValue) = 0;
    virtual void SetStatsValue(const std::string& name, float value) = 0;

    /// For an unknown name it logs an error and gives a stat of 1 that belongs to nobody.
    virtual std::shared_ptr<Stats> GetStatsValue(const std::string& name) = 0;
    virtual void AddModifier(const std::string& name, float modifierValue, float duration, ModifierState state) = 0;
    virtual void AddModifier(const std::string& name, const Modifier& modifier) = 0;
};

class IHealthComponent {
public:
    virtual std::shared_ptr<Framework::Stats> Stats() const = 0;
    virtual void SetStats(std::shared_ptr<Framework::Stats> stats) = 0;
    virtual float CurrentHealth() const = 0;
    virtual void SetCurrentHealth(float health) = 0;
    virtual float MaxHealth() const = 0;
    virtual void SetMaxHealth(float health) = 0;
    virtual bool Immortal() const = 0;
    virtual void SetImmortal(bool immortal) = 0;
    virtual float Percent() const = 0;  ///< 1 when full
};

class IManaComponent {
public:
    virtual std::shared_ptr<Framework::Stats> Stats() const = 0;
    virtual void SetStats(std::shared_ptr<Framework::Stats> stats) = 0;
    virtual float CurrentMana() const = 0;
    virtual void SetCurrentMana(float mana) = 0;
    virtual float MaxMana() const = 0;
    virtual void SetMaxMana(float mana) = 0;
    virtual float Percent() const = 0;  ///< 1 when full
};

class IAnimComponent {
public:
    virtual Engine::Ref<Engine::Transform> AnimationTransform() const = 0;
    virtual void SetAnimation(const std::string& animationName, float speed, bool isLoop, float normalizedTime,
                              bool isTriger) = 0;

    /// True faces it as it was modelled.
    virtual void FlipX(bool isFlipped) = 0;
};

class ISkillComponent {
public:
    virtual bool Locked() const = 0;
    virtual bool CoolDownLocked() const = 0;

    /// False while locked and for an unknown skill. One that is still cooling down is cast all the same.
    virtual bool CastSkill(const std::string& skillID) = 0;
    virtual void Lock(bool locked) = 0;
    virtual void LockCoolDown(bool locked) = 0;

    /// They throw for a key that is there already, and for one that is not.
    virtual std::shared_ptr<ISkill> AddSkill(const std::string& skillID, float currentTimeCoolDown,
                                             float maxTimeCoolDown) = 0;
    virtual std::shared_ptr<ISkill> GetSkill(const std::string& skillID) const = 0;
};

class IFinderComponent {
public:
    virtual Engine::Ref<Actor> Target() const = 0;

    /// Only stores it; the actor's `OnSetTarget` also announces it and follows its death.
    virtual void StoreTarget(Engine::Ref<Actor> target) = 0;
    virtual float Radius() const = 0;
    virtual void SetRadius(float radius) = 0;
    virtual bool AutoFindTarget() const = 0;
    virtual void SetAutoFindTarget(bool isAutomatic) = 0;
};

class IActor {
public:
    virtual Engine::Transform& Trans() const = 0;
    virtual bool IsDie() const = 0;
    virtual void SetIsDie(bool isDie) = 0;
    virtual Framework::ActorAction& ActorAction() = 0;
    virtual void SetActorAction(std::shared_ptr<Framework::ActorAction> events) = 0;
    virtual IMovementComponent& MovementComponent() const = 0;
    virtual IBrainComponent& BrainComponent() const = 0;
    virtual IStateComponent& StateComponent() const = 0;
    virtual IStatsComponent& StatsComponent() const = 0;
    virtual IHealthComponent& HealthComponent() const = 0;
    virtual IAnimComponent& AnimComponent() const = 0;
    virtual ISkillComponent& SkillComponent() const = 0;
    virtual IFinderComponent& FinderComponent() const = 0;
};

// The moments of an actor's life that it passes on to the components on its object.

class IAwake {
public:
    virtual void AwakeComponent(IActor& actor) = 0;
};

/// Added after every component knows its actor, and removed first.
class IListener {
public:
    virtual void OnAddListener(IActor& actor) = 0;
    virtual void OnRemoveListener(IActor& actor) = 0;
};

class IEnable {
public:
    virtual void EnableComponent(IActor& actor) = 0;
};

class IStart {
public:
    virtual void StartComponent(IActor& actor) = 0;
};

class IUpdate {
public:
    virtual void UpdateComponent() = 0;
};

class IDisable {
public:
    virtual void DisableComponent(IActor& actor) = 0;
};

class IDestroy {
public:
    virtual void DestroyComponent(IActor& actor) = 0;
};

class IBaseComponent {
public:
    virtual Engine::Ref<IActor> Actor() const = 0;
    virtual void SetActor(Engine::Ref<IActor> actor) = 0;
};

}  // namespace Pellum::Framework
