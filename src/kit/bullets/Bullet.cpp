/*
 * Runs a projectile through the components on its object, and separately steers a homing object.
 * On creation a bullet finds its components and sorts them by the moments they implement, then
 * passes those moments on. The homing class shares none of this and moves its own transform in
 * each frame while switched on.
 */
#include "kit/bullets/Bullet.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(Bullet);

void Bullet::Init(Ref<IActor> from, Ref<IActor> at, float) {
    attacker = from;
    defender = at;
}

// The float picks the overload that stores both actors; its value is discarded.
void Bullet::Init(Ref<IActor> from, Ref<IActor> at, Vector3 heading) {
    Init(from, at, 0.0f);
    direction = heading;
}

void Bullet::Init(Vector3 target, std::function<void()> completion) {
    targetPosition = target;
    onComplete = std::move(completion);
}

// The order matters. Twins are added before the lists are gathered, so they are awakened too and
// receive their bullet. The lists are filled only here, so a component added later gets no calls.
void Bullet::OnCreate() {
    BulletMovementComponent = FindOrTwin<IBulletMovementComponent, NullBulletMovementComponent>(GetObject());
    BulletDamageComponent = FindOrTwin<IBulletDamageComponent, NullBulletDamageComponent>(GetObject());
    AwakeComponents = FindAll<IAwakeBullet>();
    EnableComponents = FindAll<IEnableBullet>();
    StartComponents = FindAll<IStartBullet>();
    UpdateComponents = FindAll<IUpdateBullet>();
    DisableComponents = FindAll<IDisableBullet>();
    DestroyComponents = FindAll<IDestroyBullet>();
    Forward(AwakeComponents, &IAwakeBullet::AwakeComponent, *this);
}

void Bullet::OnFrame() {
    Forward(UpdateComponents, &IUpdateBullet::UpdateComponent, Time::Delta());
}

REGISTER_CLASS(Bullet_HomingMissile);

void Bullet_HomingMissile::Describe(TypeBuilder<Bullet_HomingMissile>& type) {
    type.Field("target", &Bullet_HomingMissile::target);
    type.Field("speed", &Bullet_HomingMissile::speed);
    type.Field("isMove", &Bullet_HomingMissile::isMove);
    type.Method("Init", &Bullet_HomingMissile::Init);
    type.Method("Move", &Bullet_HomingMissile::Move);
    type.Method("Stop", &Bullet_HomingMissile::Stop);
}

void Bullet_HomingMissile::OnFrame() {
    if (!isMove) {
        return;
    }
    Transform& transform = GetTransform();
    // Moves along the old heading first; the turn below affects the next frame's move.
    transform.Move(transform.Forward() * speed * Time::Delta());
    if (target) {
        direction = (target->Position() - transform.Position()).Normalized();
        // With speed 5 and a frame of 0.02 seconds, the object moves 0.1 metres and turns by a
        // tenth of the remaining angle. Without a target it keeps flying straight.
        transform.SetRotation(
            Quaternion::Slerp(transform.Rotation(), Quaternion::LookRotation(direction), speed * Time::Delta()));
    }
}

}  // namespace Pellum::Framework
