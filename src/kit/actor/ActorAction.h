#pragma once

#include <memory>

#include "engine/base/List.h"
#include "engine/base/Signal.h"
#include "engine/math/Vector.h"

namespace Pellum::Framework {

class Actor;
class IActor;
class IHealthComponent;
class IManaComponent;
class IState;
class Stats;
struct AnimationInfo;
struct EventInfo;

/// The events through which alone an actor's components talk to each other.
struct ActorAction {
    Engine::Signal<const Engine::List<std::shared_ptr<IState>>&> OnBrainAddState;
    Engine::Signal<> OnBrainAddStateComplete;
    Engine::Signal<const std::shared_ptr<IState>&> OnBrainChangeState;
    Engine::Signal<const std::shared_ptr<IState>&> OnStateChanged;
    Engine::Signal<const std::shared_ptr<Stats>&> OnInitHPComplete;
    Engine::Signal<const std::shared_ptr<Stats>&> OnInitManaComplete;
    Engine::Signal<const IHealthComponent&> OnHealthChanged;
    Engine::Signal<const IManaComponent&> OnManaChanged;
    Engine::Signal<const AnimationInfo&, const EventInfo&> OnAnimationEvent;
    Engine::Signal<const AnimationInfo&> OnAnimationComplete;
    Engine::Signal<> OnTargetChanged;

    // The game that uses the kit raises these.
    Engine::Signal<Engine::Vector3> OnMove;
    Engine::Signal<bool> OnFindTarget;  ///< whether to search although there is a target
    Engine::Signal<Engine::Ref<Actor>> OnSetTarget;
    Engine::Signal<Engine::Ref<IActor>> OnDie;
};

}  // namespace Pellum::Framework
