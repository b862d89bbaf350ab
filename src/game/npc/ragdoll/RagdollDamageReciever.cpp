/*
 * Passes what strikes one bone of a ragdoll on to the RagdollStatus that its bones share. Hits
 * come through OnHit, scaled by DamageMultiplier and followed by a push; contacts come through
 * OnContactBegin, filtered by speed and by IsHurtBy. Once DeInit has cleared RdStatus, both paths
 * do nothing.
 */
#include "game/npc/ragdoll/RagdollDamageReciever.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Layers.h"
#include "game/core/keys/Keys.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"

using namespace Engine;

namespace Game::Enemy {

REGISTER_CLASS(RagdollDamageReciever);

void RagdollDamageReciever::Describe(TypeBuilder<RagdollDamageReciever>& type) {
    type.Inherits<HitEntity>();
    type.Field("DamageMultiplier", &RagdollDamageReciever::DamageMultiplier);
    type.State("RdStatus", &RagdollDamageReciever::RdStatus);
    type.Property("Magnitude", &RagdollDamageReciever::Magnitude);
}

void RagdollDamageReciever::OnStart() {
    Health->Setup();
    Dead = false;
}

Ref<RigidBody> RagdollDamageReciever::BodyPartRigidbody() const {
    return Find<RigidBody>();
}

float RagdollDamageReciever::Magnitude() const {
    return BodyPartRigidbody()->Velocity().Length();
}

void RagdollDamageReciever::OnHit(Character::DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos,
                                  Vector3 hitVector, float defenceReduction) {
    // A lethal hit takes `RdStatus` away.
    const Ref<RagdollStatus> status = RdStatus;
    if (!status) {
        return;
    }
    status->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
    if (const Ref<RigidBody> body = BodyPartRigidbody()) {
        // Damage of 10 pushes with 0.5 m/s; 30 is capped at 15 and pushes with 0.75 m/s.
        // ApplyForce gives this to each body and multiplies it for the struck one.
        status->ApplyForce(body, hitVector.Normalized() * std::min(damage, MaxVelocityCounter) / AppliedForceReducer);
    }
    SpecifficEffect(hitPos);
}

void RagdollDamageReciever::DeInit() {
    RdStatus = nullptr;
    if (RecieverSensor) {
        PoolManager::Instance()->ReturnToPool(std::exchange(RecieverSensor, nullptr));
    }
}

void RagdollDamageReciever::OnContactBegin(const Contact& contact) {
    // Only the speed along the normal counts: 10 m/s at 30 degrees to a surface gives 5, below the
    // threshold of 6. The value then serves as the damage, without DamageMultiplier.
    const float impact = std::abs(Vector3::Dot(contact.RelativeVelocity, contact.Normal()));
    if (RdStatus && impact >= OnCollisionKnockingTreshold && IsHurtBy(*contact.Other)) {
        RdStatus->OnHit(Character::DamageType::Collision, nullptr, impact, contact.Point(),
                        contact.Normal().Normalized(), 0.0f);
    }
}

bool RagdollDamageReciever::IsHurtBy(const Collider& other) const {
    static const LayerMask scenery =
        LayerMask::Of({LayerKeys::Terrain, LayerKeys::SimpleStaticObject, LayerKeys::Building});
    static const int peopleLayer = Layers::Index("Character");

    const int layer = other.GetObject().Layer();
    if (other.GetTransform().IsInside(rootParent)) {
        return false;
    }
    // Scenery hurts only a body in the Ragdolled state. RdStatus is read untested, as
    // OnContactBegin calls this only once it is known to be set.
    if (scenery.Contains(layer)) {
        return RdStatus->wakeUper->CurrentState == RagdollState::Ragdolled;
    }
    // A ragdoll of the Player faction is not hurt by bumping into people.
    return Faction != Factions::Faction::Player || layer != peopleLayer;
}

}  // namespace Game::Enemy
