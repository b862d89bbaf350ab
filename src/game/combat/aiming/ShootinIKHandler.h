#pragma once

#include "engine/scene/Component.h"

namespace Engine {
struct IkGoals;
}

namespace Game::Character {
class AnimationController;
}

namespace Game::Weapons {

/// Keeps the aiming hero's left hand on his gun.
class ShootinIKHandler final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShootinIKHandler>& type);

    bool DoIKAnimation = false;  ///< set while a gun with an `IKPointOnGun` is drawn
    float ikWeightHand = 1.0f;
    float ikWeightElbow = 1.0f;
    Engine::Ref<Engine::Transform> leftIKHandTarget;
    Engine::Ref<Engine::Transform> leftIKHandHint;

protected:
    void OnStart() override;

private:
    void HoldGun(Engine::IkGoals& goals) const;

    Engine::Ref<Character::AnimationController> animationController;
};

/// The place on a gun for the left wrist. In the hands of anyone without a `ShootinIKHandler` it does nothing.
class IKPointOnGun final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<IKPointOnGun>& type);

    Engine::Ref<Engine::Transform> LeftHandHintOnWeapon;  ///< where the elbow points; optional

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Engine::Ref<ShootinIKHandler> handler;
};

}  // namespace Game::Weapons
