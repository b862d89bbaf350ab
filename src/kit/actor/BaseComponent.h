#pragma once

#include "engine/scene/Component.h"
#include "kit/actor/Contracts.h"

namespace Pellum::Framework {

/// The base of an actor's components. Its own hooks run apart from what the actor passes on.
class BaseComponent : public Engine::Component, public IBaseComponent, public IAwake {
public:
    Engine::Ref<IActor> Actor() const override { return actor; }
    void SetActor(Engine::Ref<IActor> newActor) override { actor = newActor; }
    void AwakeComponent(IActor& owner) override { actor = owner; }

protected:
    ActorAction& Events() const { return actor->ActorAction(); }

private:
    Engine::Ref<IActor> actor;
};

// Places for a game to begin its own.

class InputComponent : public BaseComponent, public IInputComponent, public IUpdate {
public:
    void UpdateComponent() override {}
};

class StatusComponent : public BaseComponent, public IStatusComponent {};

}  // namespace Pellum::Framework
