#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
struct IkGoals;
}  // namespace Engine

namespace Game::Shop {

/// Pulls the left hand of the shop's dummy onto the weapon that he shows. Stands beside his animator.
class PreviewIKHandler final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PreviewIKHandler>& type);

    float ikWeightHand = 1.0f;
    float ikWeightElbow = 1.0f;
    bool DoIKAnimation = false;
    Engine::Ref<Engine::Transform> leftIKHandTarget;
    Engine::Ref<Engine::Transform> leftIKHandHint;

    void TurnIKOn() { DoIKAnimation = true; }
    void TurnIKOff() { DoIKAnimation = false; }

protected:
    void OnCreate() override;

private:
    void OnIkPass(Engine::IkGoals& goals) const;

    Engine::Ref<Engine::Animator> anim;  ///< beside it
};

/// The place for the left hand on the preview model of a two-handed weapon.
class PreviewHandTarget final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PreviewHandTarget>& type);

    Engine::Ref<Engine::Transform> LeftHandHintOnWeapon;  ///< where the elbow points; may be none

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Engine::Ref<PreviewIKHandler> IKHandler;
    Engine::Ref<Engine::Transform> LeftHandTargetOnPlayer;  ///< the handler's, taken when this is enabled
    Engine::Ref<Engine::Transform> LeftHandHintOnPlayer;
};

}  // namespace Game::Shop
