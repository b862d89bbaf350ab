/*
 * Turns hits, collisions and being swept along into alarms, damage, falls and loot. A contact is
 * weighed into an impact that goes through the virtual `OnHit`, and a survivor is handed to
 * `OnCollisionSpecific`, where a subclass decides how he falls. `VelocityCheck` reaches the same
 * hook with null, on a slower beat than the physics step that drives it. Death ends in the pool,
 * so `Init` and `OnEnable` have to clear what the last life left behind.
 */
#include "game/npc/status/BaseStatusNPC.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Layers.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/pickups/PickUpManager.h"
#include "game/vehicle/damage/VehicleStatus.h"
#include "game/vehicle/transformer/Transformer.h"

using namespace Engine;

namespace Game::Enemy {

using Character::DamageType;

REGISTER_CLASS(BaseStatusNPC);

void BaseStatusNPC::Describe(TypeBuilder<BaseStatusNPC>& type) {
    type.Inherits<HitEntity>();
    type.Field("canDropEnergy", &BaseStatusNPC::canDropEnergy);
    type.State("isTransformer", &BaseStatusNPC::isTransformer);
}

void BaseStatusNPC::OnCreate() {
    constexpr float SpeedCheckPeriod = 1.0f;
    HitEntity::OnCreate();
    slowUpdateProc = {[this] { VelocityCheck(); }, SpeedCheckPeriod};
    isTransformer = static_cast<bool>(Find<Transformer>());
    BaseNPC = Find<Enemy::BaseNPC>();
}

void BaseStatusNPC::OnEnable() {
    // He may reappear far from where he was last seen, and that distance would otherwise read as
    // speed.
    lastPosition = GetTransform().Position();
    checkSpeedTimer = CheckSpeedTime;
}

void BaseStatusNPC::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void BaseStatusNPC::Init() {
    Initialization(true, true);
    // Nothing of his last life may decide how he falls in this one, or who is credited.
    KilledByAbillity = Shop::WeaponNameList::None;
    LastHitOwner = nullptr;
    LastDamage = 0.0f;
}

void BaseStatusNPC::OnStatusAlarm(Ref<HitEntity> disturber) {
    BaseNPC->OnAlarm(disturber);
}

void BaseStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
                          float defenceReduction) {
    // Hits without an owner, such as drowning, raise no alarm. The call comes before the damage,
    // since a deadly hit can already have sent him back to his pool.
    if (owner) {
        Character::EntityManager::Instance()->OverallAlarm(owner, this, GetTransform().Position(), AlarmShoutRange);
    }
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void BaseStatusNPC::OnDie() {
    if (Dead) {
        return;
    }
    HitEntity::OnDie();
    // Before the return to the pool, because the loot is placed by his position.
    DropPickup();
    PoolManager::Instance()->ReturnToPool(this);
}

void BaseStatusNPC::DropPickup() {
    PickUps::PickUpManager& pickups = *PickUps::PickUpManager::Instance();
    const Vector3 point = GetTransform().Position() + GetTransform().Right();
    const Character::CharacterStat& heroHealth = *Character::PlayerManager::Instance()->Player->Health;
    // A weak hero comes before the kind of game: with a maximum of 200 he gets a health pack at 50
    // or less. Failing that, only a transformer drops anything in a transformers game.
    if (heroHealth.Current <= heroHealth.Max * MinPlayerHealthProcentForHealthPack) {
        pickups.GenerateHealthPackOnPoint(point, PickUps::HealthPackType::Random);
    } else if (!Managers::GameManager::Instance()->IsTransformersGame) {
        pickups.GenerateMoneyOnPoint(point);
    } else if (isTransformer) {
        pickups.GenerateEnergyOnPoint(point);
    }
}

void BaseStatusNPC::OnContactBegin(const Contact& contact) {
    constexpr float LeastDotFromBehind = 0.2f;
    static const int vehicleLayer = Layers::Index("BigDynamic");

    // Only the speed along the normal counts, so a graze weighs little. At 4 along the normal a
    // plain object does nothing, a vehicle makes it 12 and does 12 damage, and a vehicle from
    // behind makes it 24.
    float impact = std::abs(Vector3::Dot(contact.RelativeVelocity, contact.Normal()));
    if (contact.Other->GetObject().Layer() == vehicleLayer) {
        impact *= OnBigDynamicCollisionForceCounter;
    }
    // True when the relative velocity lies within about 78 degrees of the way he faces.
    if (Vector3::Dot(GetTransform().Forward(), contact.RelativeVelocity.Normalized()) > LeastDotFromBehind) {
        impact *= OnBackCollisionRelativeForceCouter;
    }
    if (impact < OnCollisionKnockingTreshold) {
        return;
    }
    // The driver is named as the owner, so that the alarm has somebody to point to.
    const Ref<Vehicle::VehicleStatus> vehicle =
        contact.OtherBody ? contact.OtherBody->FindInChildren<Vehicle::VehicleStatus>() : nullptr;
    OnHit(DamageType::Collision, vehicle ? vehicle->GetVehicleDriver() : nullptr, impact * OnCollisionDamageCounter,
          contact.Point(), contact.Normal().Normalized(), 0.0f);
    if (!Dead) {
        OnCollisionSpecific(&contact);
    }
}

void BaseStatusNPC::VelocityCheck() {
    const Vector3 position = GetTransform().Position();
    // `std::exchange` stores the new position and hands back the old one. Height is left out, so a
    // straight drop does not count as being carried along.
    const float distance = Vector2::Distance(position.XZ(), std::exchange(lastPosition, position).XZ());
    // The position is still updated during the grace time, so the first real check measures one
    // period and not the whole wait.
    if (checkSpeedTimer > 0.0f) {
        checkSpeedTimer -= slowUpdateProc.DeltaTime();
    } else if (distance > MinVelocityToFall * slowUpdateProc.DeltaTime()) {
        OnCollisionSpecific(nullptr);
    }
}

}  // namespace Game::Enemy
