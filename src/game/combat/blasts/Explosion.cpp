/*
 * Deals a whole blast within one call: it shows and sounds the explosion, strikes what is in range
 * and goes back to its pool. An overlap sphere yields the colliders, a wave is worked out for
 * each, and the component found on the target decides whether it is treated as a prop, an entity
 * or a loose ragdoll part. Entities are hurt first and thrown second, and a list of those already
 * struck keeps one with many colliders from being hurt twice. A blocker between the centre and the
 * struck point stops both damage and push.
 */
#include "game/combat/blasts/Explosion.h"

#include "engine/audio/SoundClip.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/BodyPartDamageReciever.h"
#include "game/character/damage/HitEffects.h"
#include "game/character/player/Human.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/PseudoDynamicObject.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/npc/ragdoll/RagdollMark.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/damage/VehicleStatus.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Effects {

namespace {

// Null entries are passed over. Listing a root object is enough to spare the colliders below it.
bool IsAmong(const Collider& collider, const Explosion::IgnoredObjects& objects) {
    return objects.FindIf([&](const Ref<SceneObject>& object) {
        return object && collider.GetTransform().IsInside(object->GetTransform());
    });
}

}  // namespace

void ForceMultipliers::Describe(TypeBuilder<ForceMultipliers>& type) {
    type.Field("none", &ForceMultipliers::none);
    type.Field("car", &ForceMultipliers::car);
    type.Field("motorcycle", &ForceMultipliers::motorcycle);
    type.Field("human", &ForceMultipliers::human);
    type.Field("ragdoll", &ForceMultipliers::ragdoll);
    type.Field("PDO", &ForceMultipliers::PDO);
    type.Field("hevyVehicle", &ForceMultipliers::hevyVehicle);
}

void Explosion::Describe(TypeBuilder<Explosion>& type) {
    type.Field("AffectedLayerMask", &Explosion::AffectedLayerMask);
    type.Field("ExplosionBlockerLayerMask", &Explosion::ExplosionBlockerLayerMask);
    type.Field("ExplosionFxPrefab", &Explosion::ExplosionFxPrefab);
    type.Field("Sound", &Explosion::Sound);
    type.Field("ExplosionRange", &Explosion::ExplosionRange);
    type.Field("MaxDamage", &Explosion::MaxDamage);
    type.Field("DamageType", &Explosion::DamageType);
    type.Field("MinDamageToReplaceHumanOnRagdoll", &Explosion::MinDamageToReplaceHumanOnRagdoll);
    type.Field("ChangeHumanOnRagdoll", &Explosion::ChangeHumanOnRagdoll);
    type.Field("MaxForce", &Explosion::MaxForce);
    type.Field("ForceMultipliers", &Explosion::ForceMultipliers);
    type.Method("Init", [](Explosion& blast) { blast.Init(nullptr); });
}
REGISTER_CLASS(Explosion);

void Explosion::Init(Ref<HitEntity> initiator, const IgnoredObjects& ignored) {
    explosionInitiator = initiator;
    ExplosionSFX::Instance()->Emit(GetTransform().Position(), ExplosionFxPrefab, Sound);
    // A range of 0 or less still gives the visuals and the sound, but strikes nothing.
    if (ExplosionRange > 0.0f) {
        Process(ignored);
    }
    // Has to stay last: from here on the pool may hand this object out again, so neither this
    // method nor its caller should go on using it.
    PoolManager::Instance()->ReturnToPool(this);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float range, const IgnoredObjects& ignored) {
    MaxDamage = maxDamage;
    ExplosionRange = range;
    Init(initiator, ignored);
}

void Explosion::Init(Ref<HitEntity> initiator, float maxDamage, float range, float force,
                     const IgnoredObjects& ignored) {
    MaxForce = force;
    Init(initiator, maxDamage, range, ignored);
}

void Explosion::Process(const IgnoredObjects& ignored) {
    // The object is reused, so entities left from an earlier blast would otherwise be skipped in
    // this one.
    explodedEntities.clear();
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(GetTransform().Position(), ExplosionRange, AffectedLayerMask)) {
        // Whoever fell or died earlier in this blast has been switched off.
        if (collider->GetObject().IsActive() && !IsAmong(*collider, ignored)) {
            Strike(collider->GetObject(), WaveAt(*collider));
        }
    }
}

// Distance is measured to the nearest point of the collider's bounds, not to its middle, so a
// large target is hit as hard as its closest side. With a range of 10, a force of 1000 and a
// damage of 100, a point 4 m away has a strength of 0.6 and receives 600 and 60.
Explosion::Wave Explosion::WaveAt(const Collider& collider) const {
    const Vector3 center = GetTransform().Position();
    const Vector3 point = collider.WorldBounds().ClosestPoint(center);
    const float strength = Math::InverseLerp(ExplosionRange, 0.0f, Vector3::Distance(center, point));
    return {point, (point - center).Normalized(), MaxForce * strength, MaxDamage * strength};
}

// Triggers are left out, so a zone such as an `EffectArea` gives no cover.
bool Explosion::IsShielded(const Wave& wave) const {
    return Physics::Linecast(GetTransform().Position(), wave.Point, {ExplosionBlockerLayerMask, Triggers::Ignore})
        .has_value();
}

// The first match wins: an object that is both a prop and an entity is replaced as a prop and
// takes no damage here.
void Explosion::Strike(SceneObject& target, const Wave& wave) {
    if (const Ref<PseudoDynamicObject> prop = target.Find<PseudoDynamicObject>()) {
        // Tested here because a prop goes through neither `StrikeEntity` nor `Push`, which do
        // their own test.
        if (!IsShielded(wave)) {
            prop->ReplaceOnDynamic(wave.Push(ForceMultipliers.PDO));
        }
    } else if (const Ref<HitEntity> entity = target.Find<HitEntity>()) {
        StrikeEntity(VictimOf(entity), wave);
    } else if (target.Find<Enemy::RagdollMark>()) {
        Push(target.Find<RigidBody>(), wave, wave.Push(ForceMultipliers.ragdoll));
    }
}

/// Whom a blast that reaches this entity hurts. A body that lies in a heap is one victim, not one for each of its
/// bones: a blast takes what it deals once, and never the head's bonus of an aimed shot.
Ref<HitEntity> Explosion::VictimOf(Ref<HitEntity> entity) {
    if (const Ref<Enemy::RagdollDamageReciever> bone = entity.As<Enemy::RagdollDamageReciever>()) {
        return bone->RdStatus;
    }
    return BodyPartDamageReciever::WholeOf(entity);
}

void Explosion::StrikeEntity(Ref<HitEntity> entity, const Wave& wave) {
    // The line cast comes last, so it is spared for victims that are ruled out anyway. A shielded
    // victim is not recorded, so another of its colliders with a clear line can still bring it the
    // hit. The first collider that gets through sets the damage, even if a later one is nearer.
    if (!entity || !entity->IsEnabled() || explodedEntities.Contains(entity) || IsShielded(wave)) {
        return;
    }
    // The hit precedes the throw, so `Throw` sees the state it leaves: a person who is dead by
    // then is not turned into a ragdoll there.
    entity->OnHit(DamageType, explosionInitiator, wave.Damage, wave.Point, wave.Direction);
    explodedEntities.push_back(entity);
    if (ChangeHumanOnRagdoll) {
        Throw(entity, wave);
    }
}

void Explosion::Throw(Ref<HitEntity> entity, const Wave& wave) const {
    // A wave along (1, 0, 0) with a force of 600 and a multiplier of 5 gives (3000, 1, 0). The
    // added unit keeps the vector from being zero where the force has faded to nothing.
    const Vector3 knockDown = wave.Push(ForceMultipliers.human) + Vector3::Up;
    if (const Ref<Human> human = entity.As<Human>()) {
        // This protection, which `ImuneToFallCombo` can grant, prevents the fall only; the damage
        // has already been dealt.
        if (!human->Dead && !human->RDExpInvul()) {
            human->ReplaceOnRagdoll(true, knockDown, false);
        }
    } else if (const Ref<Enemy::HumanoidStatusNPC> person = entity.As<Enemy::HumanoidStatusNPC>()) {
        if (!person->Dead && person->Ragdollable) {
            person->ReplaceOnRagdoll(true, knockDown);
        }
    } else if (entity.Is<Enemy::RagdollStatus>()) {
        Push(entity->FindInParents<RigidBody>(), wave, wave.Push(ForceMultipliers.ragdoll));
    } else if (entity.Is<Vehicle::VehicleStatus>()) {
        ThrowVehicle(entity, wave);
    }
}

void Explosion::ThrowVehicle(Ref<HitEntity> status, const Wave& wave) const {
    constexpr float LeastLift = 0.3f;
    const Ref<Vehicle::DrivableVehicle> vehicle = status->FindInParents<Vehicle::DrivableVehicle>();
    const Ref<RigidBody> body = vehicle ? vehicle->MainRigidbody() : nullptr;
    if (!body) {
        return;
    }
    const bool isTank = vehicle->GetVehicleType() == Vehicle::VehicleType::Tank;
    // Every type other than a tank takes the `car` multiplier.
    const float force = wave.Force * (isTank ? ForceMultipliers.hevyVehicle : ForceMultipliers.car);
    // The lift is added to the push and not taken out of it: direction (1, 0, 0), a draw of 0.5
    // and a force of 600 give (600, 300, 0).
    const Vector3 way = wave.Direction + Vector3::Up * Random::Range(LeastLift, 1.0f);
    // A level axis at right angles to the blow, with its sign set by whether the blow points down.
    // For (1, 0, 0) it is (0, 0, -1); a blow straight up or down gives zero, and so no spin.
    const Vector3 axis = Vector3::Cross(wave.Direction, Vector3::Up) * (wave.Direction.y < 0.0f ? 1.0f : -1.0f);
    // Only the torque grows with the mass: a heavier vehicle gains less speed from the same blast,
    // but does not lose spin merely through its weight.
    Push(body, wave, way * force, axis * force * body->Mass());
}

void Explosion::Push(Ref<RigidBody> body, const Wave& wave, Vector3 force, Vector3 torque) const {
    // Loose ragdoll parts come here straight from `Strike`, so the shield test is needed although
    // entities have passed it before.
    if (body && body->Mass() >= MinMassToBeExploded && !IsShielded(wave)) {
        body->AddForce(force, ForceMode::Impulse);
        body->AddTorque(torque, ForceMode::Impulse);
    }
}

}  // namespace Game::Effects
