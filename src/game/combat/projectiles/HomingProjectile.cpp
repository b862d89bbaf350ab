/*
 * Steers a missile in legs, each a straight line whose progress is measured from where the leg
 * began. The `Init` overloads choose the first leg, `OnPhysicsStep` moves the missile and switches
 * legs, and the collider is armed on the way. A contact or the loss of the target leads to
 * `onHit`, which bursts and sends the missile back to the pool.
 */
#include "game/combat/projectiles/HomingProjectile.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/BodyPartDamageReciever.h"
#include "game/combat/blasts/Explosion.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

namespace {

// Distances in metres: how far a plain rocket flies before it is armed, and how near counts as
// having arrived.
constexpr float ArmingDistance = 1.2f;
constexpr float FirstPointReach = 0.1f;
constexpr float EndReach = 0.01f;

}  // namespace

void HomingProjectile::Describe(TypeBuilder<HomingProjectile>& type) {
    type.Inherits<Projectile>();
    type.Field("FirstPoint", &HomingProjectile::FirstPoint);
    type.Field("Speed", &HomingProjectile::Speed);
    type.State("leg", &HomingProjectile::leg);
}
REGISTER_CLASS(HomingProjectile);

void HomingProjectile::Init(Ref<HitEntity> owner, float explosionMaxDamage, float projectileDamage,
                            DamageType damageType, float damageReduction) {
    Projectile::Init(owner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    BeginLeg(Leg::Plain);
}

void HomingProjectile::Init(Vector3 targetPosition, Ref<HitEntity> owner, float explosionMaxDamage,
                            float projectileDamage, DamageType damageType, float damageReduction) {
    Projectile::Init(owner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    endPosition = targetPosition;
    // The offset is turned into the world once, at launch, so the missile's later turns do not
    // shift the point.
    currentTargetPos = GetTransform().Position() + GetTransform().TransformDirection(FirstPoint);
    BeginLeg(Leg::ToFirstPoint);
}

void HomingProjectile::Init(Ref<HitEntity> target, Ref<HitEntity> owner, float explosionMaxDamage,
                            float projectileDamage, DamageType damageType, float damageReduction) {
    currentTarget = BodyPartDamageReciever::WholeOf(target);
    // Kept apart from `currentTarget`, which may be dropped in flight. The flag remembers that
    // there was a target, so the missile still bursts at the end and does not wait there.
    haveTarget = true;
    Init(currentTarget->AimPoint(), owner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
}

void HomingProjectile::DeInit() {
    leg = Leg::None;
    currentTarget = nullptr;
    haveTarget = false;
    // Switched off for the next launch, and before the base call hands the object to the pool.
    Arm(false);
    Projectile::DeInit();
}

void HomingProjectile::OnPhysicsStep() {
    // Each condition tests the leg first, because `AdvanceTowards` moves the missile as well as
    // measuring. At most one leg advances in a step. Arriving at a place ends the motion without a
    // burst, and the armed collider waits for a contact.
    if (leg == Leg::Plain && Vector3::Distance(GetTransform().Position(), startPosition) >= ArmingDistance) {
        Arm(true);
        leg = Leg::None;
    } else if (leg == Leg::ToFirstPoint && AdvanceTowards(currentTargetPos) <= FirstPointReach) {
        Arm(true);
        BeginLeg(haveTarget ? Leg::ToTarget : Leg::ToPlace);
    } else if (leg == Leg::ToPlace && AdvanceTowards(endPosition) <= EndReach) {
        leg = Leg::None;
    } else if (leg == Leg::ToTarget) {
        FollowTarget();
    }
}

void HomingProjectile::FollowTarget() {
    if (currentTarget && currentTarget->GetObject().IsActive()) {
        endPosition = currentTarget->AimPoint();
    } else {
        // A pooled target may come back as somebody else.
        currentTarget = nullptr;
    }
    // `AdvanceTowards` must stay on the left: with the operands swapped, the missile would stand
    // still while its target lives. A living target is hit by contact, a lost one by arrival at
    // its last known point.
    if (AdvanceTowards(endPosition) <= EndReach && !currentTarget) {
        onHit();
    }
}

void HomingProjectile::BeginLeg(Leg next) {
    leg = next;
    startPosition = GetTransform().Position();
    homingStep = 0.0f;
}

float HomingProjectile::AdvanceTowards(Vector3 goal) {
    // The position is worked out afresh from the leg's start, so this sum must be zeroed with each
    // new leg. At 10 metres a second and steps of 0.02 seconds, ten steps make 2 metres, which
    // leaves 3 of a 5 metre leg.
    homingStep += Time::Delta() * Speed;
    const Vector3 position = Vector3::MoveTowards(startPosition, goal, homingStep);
    GetTransform().SetPosition(position);
    GetTransform().LookAt(goal);
    return Vector3::Distance(position, goal);
}

void HomingProjectile::Arm(bool isArmed) {
    Find<SphereCollider>()->SetEnabled(isArmed);
}

void HomingProjectile::Strike(Ref<HitEntity> victim, const Contact& contact) {
    if (victim) {
        // The hit counts as explosion damage, whatever type `Init` was given.
        victim->OnHit(DamageType::Explosion, currentOwner, ProjectileDamage, contact.Point(), -contact.Normal());
    }
    onHit();
}

void HomingProjectile::onHit() {
    TakeExplosion()->Init(currentOwner, ExplosionDamage, ExplosionRange);
    DeInit();
}

}  // namespace Game::Weapons
