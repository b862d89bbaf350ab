/*
 * Decides whether a ranged weapon may fire, then turns one trigger pull into one or more cast rays
 * and announces their results. Each Attack overload passes through PrepareAttack, which asks for
 * the state, stamps the time and spends ammunition; the victim overload gets there through the
 * direction overload. Each ray then goes to ResolveRay, which emits damage, draws the tracer,
 * records the last hit and raises the alarm. The lastAttackTime set by one shot is what the
 * cooldown test reads before the next.
 */
#include "engine/effects/SpawnPool.h"
#include "engine/scene/Essentials.h"
#include "game/app/GameMode.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/player/Player.h"
#include "game/combat/HeroAccess.h"
#include "game/combat/aiming/ShotRay.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/slots/WeaponManager.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/keys/Keys.h"
#include "game/factions/FactionsManager.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

// A None from StateBeforeReloading means that nothing but an empty cartridge stands in the way, so
// only then does CheckRecharge run. This function turns that None into Recharge or Idle and does
// not return it to the caller.
RangedAttackState RangedWeapon::GetRangedAttackState() {
    if (const RangedAttackState state = StateBeforeReloading(); state != RangedAttackState::None) {
        return state;
    }
    CheckRecharge();
    return IsRecharging && EnergyCost == 0.0f ? RangedAttackState::Recharge : RangedAttackState::Idle;
}

// The order sets the priority: a friend in the line of fire outranks the cooldown, which outranks
// a reload under way. The cartridge is looked at last, so Shoot means that all four tests passed.
RangedAttackState RangedWeapon::StateBeforeReloading() {
    LastGetStateTime = Time::Now();
    if (IsAimedAtFriend()) {
        return RangedAttackState::ShootInFriendly;
    }
    if (IsOnCooldown()) {
        return RangedAttackState::Idle;
    }
    if (IsRecharging) {
        return RangedAttackState::Recharge;
    }
    return IsCartridgeEmpty() ? RangedAttackState::None : RangedAttackState::Shoot;
}

bool RangedWeapon::IsAimedAtFriend() const {
    static const LayerMask People = LayerMask::Of({"Character"});
    const Ref<HitEntity> owner = WeaponOwner();
    if (!owner) {
        return false;
    }
    const Ref<TargetManager> aiming = player ? TargetManager::Instance() : nullptr;
    // With a player and a TargetManager the test follows the camera's ray; otherwise it starts at
    // the muzzle, or the weapon itself, and runs along the owner's forward axis.
    const Ray ray =
        aiming ? aiming->GetCameraScreenPointToRay() : Ray(MuzzleOrSelf().Position(), owner->GetTransform().Forward());
    const std::optional<RayHit> hit = CastShotRay(ray, AttackDistance, People, owner);
    const Ref<HitEntity> inTheWay = hit ? hit->GetObject().Find<HitEntity>() : nullptr;
    return inTheWay && Factions::FactionsManager::Instance()->GetRelations(inTheWay->Faction, owner->Faction) ==
                           Factions::Relations::Friendly;
}

// Spends one round per trigger pull, not per ray. Were ShotgunBulletsCount 8, a shotgun would lose
// one round here while its caller runs ResolveRay eight times. The state must be read before
// lastAttackTime is stamped, or the new stamp would put this very shot on cooldown.
bool RangedWeapon::PrepareAttack() {
    if (GetRangedAttackState() != RangedAttackState::Shoot) {
        return false;
    }
    lastAttackTime = Time::ExactNow();
    ChangeAmmo(-1);
    PerformAttackEvent.Emit(this);
    return true;
}

void RangedWeapon::Attack(Ref<HitEntity> owner) {
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!PrepareAttack() || !aiming) {
        return;
    }
    for (int ray = 0; ray < RaysPerShot(); ++ray) {
        Vector3 direction;
        const CastResult& result = aiming->ShootFromCamera(owner, ScatterVector(), direction, AttackDistance, this);
        ResolveRay(owner, result, direction);
    }
    SpawnFireEffect();
}

void RangedWeapon::Attack(Ref<HitEntity> owner, Vector3 direction) {
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!PrepareAttack() || !aiming) {
        return;
    }
    for (int ray = 0; ray < RaysPerShot(); ++ray) {
        const Vector3 scattered = direction + ScatterVector();
        const CastResult& result = Muzzle ? aiming->ShootFromAt(owner, Muzzle->Position(), scattered, AttackDistance)
                                          : aiming->ShootAt(owner, scattered, AttackDistance);
        ResolveRay(owner, result, scattered);
    }
}

void RangedWeapon::Attack(Ref<HitEntity> owner, Ref<HitEntity> victim) {
    // Returning here keeps a missing victim from costing a round, since ammunition is spent only
    // in the overload called below.
    if (!victim) {
        return;
    }
    Attack(owner, Muzzle ? (victim->AimPoint() - Muzzle->Position()).Normalized()
                         : victim->GetTransform().Position() - owner->GetTransform().Position());
}

int RangedWeapon::RaysPerShot() const {
    return RangedWeaponType == RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
}

// Runs once per ray, on a miss too: only the damage and the hit sound need an enemy with an
// entity.
void RangedWeapon::ResolveRay(Ref<HitEntity> owner, CastResult result, Vector3 direction) {
    if (result.TargetType == TargetType::Enemy && result.HitEntity) {
        InflictDamageEvent.Emit(this, owner, result.HitEntity, result.HitPosition, result.HitVector, DefenceIgnorence);
        PlayHitSound(result.HitPosition);
    }
    if (const Ref<WeaponManager> effects = WeaponManager::Instance(); effects && Tracer) {
        // A hero's round sets out from his body, behind and below the muzzle: the streak runs from the muzzle to
        // where the round stopped, not along the round's line for its own length, which at arm's length passed over
        // the head that the round struck, into the sky.
        const Vector3 toEnd = result.HitPosition - MuzzleOrSelf().Position();
        // A stop behind the muzzle gives a negative dot product. With the muzzle 1 m along the
        // shot and the stop at 0.4 m, it is -0.6 for a unit direction, so the tracer gets the
        // shot's own direction and length 0 instead of pointing backwards.
        const bool isEndAhead = Vector3::Dot(toEnd, direction) > 0.0f;
        effects->StartTraceSfx(MuzzleOrSelf(), Tracer, isEndAhead ? toEnd.Normalized() : direction,
                               isEndAhead ? toEnd.Length() : 0.0f);
    }
    // Both fields are written before AfterAttackEvent, so its listeners read this ray's values;
    // after a shotgun blast they hold the last ray's.
    LastHitDirectionVector = direction;
    LastHitPosition = result.HitPosition;
    AfterAttackEvent.Emit(this);
    OnShootAlarm(result.HitEntity);
}

void RangedWeapon::OnShootAlarm(Ref<HitEntity> victim) const {
    if (IsHeldByHero() && ShootAlarmRange > 0.0f) {
        EntityManager::Instance()->OverallAlarm(WeaponOwner(), victim, MuzzleOrSelf().Position(), ShootAlarmRange);
    }
}

void RangedWeapon::SpawnFireEffect() const {
    if (!GameMode::Instance || ShotSfx != ShotSFXType::Gun) {
        return;
    }
    const Transform& muzzle = MuzzleOrSelf();
    SpawnPool::Named(PoolKeys::FireEffect)
        .Spawn(GameMode::Instance->fireEffect->GetObject(), muzzle.Position(), muzzle.Rotation());
}

Vector3 RangedWeapon::ScatterVector() const {
    if (ScatterAngle == 0.0f) {
        return {};
    }
    const float share = Random::Value();
    // Squaring the random share crowds shots towards the centre: a share of 0.5 gives only 0.25 of
    // the largest radius. ScatterAngle merely switches scatter on; its size does not enter here.
    const float radius = share * share * maxScatterRadius * StatMultiplier(player, StatsList::ScatterBullets);
    const float angle = Random::Range(0.0f, 360.0f);
    const Transform& axes = Muzzle || !WeaponOwner() ? MuzzleOrSelf() : WeaponOwner()->GetTransform();
    return radius * (Math::Sin(angle) * axes.Up() + Math::Cos(angle) * axes.Right());
}

}  // namespace Game::Weapons
