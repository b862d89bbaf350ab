#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Game::Vehicle {

/// Brings the hero into a bicycle's saddle, hands his skeleton to the bicycle's animator, and tells that animator how
/// the `BikeController` beside it is being ridden.
class BikeAnimatorController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BikeAnimatorController>& type);

    float TimeToSit = 0.3f;  ///< seconds from "Enter" to "Sit"

    void Init(Engine::Ref<Engine::Animator> bicycleAnimator);
    void DeInit();

protected:
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    Engine::Ref<Engine::Animator> animator;
    bool isTweaking = false;
    float tweakingTimer = 0.0f;  ///< seconds since he began to mount
};

}  // namespace Game::Vehicle
