/*
 * Two components work together through the handler's public flag and transforms. The point on the
 * gun raises the flag while it is enabled and moves the handler's hand target to itself each
 * frame. The handler turns these into goals for the left hand when the animator runs its IK pass.
 */
#include "game/combat/aiming/ShootinIKHandler.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ik/IkGoals.h"
#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"

using namespace Engine;

namespace Game::Weapons {

void ShootinIKHandler::Describe(TypeBuilder<ShootinIKHandler>& type) {
    type.Field("DoIKAnimation", &ShootinIKHandler::DoIKAnimation);
    type.Field("ikWeightHand", &ShootinIKHandler::ikWeightHand);
    type.Field("ikWeightElbow", &ShootinIKHandler::ikWeightElbow);
    type.Field("leftIKHandTarget", &ShootinIKHandler::leftIKHandTarget);
    type.Field("leftIKHandHint", &ShootinIKHandler::leftIKHandHint);
}
REGISTER_CLASS(ShootinIKHandler);

void ShootinIKHandler::OnStart() {
    animationController = Find<Character::AnimationController>();
    Find<Animator>()->IkPass.Connect(this, &ShootinIKHandler::HoldGun);
}

void ShootinIKHandler::HoldGun(IkGoals& goals) const {
    // Both are needed: a gun that offers a grip, and a hero who aims. Otherwise the goals stay as
    // they came in.
    if (DoIKAnimation && animationController->IsAming()) {
        goals.LeftHand = {.Position = leftIKHandTarget->Position(),
                          .PositionWeight = ikWeightHand,
                          .ElbowHint = leftIKHandHint->Position(),
                          .ElbowWeight = ikWeightElbow};
    }
}

void IKPointOnGun::Describe(TypeBuilder<IKPointOnGun>& type) {
    type.Field("LeftHandHintOnWeapon", &IKPointOnGun::LeftHandHintOnWeapon);
}
REGISTER_CLASS(IKPointOnGun);

void IKPointOnGun::OnEnable() {
    // Looked up at each enabling, so a gun that has changed hands finds its new holder's handler,
    // or none.
    handler = FindInParents<ShootinIKHandler>();
    if (handler) {
        handler->DoIKAnimation = true;
    }
}

void IKPointOnGun::OnFrame() {
    if (!handler) {
        return;
    }
    // The gun pushes its position into the handler's own transform, so the handler needs to know
    // nothing of the gun.
    handler->leftIKHandTarget->SetPosition(GetTransform().Position());
    // Without a hint on this gun, the handler's hint is not moved from where it is.
    if (handler->leftIKHandHint && LeftHandHintOnWeapon) {
        handler->leftIKHandHint->SetPosition(LeftHandHintOnWeapon->Position());
    }
}

void IKPointOnGun::OnDisable() {
    if (handler) {
        handler->DoIKAnimation = false;
    }
}

}  // namespace Game::Weapons
