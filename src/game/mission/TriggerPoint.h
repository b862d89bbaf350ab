#pragma once

#include "engine/scene/Component.h"

namespace Game::Mission {

/// A trigger that the hero sets off on foot.
class TriggerPoint final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TriggerPoint>& type);

    bool m_Once = false;                       ///< after the first time it waits for a `Reset`
    Engine::Ref<Engine::Collider> m_Collider;  ///< by default its own
    Engine::Signal<> m_OnCharacterEnter;
    Engine::Signal<> m_OnReset;

    void Reset();

protected:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    bool triggered = false;
};

}  // namespace Game::Mission
