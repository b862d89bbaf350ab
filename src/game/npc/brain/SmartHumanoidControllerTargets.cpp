/*
 * Keeps the lists of those an NPC may fight, and picks the one he turns on next. Targets come in
 * through AddPersonalTarget and AddTarget, which refuse friends, and rest in three lists that
 * TargetsOf selects by kind. FindNearesEnemyTarget goes through the lists in order of rank;
 * FindNearestOf cleans each as it searches, swaps the hero for whatever has taken his place and
 * drops the dead. The other methods measure squared ranges, test the line of sight and let the
 * hero go.
 */
#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/factions/FactionsManager.h"
#include "game/npc/brain/SmartHumanoidAnimationController.h"
#include "game/npc/brain/SmartHumanoidController.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/npc/status/DriverStatus.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/damage/VehicleStatus.h"

using namespace Engine;

namespace Game::Enemy {

using Character::HitEntity;
using Factions::FactionsManager;
using Factions::Relations;

namespace {

/// The crew of an armoured vehicle is fought through the vehicle.
Ref<HitEntity> WhatCanBeHitOf(Ref<HitEntity> target) {
    const Ref<DriverStatus> driver = target.As<DriverStatus>();
    const Ref<Vehicle::DrivableVehicle> vehicle =
        driver && driver->InArmoredVehicle() ? driver->FindInParents<Vehicle::DrivableVehicle>() : nullptr;
    return vehicle ? Ref<HitEntity>(vehicle->GetVehicleStatus()) : target;
}

}  // namespace

bool SmartHumanoidController::IsFriend(const HitEntity& entity) const {
    return FactionsManager::Instance()->GetRelations(currentStatus->Faction, entity.Faction) == Relations::Friendly;
}

// The entity is also offered to the in-sight list. RemoveTarget leaves the personal list alone, so
// losing sight of him does not end the quarrel.
void SmartHumanoidController::AddPersonalTarget(Target entity) {
    if (IsInited() && entity && !IsFriend(*entity)) {
        personalTargets.AddUnique(entity);
        AddTarget(entity, false);
    }
}

void SmartHumanoidController::AddTarget(Target entity, bool toSecondary) {
    // Whatever lies under the NPC's own root is part of himself, and must not become his target.
    if (IsInited() && entity && !IsFriend(*entity) && !entity->GetTransform().IsInside(rootTransform)) {
        TargetsOf(toSecondary ? TargetKind::Secondary : TargetKind::InSight).AddUnique(entity);
    }
}

void SmartHumanoidController::RemoveTarget(Target entity, bool keepPlayer) {
    if (!IsInited() || (keepPlayer && entity.Is<Character::Player>())) {
        return;
    }
    // While in RunOut he keeps whom he had in sight, and only the secondary list is trimmed.
    if (currentActionState != ActionState::RunOut) {
        targetInSightSensor.Remove(entity);
    }
    secondaryTargetInSightSensor.Remove(entity);
}

void SmartHumanoidController::ForgetTarget(Target entity) {
    personalTargets.Remove(entity);
    targetInSightSensor.Remove(entity);
    secondaryTargetInSightSensor.Remove(entity);
}

List<SmartHumanoidController::Target>& SmartHumanoidController::TargetsOf(TargetKind kind) {
    if (kind == TargetKind::Personal) {
        return personalTargets;
    }
    return kind == TargetKind::InSight ? targetInSightSensor : secondaryTargetInSightSensor;
}

bool SmartHumanoidController::WouldAttack(Target entity, TargetKind kind) const {
    if (entity == currentStatus) {
        return false;
    }
    // Whoever is on the personal list need only be no friend, and so may be neutral; one merely
    // seen must be hostile. A neutral passer-by is thus let alone in the in-sight list but fought
    // from the personal one. IsManiac applies the looser rule to all lists.
    if (kind == TargetKind::Personal || IsManiac) {
        return !IsFriend(*entity);
    }
    return FactionsManager::Instance()->GetRelations(currentStatus->Faction, entity->Faction) == Relations::Hostile;
}

SmartHumanoidController::Target SmartHumanoidController::FindNearesEnemyTarget(float& squaredRange) {
    squaredRange = Math::Infinity;
    for (const TargetKind kind : {TargetKind::Personal, TargetKind::InSight, TargetKind::Secondary}) {
        // The first list with an attackable target wins, whatever the distances: a personal target
        // 50 m off, range 2500, is taken before a hostile in sight at 5 m, range 25. A fruitless
        // search leaves the range at infinity for the next list.
        if (const Target nearest = FindNearestOf(kind, squaredRange)) {
            return WhatCanBeHitOf(nearest);
        }
    }
    return nullptr;
}

SmartHumanoidController::Target SmartHumanoidController::FindNearestOf(TargetKind kind, float& squaredRange) {
    // Null entries go first, as WouldAttack dereferences the entity.
    TargetsOf(kind).RemoveIf([](const Target& entity) { return !entity; });
    Target nearest;
    // A copy is walked, because ReplaceAbsentTarget and ForgetTarget change the lists meanwhile.
    for (Target candidate : TargetsOf(kind).Copy()) {
        if (!WouldAttack(candidate, kind)) {
            continue;
        }
        if (!candidate->IsRunning()) {
            candidate = ReplaceAbsentTarget(candidate, kind);
        }
        if (!candidate || candidate->Dead) {
            ForgetTarget(candidate);
        } else if (const float range = RangeToTarget(*candidate); range < squaredRange) {
            squaredRange = range;
            nearest = candidate;
        }
    }
    return nearest;
}

/// The hero is hunted in whatever stands for him now. Anybody else who is gone is forgotten: he may be in a pool,
/// which lies at the world's origin. Only he who hurt or alarmed the NPC is followed from his fallen body to his feet.
SmartHumanoidController::Target SmartHumanoidController::ReplaceAbsentTarget(Target entity, TargetKind kind) {
    const Character::PlayerManager& players = *Character::PlayerManager::Instance();
    const bool isHero = entity.Is<Character::Player>();
    const bool stoodForHero = StandsForHero(entity, kind);
    // The hero himself stays listed while he is getting in or out.
    if (!isHero || !players.IsGettingInOrOut()) {
        ForgetTarget(entity);
    }
    const Target successor = stoodForHero ? players.PlayerAsTarget() : nullptr;
    if (kind == TargetKind::Personal) {
        AddPersonalTarget(successor);
    } else {
        AddTarget(successor, kind == TargetKind::Secondary);
    }
    return successor;
}

/// He himself, his seat at the wheel, or, for whoever he hurt or alarmed, his fallen body.
bool SmartHumanoidController::StandsForHero(const Target& entity, TargetKind kind) {
    const Ref<DriverStatus> driver = entity.As<DriverStatus>();
    const Ref<RagdollStatus> ragdoll = kind == TargetKind::Personal ? entity.As<RagdollStatus>() : nullptr;
    return entity.Is<Character::Player>() || (driver && driver->IsPlayer()) ||
           (ragdoll && ragdoll->wakeUper->OriginHitEntity() == Character::PlayerManager::Instance()->Player);
}

/// An officer lets the hero go once his wanted stars are gone, and calms down as after any lost target.
void SmartHumanoidController::GiveUpTheHero() {
    for (const TargetKind kind : {TargetKind::Personal, TargetKind::InSight, TargetKind::Secondary}) {
        // Asking as for a personal target makes his fallen body count in each of the lists.
        TargetsOf(kind).RemoveIf(
            [](const Target& entity) { return entity && StandsForHero(entity, TargetKind::Personal); });
    }
    if (enemyTarget && StandsForHero(enemyTarget, TargetKind::Personal)) {
        enemyTarget = nullptr;
        attackEnemy = false;
    }
}

float SmartHumanoidController::RangeToPoint(Vector3 point) const {
    // Squared, so it may be compared with squared ranges alone: an offset of (3, 0, 4) gives 25
    // for 5 m.
    return (point - rootTransform->Position()).LengthSquared();
}

float SmartHumanoidController::RangeToTarget(const HitEntity& entity) const {
    // A collider is measured to the nearest point of its bounds, so that a long vehicle counts
    // from its near side and not from its middle.
    return RangeToPoint(entity.MainCollider ? entity.MainCollider->WorldBounds().ClosestPoint(rootTransform->Position())
                                            : entity.GetTransform().Position());
}

bool SmartHumanoidController::TargetInSightLine(Target entity) const {
    static const LayerMask vehicles = LayerMask::Of({"BigDynamic"});
    static const LayerMask ragdolls = LayerMask::Of({"SmallDynamic"});

    LayerMask blockers = AnimationController->GroundLayerMask;
    // The target's own layer must not block the view, or the line would end on the target's own
    // collider. The whole layer is dropped, so another vehicle in between does not hide a vehicle
    // or a driver either.
    if (entity.Is<Vehicle::VehicleStatus>() || entity.Is<DriverStatus>()) {
        blockers = blockers & ~vehicles;
    } else if (entity.Is<RagdollDamageReciever>()) {
        blockers = blockers & ~ragdolls;
    }
    return !Physics::Linecast(currentStatus->AimPoint(), entity->AimPoint(), {blockers, Triggers::Ignore});
}

}  // namespace Game::Enemy
