#pragma once

#include "engine/scene/Component.h"

namespace Game::Character {

/// Shows an effect at each level-up, unless the hero is in a vehicle. The effect must hide itself again.
class OnLevelUpEffectEnabler final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OnLevelUpEffectEnabler>& type);

    Engine::Ref<Engine::SceneObject> Effect;

    void Activate();

protected:
    void OnCreate() override;
};

}  // namespace Game::Character
