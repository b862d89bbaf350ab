/*
 * Carries out a bullet's moves as tweens and describes its speed and damage fields.
 */
#include "kit/bullets/BulletComponents.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(BulletMovementComponent);

void BulletMovementComponent::Describe(TypeBuilder<BulletMovementComponent>& type) {
    type.Field("speed", &BulletMovementComponent::speed);
}

// Passes `speed` as the duration, and needs `_bullet`, which `AwakeComponent` sets.
Tween BulletMovementComponent::MoveTweening(Vector3 position, std::function<void()> done, Ease ease) {
    return tween = Tween::Move(_bullet->Trans(), position, speed).WithEase(ease).OnComplete(this, std::move(done));
}

Tween BulletMovementComponent::MoveTweeningBaseSpeed(Vector3 position, std::function<void()> done, Ease ease) {
    // `BySpeed` makes the same number a rate: at 15, a 30 metre move takes 2 seconds here, but 15
    // seconds through `MoveTweening`.
    return MoveTweening(position, std::move(done), ease).BySpeed();
}

REGISTER_CLASS(BulletDamageComponent);

void BulletDamageComponent::Describe(TypeBuilder<BulletDamageComponent>& type) {
    type.Field("damage", &BulletDamageComponent::damage);
}

}  // namespace Pellum::Framework
