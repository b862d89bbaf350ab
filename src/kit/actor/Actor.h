/*
 * Gives an actor's components one meeting place: access to each contract, a shared set of events,
 * and the engine's life-cycle hooks passed on to whoever implements the matching interface.
 * `OnCreate` fills the contracts and the receiver lists, and the later hooks merely walk those
 * lists. The events can be had earlier, because they are made on demand.
 */
#pragma once

#include "kit/actor/Contracts.h"
#include "kit/actor/Receivers.h"

namespace Pellum::Framework {

/// A character built from the components on its object. It sees only those that are there when it is created.
class Actor : public Engine::Component, public IActor {
public:
    static void Describe(Engine::TypeBuilder<Actor>& type);

    Engine::Transform& Trans() const override { return GetTransform(); }
    bool IsDie() const override { return isDie; }
    // Stores the flag and raises no event, so `OnDie` has to be emitted separately.
    void SetIsDie(bool value) override { isDie = value; }
    Framework::ActorAction& ActorAction() override;
    void SetActorAction(std::shared_ptr<Framework::ActorAction> events) override { _actorAction = std::move(events); }

    // This getter and the other contract getters dereference without a test, relying on
    // `FillContracts` to have put a component or its twin in the field.
    IMovementComponent& MovementComponent() const override { return *movementComponent; }
    IBrainComponent& BrainComponent() const override { return *brainComponent; }
    IStateComponent& StateComponent() const override { return *stateComponent; }
    IStatsComponent& StatsComponent() const override { return *statsComponent; }
    IHealthComponent& HealthComponent() const override { return *healthComponent; }
    // Not part of `IActor`, so code that holds only the interface cannot reach mana through it.
    IManaComponent& ManaComponent() const { return *manaComponent; }
    IAnimComponent& AnimComponent() const override { return *animComponent; }
    ISkillComponent& SkillComponent() const override { return *skillComponent; }
    IFinderComponent& FinderComponent() const override { return *finderComponent; }

protected:
    void OnCreate() override;
    void OnEnable() override { Forward(EnableComponents, &IEnable::EnableComponent, *this); }
    void OnStart() override { Forward(StartComponents, &IStart::StartComponent, *this); }
    // No actor is passed here; a receiver works with the one it kept from `AwakeComponent`.
    void OnFrame() override { Forward(UpdateComponents, &IUpdate::UpdateComponent); }
    void OnDisable() override { Forward(DisableComponents, &IDisable::DisableComponent, *this); }
    void OnDestroy() override;

private:
    void FillContracts();

    Receivers<IAwake> AwakeComponents;
    Receivers<IEnable> EnableComponents;
    Receivers<IStart> StartComponents;
    Receivers<IUpdate> UpdateComponents;
    Receivers<IDisable> DisableComponents;
    Receivers<IDestroy> DestroyComponents;
    Receivers<IListener> ListenerComponents;
    // Empty until the first `ActorAction()` call, unless `SetActorAction` supplies a set before
    // that.
    std::shared_ptr<Framework::ActorAction> _actorAction;
    Engine::Ref<IMovementComponent> movementComponent;
    Engine::Ref<IBrainComponent> brainComponent;
    Engine::Ref<IStateComponent> stateComponent;
    Engine::Ref<IStatsComponent> statsComponent;
    Engine::Ref<IHealthComponent> healthComponent;
    Engine::Ref<IManaComponent> manaComponent;
    Engine::Ref<IAnimComponent> animComponent;
    Engine::Ref<ISkillComponent> skillComponent;
    Engine::Ref<IFinderComponent> finderComponent;
    bool isDie = false;
};

}  // namespace Pellum::Framework
