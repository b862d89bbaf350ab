#pragma once

#include "engine/scene/Layers.h"
#include "kit/actor/BaseComponent.h"
#include "kit/stats/Stats.h"

// The twins that fill an actor's gaps. Most throw `NotImplemented`, so that a caller learns at once what is missing.
namespace Pellum::Framework {

// clang-format off
class NullMovementComponent final : public BaseComponent, public IMovementComponent {
public:
    using Ease = Engine::Ease;
    using Tween = Engine::Tween;
    using Vector3 = Engine::Vector3;

    // Even plain queries throw, so `IsLocked` or `IsMoving` cannot be used to probe whether an
    // actor is able to move.
    float Speed() const override { throw NotImplemented(); }
    void SetSpeed(float) override { throw NotImplemented(); }
    bool IsLocked() const override { throw NotImplemented(); }
    bool IsMoving() const override { throw NotImplemented(); }
    Vector3 CurrentDirection() const override { throw NotImplemented(); }
    void MoveTo(Vector3) override { throw NotImplemented(); }
    void MoveDirection(Vector3) override { throw NotImplemented(); }
    // The throw comes before a tween exists, so the completion is not called and a caller waiting
    // for it must handle the exception instead.
    Tween MoveTweening(Vector3, float, Completion, bool, Ease) override { throw NotImplemented(); }
    Tween MoveTweeningX(float, float, Completion, bool, Ease) override { throw NotImplemented(); }
    Tween MoveTweeningBaseSpeed(Vector3, float, Completion, bool, Ease) override { throw NotImplemented(); }
    Tween MoveTweeningBaseSpeed_X(float, float, Completion, bool, Ease) override { throw NotImplemented(); }
    // Cleanup code is affected too: stopping an actor that has no movement component throws rather
    // than doing nothing.
    void StopMove() override { throw NotImplemented(); }
    void Lock(bool) override { throw NotImplemented(); }
    bool Moving() const override { throw NotImplemented(); }
    void MovePhysics(Vector3) override { throw NotImplemented(); }
};
// clang-format on

class NullBrainComponent final : public BaseComponent, public IBrainComponent {};

// The templates in `IStateComponent` go through `GetState`, so `ChangeState<StateClass>()` and its
// relatives throw here as well.
class NullStateComponent final : public BaseComponent, public IStateComponent {
public:
    void Lock(bool) override { throw NotImplemented(); }
    void AddState(const std::shared_ptr<IState>&) override { throw NotImplemented(); }
    void ChangeState(const std::shared_ptr<IState>&) override { throw NotImplemented(); }
    bool IsCurrentState(const std::shared_ptr<IState>&) const override { throw NotImplemented(); }
    std::shared_ptr<IState> GetState(const std::string&) const override { throw NotImplemented(); }
};

/// Takes any value and keeps none.
class NullStatsComponent final : public BaseComponent, public IStatsComponent {
public:
    // Nothing is stored and no event is raised, so `OnInitHPComplete` and `OnInitManaComplete` do
    // not come from here, even for "HP" and "MANA".
    void Init(const std::string&, float) override {}
    void SetStatsValue(const std::string&, float) override {}
    // Throws because there is no stat to hand out: after `Init("HP", 100)` a request for "HP"
    // still ends here.
    std::shared_ptr<Stats> GetStatsValue(const std::string&) override { throw NotImplemented(); }
    void AddModifier(const std::string&, float, float, ModifierState) override {}
    void AddModifier(const std::string&, const Modifier&) override {}
};

/// Throws until it has been given a stat.
class NullHealthComponent final : public BaseComponent, public IHealthComponent {
public:
    // Gives null until `SetStats` has been called, without throwing, so this is the way to ask
    // whether a stat is present.
    std::shared_ptr<Framework::Stats> Stats() const override { return stats; }
    void SetStats(std::shared_ptr<Framework::Stats> newStats) override { stats = std::move(newStats); }
    float CurrentHealth() const override { return Held(stats).Value(); }
    // The stat is shared, so the change is seen by whoever else holds it. `immortal` is not
    // consulted.
    void SetCurrentHealth(float health) override { Held(stats).SetValue(health); }
    float MaxHealth() const override { return Held(stats).BaseValue(); }
    void SetMaxHealth(float health) override { Held(stats).SetBaseValue(health); }
    bool Immortal() const override { return immortal; }
    void SetImmortal(bool value) override { immortal = value; }
    // Fixed at 0 whatever the stat holds: 50 out of 100 still gives 0, and so does a full one.
    float Percent() const override { return 0.0f; }

private:
    std::shared_ptr<Framework::Stats> stats;
    bool immortal = false;
};

// Works like the health twin but starts with a stat of its own, so mana can be read and written
// before `SetStats` is called.
class NullManaComponent final : public BaseComponent, public IManaComponent {
public:
    std::shared_ptr<Framework::Stats> Stats() const override { return stats; }
    void SetStats(std::shared_ptr<Framework::Stats> newStats) override { stats = std::move(newStats); }
    float CurrentMana() const override { return Held(stats).Value(); }
    void SetCurrentMana(float mana) override { Held(stats).SetValue(mana); }
    float MaxMana() const override { return Held(stats).BaseValue(); }
    void SetMaxMana(float mana) override { Held(stats).SetBaseValue(mana); }
    // Does not look at the stat, so raising the mana leaves this at 0.
    float Percent() const override { return 0.0f; }

private:
    // Created with 0 for each twin, so actors without mana do not share one stat. `SetStats`
    // replaces it.
    std::shared_ptr<Framework::Stats> stats = std::make_shared<Framework::Stats>(0.0f);
};

// Playing an animation on an actor without an animation component throws, so code meant for such
// actors has to avoid the call.
class NullAnimComponent final : public BaseComponent, public IAnimComponent {
public:
    Engine::Ref<Engine::Transform> AnimationTransform() const override { throw NotImplemented(); }
    void SetAnimation(const std::string&, float, bool, float, bool) override { throw NotImplemented(); }
    void FlipX(bool) override { throw NotImplemented(); }
};

class NullSkillComponent final : public BaseComponent, public ISkillComponent {
public:
    bool Locked() const override { throw NotImplemented(); }
    bool CoolDownLocked() const override { throw NotImplemented(); }
    // Throws where a real component would return false for a locked or unknown skill, which keeps
    // a refused cast apart from an absent component.
    bool CastSkill(const std::string&) override { throw NotImplemented(); }
    void Lock(bool) override { throw NotImplemented(); }
    void LockCoolDown(bool) override { throw NotImplemented(); }
    std::shared_ptr<ISkill> AddSkill(const std::string&, float, float) override { throw NotImplemented(); }
    std::shared_ptr<ISkill> GetSkill(const std::string&) const override { throw NotImplemented(); }
};

class NullFinderComponent final : public BaseComponent, public IFinderComponent {
public:
    // A null target means that a finder has found nobody; having no finder at all shows as an
    // exception.
    Engine::Ref<Framework::Actor> Target() const override { throw NotImplemented(); }
    void StoreTarget(Engine::Ref<Framework::Actor>) override { throw NotImplemented(); }
    float Radius() const override { throw NotImplemented(); }
    void SetRadius(float) override { throw NotImplemented(); }
    bool AutoFindTarget() const override { throw NotImplemented(); }
    void SetAutoFindTarget(bool) override { throw NotImplemented(); }
    // This and the two methods below lie outside `IFinderComponent`, so they are reachable only
    // through the concrete type.
    Engine::LayerMask LayerMask() const { throw NotImplemented(); }
    void SetLayerMask(Engine::LayerMask) { throw NotImplemented(); }
    // Not connected to the actor's `OnFindTarget` signal, so emitting that signal does not lead to
    // this throw.
    void OnFindTarget(bool) { throw NotImplemented(); }
};

}  // namespace Pellum::Framework
