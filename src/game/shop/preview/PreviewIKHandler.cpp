/*
 * Two components bring the dummy's left hand to the weapon. `PreviewHandTarget`, on the weapon's
 * model, finds the handler among its parents, switches it on and moves the handler's transforms to
 * the grip each frame. `PreviewIKHandler` reads those transforms in the animator's IK pass and
 * sets them as the left hand's goal.
 */
#include "game/shop/preview/PreviewIKHandler.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ik/IkGoals.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Shop {

REGISTER_CLASS(PreviewIKHandler);

void PreviewIKHandler::Describe(TypeBuilder<PreviewIKHandler>& type) {
    type.Field("ikWeightHand", &PreviewIKHandler::ikWeightHand);
    type.Field("ikWeightElbow", &PreviewIKHandler::ikWeightElbow);
    type.Field("DoIKAnimation", &PreviewIKHandler::DoIKAnimation);
    type.Field("leftIKHandTarget", &PreviewIKHandler::leftIKHandTarget);
    type.Field("leftIKHandHint", &PreviewIKHandler::leftIKHandHint);
    type.Method("TurnIKOn", &PreviewIKHandler::TurnIKOn);
    type.Method("TurnIKOff", &PreviewIKHandler::TurnIKOff);
}

void PreviewIKHandler::OnCreate() {
    anim = Find<Animator>();
    anim->IkPass.Connect(this, &PreviewIKHandler::OnIkPass);
}

void PreviewIKHandler::OnIkPass(IkGoals& goals) const {
    // While this is off, the goal stays as the pass brought it. Once on, it needs both transforms.
    if (DoIKAnimation) {
        goals.LeftHand = {leftIKHandTarget->Position(), ikWeightHand, leftIKHandTarget->Rotation(),
                          leftIKHandHint->Position(), ikWeightElbow};
    }
}

REGISTER_CLASS(PreviewHandTarget);

void PreviewHandTarget::Describe(TypeBuilder<PreviewHandTarget>& type) {
    type.Field("LeftHandHintOnWeapon", &PreviewHandTarget::LeftHandHintOnWeapon);
}

void PreviewHandTarget::OnEnable() {
    // The same model may lie on the counter, where nobody holds it.
    IKHandler = FindInParents<PreviewIKHandler>();
    if (IKHandler) {
        IKHandler->TurnIKOn();
        LeftHandTargetOnPlayer = IKHandler->leftIKHandTarget;
        LeftHandHintOnPlayer = IKHandler->leftIKHandHint;
        // Places the targets at once, so they don't wait for the next frame where the last weapon
        // left them.
        OnFrame();
    }
}

void PreviewHandTarget::OnFrame() {
    if (LeftHandTargetOnPlayer) {
        LeftHandTargetOnPlayer->SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
    }
    if (LeftHandHintOnPlayer && LeftHandHintOnWeapon) {
        LeftHandHintOnPlayer->SetPosition(LeftHandHintOnWeapon->Position());
    }
}

void PreviewHandTarget::OnDisable() {
    if (IKHandler) {
        // The switch is the handler's and serves every weapon under it, so the old model must be
        // disabled before the next is enabled, or it would turn the new one's grip off.
        IKHandler->TurnIKOff();
    }
}

}  // namespace Game::Shop
