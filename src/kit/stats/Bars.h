#pragma once

#include "engine/scene/Component.h"
#include "kit/actor/Contracts.h"

namespace Engine {
class Label;
class Picture;
}  // namespace Engine

// Show an actor's health and mana. Each goes on the actor's own object.
namespace Pellum::Framework {

class HealthBarImage final : public Engine::Component, public IListener {
public:
    static void Describe(Engine::TypeBuilder<HealthBarImage>& type);

    Engine::Ref<Engine::Picture> healthBar;
    float duration = 0.3f;  ///< seconds that a change takes

    void OnAddListener(IActor& actor) override;
    void OnRemoveListener(IActor& actor) override { actor.ActorAction().OnHealthChanged.DisconnectAll(this); }
};

/// Counts to each new value in a second.
class HealthBarText final : public Engine::Component, public IListener {
public:
    static void Describe(Engine::TypeBuilder<HealthBarText>& type);

    Engine::Ref<Engine::Label> txtHealth;
    float duration = 0.3f;  ///< a template's setting; the count always takes a second

    int CurValue() const { return curValue; }
    void SetCurValue(int value);
    void OnAddListener(IActor& actor) override;
    void OnRemoveListener(IActor& actor) override { actor.ActorAction().OnHealthChanged.DisconnectAll(this); }

private:
    int curValue = 0;
};

class ManaBarImage final : public Engine::Component, public IAwake, public IDestroy {
public:
    static void Describe(Engine::TypeBuilder<ManaBarImage>& type);

    Engine::Ref<Engine::Picture> imgManaBar;
    float duration = 0.5f;  ///< seconds that a change takes

    void AwakeComponent(IActor& actor) override;
    void DestroyComponent(IActor& actor) override { actor.ActorAction().OnManaChanged.DisconnectAll(this); }
};

/// Listens only from the actor's start, so it misses what came before.
class ManaBarText final : public Engine::Component, public IStart, public IDestroy {
public:
    static void Describe(Engine::TypeBuilder<ManaBarText>& type);

    Engine::Ref<Engine::Label> txtMana;
    float duration = 0.3f;  ///< a template's setting; the text changes at once

    void StartComponent(IActor& actor) override;
    void DestroyComponent(IActor& actor) override { actor.ActorAction().OnManaChanged.DisconnectAll(this); }
};

}  // namespace Pellum::Framework
