#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointers/Fingers.h"
#include "game/core/managers/Singleton.h"

namespace Pellum::Framework {

/// Follows one finger at a time and reports what it does off the interface. A finger that comes down on the interface
/// is followed too, and so keeps others out.
class FingerRelay {
public:
    Engine::Ref<Engine::Finger> curFinger;
    Engine::Signal<Engine::Ref<Engine::Finger>> onFingerDown;
    Engine::Signal<Engine::Ref<Engine::Finger>> onFingerUpdate;
    Engine::Signal<Engine::Ref<Engine::Finger>> onFingerUp;

protected:
    void Subscribe(Engine::Component& owner);
    void Unsubscribe(const Engine::Component& owner);

private:
    void FingerDown(Engine::Ref<Engine::Finger> finger);
    void FingerUpdate(Engine::Ref<Engine::Finger> finger) const;
    void FingerUp(Engine::Ref<Engine::Finger> finger);
};

/// The scene's one relay.
class GameInput final : public SingletonNormal<GameInput>, public FingerRelay {
protected:
    void OnEnable() override { Subscribe(*this); }
    void OnDisable() override { Unsubscribe(*this); }
};

class GameInputUI final : public Engine::Component, public FingerRelay {
protected:
    void OnEnable() override { Subscribe(*this); }
    void OnDisable() override { Unsubscribe(*this); }
};

}  // namespace Pellum::Framework
