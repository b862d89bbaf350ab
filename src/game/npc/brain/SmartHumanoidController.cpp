/*
 * Runs a fighting person in two rhythms. In physics steps a timer calls SlowUpdate, which picks a
 * target and leaves its decision in shared fields: attackEnemy, moveToDestination, moveSpeed,
 * currentActionState and the agent's path. OnFrame carries the latest decision out, first through
 * UpdateAttack and then through ProceedMove. Init has to come before either, and DeInit takes its
 * work back so that one brain can serve several people in turn. Ranges to targets are kept squared
 * while weapon distances are in metres, so one of them is converted wherever the two meet.
 */
#include "game/npc/brain/SmartHumanoidController.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/PlayerManager.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/managers/GameManager.h"
#include "game/core/sectors/SectorManager.h"
#include "game/factions/FactionsManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/brain/SmartHumanoidAnimationController.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/npc/weapons/SmartHumanoidWeaponController.h"
#include "game/pickups/PickUpManager.h"

using namespace Engine;

namespace Game::Enemy {

using Weapons::WeaponArchetype;

namespace {

constexpr float CloseInDistance = 2.0f;  ///< metres inside his range at which he stands still
constexpr float FleeBelowHealth = 0.3f;

// A static inside a function is built at the first call, so the list is ready whatever the order
// in which other static objects start up.
List<Ref<SmartHumanoidController>>& BrainsInCharge() {
    static List<Ref<SmartHumanoidController>> brains;
    return brains;
}

}  // namespace

REGISTER_CLASS(SmartHumanoidController);

void SmartHumanoidController::Describe(TypeBuilder<SmartHumanoidController>& type) {
    type.Inherits<BaseControllerNPC>();
    type.Field("DebugLog", &SmartHumanoidController::DebugLog);
    type.Field("WalkSpeed", &SmartHumanoidController::WalkSpeed);
    type.Field("RunSpeed", &SmartHumanoidController::RunSpeed);
    type.Field("SprintDurationTime", &SmartHumanoidController::SprintDurationTime);
    type.Field("RangeAttackDistance", &SmartHumanoidController::RangeAttackDistance);
    type.Field("MeleeWeaponDistance", &SmartHumanoidController::MeleeWeaponDistance);
    type.Field("MeleeAttackDistance", &SmartHumanoidController::MeleeAttackDistance);
    type.Field("IsManiac", &SmartHumanoidController::IsManiac);
    type.Field("VehiclesAsTargets", &SmartHumanoidController::VehiclesAsTargets);
    type.Field("AnimationController", &SmartHumanoidController::AnimationController);
    type.Field("WeaponController", &SmartHumanoidController::WeaponController);
    type.Field("AutoAimTrigger", &SmartHumanoidController::AutoAimTrigger);
    type.Field("NavMeshAgent", &SmartHumanoidController::NavMeshAgent);
    type.State("NPCActionType", &SmartHumanoidController::NPCActionType);
    type.State("personalTargets", &SmartHumanoidController::personalTargets);
    type.State("targetInSightSensor", &SmartHumanoidController::targetInSightSensor);
    type.State("currentActionState", &SmartHumanoidController::currentActionState);
    type.State("enemyTarget", &SmartHumanoidController::enemyTarget);
    type.State("rangeToNearestTarget", &SmartHumanoidController::rangeToNearestTarget);
    type.State("attackEnemy", &SmartHumanoidController::attackEnemy);
    type.State("moveToDestination", &SmartHumanoidController::moveToDestination);
    type.State("moveSpeed", &SmartHumanoidController::moveSpeed);
    type.Method("AddPersonalTarget", &SmartHumanoidController::AddPersonalTarget);
    type.Method("InitBackToDummyLogic", &SmartHumanoidController::InitBackToDummyLogic);
}

// Kept because RunAwayFromTarget can clear IsManiac, and DeInit restores it from this copy for the
// next person.
void SmartHumanoidController::OnCreate() {
    isManiacByTemplate = IsManiac;
}

// Where he stops closing in: 15 - 2 = 13 metres at the default gun range, 3.4 - 2 = 1.4 metres for
// a blow. UpdateEnemyState squares the result, so attackDistance has to stay above CloseInDistance
// for the comparison to hold.
float SmartHumanoidController::FollowDistance() const {
    return attackDistance - CloseInDistance;
}

const List<Ref<SmartHumanoidController>>& SmartHumanoidController::InCharge() {
    return BrainsInCharge();
}

void SmartHumanoidController::Init(Ref<BaseNPC> npc) {
    constexpr float GazeDistance = 10.0f;
    BaseControllerNPC::Init(npc);
    // A brain that was destroyed in charge never got to `DeInit`.
    BrainsInCharge().RemoveIf([](const Ref<SmartHumanoidController>& brain) { return !brain; });
    BrainsInCharge().AddUnique(this);
    NPCActionType = npc->SpecificNpcLinks->SmartActionType;
    SprintDurationTime = npc->SpecificNpcLinks->SmartSprintTime;
    currentStatus = npc->StatusNpc;
    currentStatus->OnHitEvent.Connect(this, &SmartHumanoidController::AddPersonalTarget);
    currentStatus->DiedEvent.Connect(this, &SmartHumanoidController::DropGunOnDeath);
    if (Factions::FactionsManager::HasInstance()) {
        const Ref<Factions::FactionsManager> factions = Factions::FactionsManager::Instance();
        if (factions->SharesPoliceStanding(currentStatus->Faction)) {
            factions->PoliceGaveUpEvent.Connect(this, &SmartHumanoidController::GiveUpTheHero);
        }
    }
    rootTransform = npc->GetTransform();
    // Until he has had a target he looks ahead, not at that of the brain's last user.
    enemyTargetPosition = rootTransform->Position() + rootTransform->Forward() * GazeDistance;
    slowUpdateProc = {[this] { SlowUpdate(); }, SlowUpdatePeriod};

    AnimationController->Init(*npc);
    WeaponController->Init(*npc);
    attackDistance = MeleeAttackDistance;
    // With several guns the last one in the list sets the range; with none the former value stays.
    for (const Ref<Weapons::Weapon>& weapon : WeaponController->Weapons) {
        if (weapon->Archetype == WeaponArchetype::Ranged) {
            RangeAttackDistance = weapon.As<Weapons::RangedWeapon>()->RangedFireDistanceNPC;
        }
    }
    AutoAimTrigger->SetEnabled(true);
    NavMeshAgent->SetEnabled(true);
}

void SmartHumanoidController::DeInit() {
    BrainsInCharge().Remove(this);
    // This also removes the ResetSearchTimer that InitBackToDummyLogic may have connected to the
    // same event. It has to happen while currentStatus is still set.
    currentStatus->OnHitEvent.DisconnectAll(this);
    currentStatus->DiedEvent.DisconnectAll(this);
    if (Factions::FactionsManager::HasInstance()) {
        Factions::FactionsManager::Instance()->PoliceGaveUpEvent.DisconnectAll(this);
    }
    currentStatus = nullptr;
    rootTransform = nullptr;

    personalTargets.clear();
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    enemyTarget = nullptr;
    IsManiac = isManiacByTemplate;

    currentActionState = ActionState::None;
    attackEnemy = false;
    moveToDestination = false;
    changeOnDummy = false;
    BackToTargetSearching = 0.0f;
    SearchingStartTime = 0.0f;
    previousAim = false;
    smoothAim = false;
    stashedMoveVector = Vector3::Zero;
    evadeTimer = 0.0f;
    path = {};

    AnimationController->DeInit();
    WeaponController->DeInit();
    AutoAimTrigger->SetEnabled(false);
    NavMeshAgent->SetEnabled(false);
    BaseControllerNPC::DeInit();
}

// changeOnDummy doubles as the guard against connecting twice. From here on each hit restarts the
// wait before the search, as does each decision that finds a target.
void SmartHumanoidController::InitBackToDummyLogic() {
    if (IsInited() && !changeOnDummy) {
        currentStatus->OnHitEvent.Connect(this, &SmartHumanoidController::ResetSearchTimer);
        changeOnDummy = true;
        ResetSearchTimer();
    }
}

void SmartHumanoidController::OnPhysicsStep() {
    if (IsInited()) {
        slowUpdateProc.ProceedOnFixedUpdate();
    }
}

// A person who is being pulled out of a vehicle neither attacks nor moves, though his decisions go
// on in OnPhysicsStep. UpdateAttack changes currentAttackState in place, so it has to run before
// ProceedMove, which hands that state to the animation.
void SmartHumanoidController::OnFrame() {
    if (!IsInited() || AnimationController->CantMove()) {
        return;
    }
    currentAttackState = WeaponController->UpdateAttackState(attackEnemy);
    UpdateAttack(currentAttackState);
    ProceedMove();
}

// Decisions.

void SmartHumanoidController::SlowUpdate() {
    enemyTarget = FindNearesEnemyTarget(rangeToNearestTarget);
    // Both orders are withdrawn before each decision; the branch taken below has to give them anew
    // or they lapse.
    attackEnemy = false;
    moveToDestination = false;
    if (!enemyTarget) {
        UpdateWithoutTarget();
        return;
    }
    ResetSearchTimer();
    if (WantsToFlee()) {
        RunAwayFromTarget(enemyTarget);
    } else {
        UpdateEnemyState(rangeToNearestTarget);
    }
}

// Asked afresh at each decision, so a neutral person whose health recovers turns to fight again.
// With a maximum of 100 he flees at 30 or less.
bool SmartHumanoidController::WantsToFlee() const {
    const Character::CharacterStat& health = *currentStatus->Health;
    return NPCActionType == ActionType::Coward ||
           (NPCActionType == ActionType::Neutral && health.Current <= FleeBelowHealth * health.Max);
}

void SmartHumanoidController::UpdateWithoutTarget() {
    // The wait loses one physics step per decision, not per step: with a step of 0.02 seconds, 0.5
    // lasts about 25 decisions, or some 12 seconds. Without changeOnDummy it runs out and no
    // search follows.
    if (changeOnDummy && BackToTargetSearching <= 0.0f) {
        SearchForTarget();
    } else if (BackToTargetSearching > 0.0f) {
        BackToTargetSearching -= Time::PhysicsStep;
    }
    if (currentActionState == ActionState::Enemy) {
        UpdateEnemyLostState();
    } else {
        currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::UpdateEnemyState(float squaredRange) {
    const Vector3 targetPosition = enemyTarget->GetTransform().Position();
    // Over a place without ground the projection is the target's own point, so the height comes
    // out as 0 and the target does not count as flying.
    enemyTargetPosition = ProjectionOnGround(targetPosition);
    const float squaredHeight = (targetPosition - enemyTargetPosition).LengthSquared();
    const bool isFlying = squaredHeight >= FlyingCheckHigh;
    if (WeaponController->CurrentArchetype() == WeaponArchetype::Ranged) {
        attackDistance = RangeAttackDistance * (isFlying ? AirAttackDistanceCounter : 1.0f);
    }
    // He runs to the spot below a flier only if the height alone is within reach. With a gun range
    // of 15 doubled to 30, a target 20 metres up is followed (400 <= 900) and one 40 metres up is
    // not.
    if (CalculatePathToPoint(enemyTargetPosition) && (!isFlying || squaredHeight <= attackDistance * attackDistance)) {
        SetNavMeshPath(path);
    }
    // Comes before the test of reach, because a change of weapon also changes attackDistance.
    SwitchOnComfortWeapon(std::sqrt(RangeToTarget(*enemyTarget)));

    const bool canReach = attackDistance * attackDistance > squaredRange && TargetInSightLine(enemyTarget);
    if (canReach) {
        // When the point he steers for is within a metre of the path's end, no corner is left
        // between him and a target on the ground. A flier is exempt, since the path ends below it
        // and not at it.
        const Vector3 detour = NavMeshAgent->SteeringTarget() - NavMeshAgent->Destination();
        attackEnemy = isFlying || detour.LengthSquared() < TargetCornersError;
        // Cancels the move that SetNavMeshPath has just ordered. At a range of 12 metres with a 15
        // metre gun, 169 > 144 and he stands; at 14 metres, 169 < 196 and he keeps closing in
        // while he attacks.
        if (attackEnemy && FollowDistance() * FollowDistance() > squaredRange) {
            moveToDestination = false;
        }
    }
    CurrentControlledNpc->TryTalk(canReach ? TalkingObject::PhraseType::Attack : TalkingObject::PhraseType::Alarm);
    currentActionState = ActionState::Enemy;
}

// Runs on to where the target was last seen, since enemyTargetPosition is not updated without a
// target. The Enemy state lasts until he is within a metre of it.
void SmartHumanoidController::UpdateEnemyLostState() {
    constexpr float ArrivedWithinSquared = 1.0f;
    if (RangeToPoint(enemyTargetPosition) > ArrivedWithinSquared) {
        moveToDestination = true;
        moveSpeed = RunSpeed;
    } else {
        currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::RunAwayFromTarget(Target entity) {
    // The start time is taken only on entering the state, so the sprint is not renewed at each
    // decision. With the defaults he flees at 2.5 for two seconds and at 1 after that.
    if (currentActionState != ActionState::RunOut) {
        startRunTime = Time::Now();
        CurrentControlledNpc->TryTalk(TalkingObject::PhraseType::RunOut);
    }
    // Outside the active sector the flight ends: the target is dropped, and moveToDestination
    // stays false as SlowUpdate left it.
    if (!SectorManager::Instance()->IsInActiveSector(rootTransform->Position())) {
        RemoveTarget(entity, false);
        IsManiac = false;
        moveSpeed = WalkSpeed;
        return;
    }
    const bool isSprinting = Time::Now() < startRunTime + SprintDurationTime;
    previousAim = false;
    moveToDestination = true;
    moveSpeed = RunSpeed * (isSprinting ? RunOutSpeedCounter : 1.0f);
    currentActionState = ActionState::RunOut;
}

void SmartHumanoidController::SearchForTarget() {
    // The start time is set once per search, with 0 meaning none. Until the three seconds are
    // over, each decision sends him to a random point at most a metre away along either axis.
    if (SearchingStartTime == 0.0f) {
        SearchingStartTime = Time::Now();
    }
    if (Time::Now() >= SearchingStartTime + BackToDummyTime) {
        SearchingStartTime = 0.0f;
        CurrentControlledNpc->ChangeController(CurrentControlledNpc->QuietControllerType);
        return;
    }
    const Vector3 offset{Random::Range(-1.0f, 1.0f), 0.0f, Random::Range(-1.0f, 1.0f)};
    if (CalculatePathToPoint(rootTransform->Position() + offset)) {
        SetNavMeshPath(path);
    }
}

/// The point itself when there is no ground below it.
Vector3 SmartHumanoidController::ProjectionOnGround(Vector3 point) {
    // Enough to start above the ground under a car on its springs, or a body that has sunk in a little.
    constexpr float Lift = 0.25f;
    // The function is static and has no controller of its own to ask, so the layers come from the
    // player's settings.
    const LayerMask ground =
        Character::PlayerManager::Instance()->DefaulAnimationController()->advancedSettings.GroundLayerMask;
    const std::optional<RayHit> hit =
        Physics::Raycast({point + Vector3::Up * Lift, Vector3::Down}, Math::Infinity, {ground, Triggers::Ignore});
    return hit ? hit->Point : point;
}

bool SmartHumanoidController::CalculatePathToPoint(Vector3 point) {
    path = NavMeshAgent->CalculatePath(point);
    return static_cast<bool>(path);
}

// Expects a path that CalculatePathToPoint has accepted. Calculating alone changes only the path
// member; he moves by it once it is set here.
void SmartHumanoidController::SetNavMeshPath(const NavigationPath& newPath) {
    NavMeshAgent->SetPath(newPath);
    moveToDestination = true;
    moveSpeed = RunSpeed;
}

// Weapons.

void SmartHumanoidController::SwitchOnComfortWeapon(float distance) {
    const WeaponArchetype current = WeaponController->CurrentArchetype();
    // With the defaults he draws a gun at 8 metres and strikes at 1.5. At exactly 2 metres, or
    // from 15 on, he keeps what he holds, so he does not swap at the limit itself.
    if (distance > MeleeWeaponDistance && distance < RangeAttackDistance && current != WeaponArchetype::Ranged) {
        ChangeWeaponType(WeaponArchetype::Ranged);
    } else if (distance < MeleeWeaponDistance && current != WeaponArchetype::Melee) {
        ChangeWeaponType(WeaponArchetype::Melee);
    }
}

void SmartHumanoidController::ChangeWeaponType(WeaponArchetype archetype) {
    if (!WeaponController->ActivateWeaponByType(archetype)) {
        return;
    }
    if (archetype == WeaponArchetype::Ranged) {
        attackDistance = RangeAttackDistance;
    } else {
        attackDistance = MeleeAttackDistance;
        // Without this the next UpdateAttack would take the change of weapon for the end of an aim
        // and hold the aim for AimDelay.
        previousAim = false;
    }
}

void SmartHumanoidController::UpdateAttack(Character::AttackState& state) {
    // When the aim ends it is held a little longer: one lost at second 10 lasts until second 12,
    // which bridges short gaps between shots.
    if (!state.Aim && previousAim) {
        lastAimTime = Time::Now();
        smoothAim = true;
    }
    // Has to store the aim before the hold is added to it. Otherwise the held aim would count as a
    // real one in the next frame and renew itself for ever.
    previousAim = state.Aim;
    smoothAim = smoothAim && Time::Now() < lastAimTime + AimDelay;
    state.Aim = state.Aim || smoothAim;

    if (state.RangedAttackState == Character::RangedAttackState::ShootInFriendly) {
        strafeTimer = StrafeTime;
    }
    if (!WeaponController->CheckCurrentWeaponAmmoExist()) {
        ChangeWeaponType(WeaponArchetype::Melee);
    }
    if (state.CanAttack) {
        WeaponController->Attack(enemyTarget);
    }
}

void SmartHumanoidController::DropGunOnDeath() {
    // Somebody who listened before may have taken the brain away.
    if (!IsInited()) {
        return;
    }
    PickUps::PickUpManager& pickups = *PickUps::PickUpManager::Instance();
    // One step to his left, so that the pickup does not lie inside the body. What is left is
    // energy or ammunition, not the weapon itself.
    const Vector3 point = rootTransform->Position() - rootTransform->Right();
    if (Managers::GameManager::Instance()->IsTransformersGame) {
        if (currentStatus->isTransformer) {
            pickups.GenerateEnergyOnPoint(point);
        }
    } else if (WeaponController->CurrentArchetype() == WeaponArchetype::Ranged) {
        pickups.GenerateBulletsOnPoint(point, WeaponController->CurrentWeapon()->AmmoType);
    }
}

}  // namespace Game::Enemy
