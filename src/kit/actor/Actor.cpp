/*
 * Assembles an actor from its object's components at creation and tells them when it ends. The
 * contracts are resolved first, then the receiver lists are gathered, then components are awakened
 * and, last, told to listen.
 */
#include "kit/actor/Actor.h"

#include "engine/scene/Essentials.h"
#include "kit/actor/NullComponents.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(InputComponent);
REGISTER_CLASS(StatusComponent);

REGISTER_CLASS(Actor);

void Actor::Describe(TypeBuilder<Actor>& type) {
    type.State("isDie", &Actor::isDie);
}

// Made on first use, so a component may connect before anyone has supplied a set. Signals
// connected here stay with this set if `SetActorAction` later puts another in its place.
ActorAction& Actor::ActorAction() {
    if (!_actorAction) {
        _actorAction = std::make_shared<Framework::ActorAction>();
    }
    return *_actorAction;
}

void Actor::OnCreate() {
    // Has to precede the forwarding below: the contract getters dereference these fields, and a
    // component may call them while it is being awakened.
    FillContracts();
    AwakeComponents = FindAll<IAwake>();
    EnableComponents = FindAll<IEnable>();
    StartComponents = FindAll<IStart>();
    UpdateComponents = FindAll<IUpdate>();
    DisableComponents = FindAll<IDisable>();
    DestroyComponents = FindAll<IDestroy>();
    ListenerComponents = FindAll<IListener>();
    Forward(AwakeComponents, &IAwake::AwakeComponent, *this);
    Forward(ListenerComponents, &IListener::OnAddListener, *this);
}

void Actor::FillContracts() {
    movementComponent = FindOrTwin<IMovementComponent, NullMovementComponent>(GetObject());
    brainComponent = FindOrTwin<IBrainComponent, NullBrainComponent>(GetObject());
    stateComponent = FindOrTwin<IStateComponent, NullStateComponent>(GetObject());
    statsComponent = FindOrTwin<IStatsComponent, NullStatsComponent>(GetObject());
    healthComponent = FindOrTwin<IHealthComponent, NullHealthComponent>(GetObject());
    manaComponent = FindOrTwin<IManaComponent, NullManaComponent>(GetObject());
    animComponent = FindOrTwin<IAnimComponent, NullAnimComponent>(GetObject());
    skillComponent = FindOrTwin<ISkillComponent, NullSkillComponent>(GetObject());
    finderComponent = FindOrTwin<IFinderComponent, NullFinderComponent>(GetObject());
}

void Actor::OnDestroy() {
    // Listeners let go of the events before `DestroyComponent` gives components the chance to tear
    // down their own state.
    Forward(ListenerComponents, &IListener::OnRemoveListener, *this);
    Forward(DestroyComponents, &IDestroy::DestroyComponent, *this);
}

}  // namespace Pellum::Framework
