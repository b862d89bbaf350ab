#include "game/npc/brain/SmartHumanoidAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ik/IkGoals.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FrictionMaterial.h"
#include "engine/physics/Gravity.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/movement/BodyRoom.h"
#include "game/character/player/Player.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/blasts/Explosion.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/BaseNPC.h"

using namespace Engine;

namespace Game::Enemy {

namespace {

namespace Parameter {
const AnimatorName Forward = "Forward";
const AnimatorName Turn = "Turn";
const AnimatorName OnGround = "OnGround";
const AnimatorName Strafe = "Strafe";
const AnimatorName StrafeDir = "StrafeDir";
const AnimatorName IsMoving = "IsMoving";
const AnimatorName DoMelee = "DoMelee";
const AnimatorName DoSmash = "DoSmash";
const AnimatorName Melee = "Melee";
const AnimatorName MeleeWeaponType = "MeleeWeaponType";
const AnimatorName RangedWeaponType = "RangedWeaponType";
const AnimatorName RangedWeaponShoot = "RangedWeaponShoot";
const AnimatorName RangedWeaponRecharge = "RangedWeaponRecharge";
const AnimatorName ForceGet = "ForceGet";
const AnimatorName StartInCar = "StartInCar";
const AnimatorName DeadInCar = "DeadInCar";
const AnimatorName VehicleType = "VehicleType";
}  // namespace Parameter

constexpr const char* RobotTag = "Robot";

}  // namespace

REGISTER_CLASS(SmartHumanoidAnimationController);

void SmartHumanoidAnimationController::Describe(TypeBuilder<SmartHumanoidAnimationController>& type) {
    using Self = SmartHumanoidAnimationController;
    type.Field("DebugLog", &Self::DebugLog);
    type.Field("AutoTurnThresholdAngle", &Self::AutoTurnThresholdAngle);
    type.Field("AutoTurnSpeed", &Self::AutoTurnSpeed);
    type.Field("StationaryTurnSpeed", &Self::StationaryTurnSpeed);
    type.Field("MovingTurnSpeed", &Self::MovingTurnSpeed);
    type.Field("MoveSpeedMultiplier", &Self::MoveSpeedMultiplier);
    type.Field("GroundLayerMask", &Self::GroundLayerMask);
    type.Field("GroundStickyEffect", &Self::GroundStickyEffect);
    type.Field("ZeroFrictionMaterial", &Self::ZeroFrictionMaterial);
    type.Field("HighFrictionMaterial", &Self::HighFrictionMaterial);
    type.Field("GravityMultiplier", &Self::GravityMultiplier);
    type.Field("LookAtWeights", &Self::LookAtWeights);
    type.Field("OnFallImpactCallback", &Self::OnFallImpactCallback);
    type.Field("SmashPrefab", &Self::SmashPrefab);
    type.State("LookTarget", &Self::LookTarget);
    type.State("onGround", &Self::onGround);
    type.State("forwardAmount", &Self::forwardAmount);
}

void SmartHumanoidAnimationController::Init(BaseNPC& npc) {
    controlledAnimator = npc.NPCAnimator;
    rbody = npc.NPCRigidbody;
    mainCollider = npc.RootModel->Find<Collider>();
    quietMaterial = mainCollider->Material();
    rootTransform = npc.GetTransform();
    input = {.LookPos = rootTransform->Position() + rootTransform->Forward() + Vector3::Up};
    onGround = true;
    controlledAnimator->RootMotionReady.Connect(this, &SmartHumanoidAnimationController::ApplyRootMotion);
    controlledAnimator->IkPass.Connect(this, &SmartHumanoidAnimationController::Look);
}

void SmartHumanoidAnimationController::DeInit() {
    controlledAnimator->RootMotionReady.DisconnectAll(this);
    controlledAnimator->IkPass.DisconnectAll(this);
    controlledAnimator->ApplyRootMotion = true;
    rbody->SetUsesGravity(true);
    mainCollider->SetMaterial(quietMaterial);
    controlledAnimator = nullptr;
    rbody = nullptr;
    mainCollider = nullptr;
    rootTransform = nullptr;
}

bool SmartHumanoidAnimationController::CantMove() const {
    return controlledAnimator->GetBool(Parameter::ForceGet);
}

void SmartHumanoidAnimationController::StartInCar(int vehicleType, bool forceGet, bool deadInCar) {
    controlledAnimator->SetInt(Parameter::VehicleType, vehicleType);
    controlledAnimator->SetBool(Parameter::ForceGet, forceGet);
    controlledAnimator->SetBool(Parameter::DeadInCar, deadInCar);
    controlledAnimator->SetTrigger(Parameter::StartInCar);
}

void SmartHumanoidAnimationController::Move(const Input& request) {
    if (!controlledAnimator) {
        return;
    }
    input = request;
    velocity = rbody->Velocity();
    ConvertMoveInput();
    Turn();
    GroundCheck();
    SetFriction();
    HandleVelocity();
    UpdateAnimator();
    ShowAttack();
    rbody->SetVelocity(velocity);
}

void SmartHumanoidAnimationController::ConvertMoveInput() {
    const Vector3 localMove = rootTransform->InverseTransformDirection(input.CamMove);
    // The angle of a zero vector would be a half turn whenever its z is a negative zero.
    turnAmount = IsStandingStill() ? 0.0f : std::atan2(localMove.x, localMove.z);
    forwardAmount = localMove.z;
    if (input.AttackState.Aim) {
        forwardAmount = input.InputMove.y;
        strafeAmount = input.InputMove.x;
    }
}

void SmartHumanoidAnimationController::Turn() {
    constexpr float StandingBelow = 0.01f;
    constexpr float TurnPerDegree = 0.001f;
    if (std::abs(forwardAmount) < StandingBelow) {
        const Vector3 look = rootTransform->InverseTransformDirection(input.LookPos - rootTransform->Position());
        const float lookAngle = std::atan2(look.x, look.z) * Math::RadiansToDegrees;
        if (std::abs(lookAngle) > AutoTurnThresholdAngle) {
            turnAmount += lookAngle * AutoTurnSpeed * TurnPerDegree;
        }
    }
    if (turnAmount != 0.0f) {
        const float turnSpeed = Math::Lerp(StationaryTurnSpeed, MovingTurnSpeed, forwardAmount);
        rootTransform->Rotate({0.0f, turnAmount * turnSpeed * Time::Delta(), 0.0f});
    }
}

void SmartHumanoidAnimationController::GroundCheck() {
    constexpr float RayLift = 0.1f;
    constexpr float RayLength = 0.5f;
    if (velocity.y >= MaxCheckGroundVerticalVelocity / 2.0f) {
        return;
    }
    const Ray down{rootTransform->Position() + Vector3::Up * RayLift, Vector3::Down};
    const std::optional<RayHit> ground = Physics::Raycast(down, RayLength, {GroundLayerMask, Triggers::Ignore});
    const bool wasOnGround = std::exchange(onGround, ground.has_value());
    rbody->SetUsesGravity(!onGround);
    if (onGround && velocity.y <= 0.0f) {
        StickToGround(ground->Point);
    }
    if (onGround && !wasOnGround) {
        OnFallImpactCallback.Emit(std::abs(velocity.y));
    }
}

void SmartHumanoidAnimationController::StickToGround(Vector3 groundPoint) {
    constexpr float LedgeReach = 0.4f;
    constexpr float Touching = 0.01f;
    const Vector3 position = rootTransform->Position();
    if (std::abs(position.y - groundPoint.y) < Touching ||
        Physics::Raycast({position, rootTransform->Forward()}, LedgeReach, {GroundLayerMask, Triggers::Ignore})) {
        return;
    }
    rootTransform->SetPositionAndRotation(
        Vector3::MoveTowards(position, groundPoint, Time::Delta() * GroundStickyEffect),
        Quaternion::Euler(0.0f, rootTransform->EulerAngles().y, 0.0f));
}

void SmartHumanoidAnimationController::SetFriction() {
    const Ref<FrictionMaterial> material = onGround && IsStandingStill() ? HighFrictionMaterial : ZeroFrictionMaterial;
    if (material != mainCollider->Material()) {
        mainCollider->SetMaterial(material);
    }
}

void SmartHumanoidAnimationController::HandleVelocity() {
    if (onGround) {
        velocity = IsStandingStill() ? Vector3::Zero : velocity.WithY(0.0f);
        return;
    }
    velocity = Vector3::Lerp(velocity, (input.CamMove * AirSpeed).WithY(velocity.y), AirControl * Time::Delta());
    rbody->SetUsesGravity(true);
    // As a change of velocity, so that the fall does not depend on how many frames there are to a step.
    velocity += Physics::Gravity * (GravityMultiplier - 1.0f) * Time::Delta();
}

void SmartHumanoidAnimationController::UpdateAnimator() {
    constexpr float DampSeconds = 0.1f;
    constexpr float MovingFrom = 0.1f;
    Animator& animator = *controlledAnimator;
    animator.ApplyRootMotion = onGround;
    animator.Speed = AnimSpeedMultiplier;
    animator.SetBool(Parameter::Strafe, input.AttackState.Aim);
    animator.SetFloat(Parameter::StrafeDir, strafeAmount);
    animator.SetFloat(Parameter::Forward, forwardAmount, DampSeconds, Time::Delta());
    animator.SetBool(Parameter::IsMoving, std::abs(strafeAmount) >= MovingFrom || std::abs(forwardAmount) > MovingFrom);
    if (!input.AttackState.Aim) {
        animator.SetFloat(Parameter::Turn, turnAmount, DampSeconds, Time::Delta());
    }
    animator.SetBool(Parameter::OnGround, onGround);
}

void SmartHumanoidAnimationController::ShowAttack() {
    using Character::RangedAttackState;
    Animator& animator = *controlledAnimator;
    const Character::AttackState& attack = input.AttackState;
    const bool isMelee = attack.MeleeAttackState != Character::MeleeAttackState::None;
    const bool isSmash = isMelee && SmashPrefab && rootTransform->GetObject().HasTag(RobotTag) && !HasRobotInFront();
    animator.SetBool(Parameter::DoMelee, isMelee);
    animator.SetBool(Parameter::DoSmash, isSmash);
    if (!isMelee) {
        animator.SetInt(Parameter::RangedWeaponType, static_cast<int>(attack.RangedWeaponType));
        animator.SetBool(Parameter::RangedWeaponShoot, attack.RangedAttackState == RangedAttackState::Shoot);
        animator.SetBool(Parameter::RangedWeaponRecharge, attack.RangedAttackState == RangedAttackState::Recharge);
    } else if (!isSmash) {
        animator.SetInt(Parameter::Melee, static_cast<int>(attack.MeleeAttackState));
        animator.SetInt(Parameter::MeleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
    }
}

bool SmartHumanoidAnimationController::HasRobotInFront() const {
    constexpr float ChestHeight = 3.0f;
    constexpr float Reach = 5.0f;
    const Ray ahead{rootTransform->Position() + Vector3::Up * ChestHeight, rootTransform->Forward()};
    const std::optional<RayHit> hit =
        Physics::Raycast(ahead, Reach, Weapons::TargetManager::Instance()->ShootingLayerMask);
    return hit && (hit->GetObject().HasTag("Player") || hit->GetObject().HasTag(RobotTag));
}

void SmartHumanoidAnimationController::Smash(Ref<Character::HitEntity> initiator,
                                             const List<Ref<SceneObject>>& ignoredObjects) {
    if (SmashPrefab) {
        const Vector3 point = rootTransform->Position() + rootTransform->Forward();
        PoolManager::Instance()->GetFromPool<Effects::Explosion>(SmashPrefab, point)->Init(initiator, ignoredObjects);
    }
}

void SmartHumanoidAnimationController::ApplyRootMotion() {
    if (rbody->IsKinematic()) {
        return;
    }
    if (const Quaternion rotation = controlledAnimator->RootRotation(); rotation != rootTransform->Rotation()) {
        rootTransform->SetRotation(rotation);
    }
    if (onGround && Time::Delta() > 0.0f) {
        rbody->SetVelocity(KeepRoom((controlledAnimator->Velocity() * MoveSpeedMultiplier).WithY(0.0f)));
    }
}

/// A fighter keeps a body's room from everybody on his feet round him: what his stride would carry him on into another
/// is taken off it, and one who stands nearer than that steps back, so that in a crowd round the hero two bodies never
/// stand inside each other, and those who come later find their own place in the ring. The room between two fighters
/// is half of each one's breadth, so that a robot, broad in its plates and arms, keeps further from another robot and
/// from a man beside it than two men keep. From the hero he keeps the room that their pictures take, a guard, a weapon
/// and a cape across, so that one who comes to his feet beside him, or whom he backs into, steps out of him to where he
/// would have stopped to trade blows: still within his fists. A robot, whose broad body stops him further off, stands
/// its ground when the hero walks into it, to take his blows.
Vector3 SmartHumanoidAnimationController::KeepRoom(Vector3 stride) const {
    constexpr float StepBackPerMetre = 2.5f;  // metres a second for each metre nearer than that
    const bool isRobot = rootTransform->GetObject().HasTag(RobotTag);
    const float ownHalfRoom = HalfRoomOf(*mainCollider, isRobot);
    const float reach = std::max(HeroRoomWithAGun, 2.0f * ownHalfRoom);
    for (const Character::Neighbour& other : Character::PeopleOnTheirFeetNear(*rbody, reach)) {
        const Ref<Character::Player> hero = other.Body->Find<Character::Player>();
        if (hero && isRobot) {
            continue;
        }
        const float room = hero ? RoomFromTheHero(*hero)
                                : ownHalfRoom + HalfRoomOf(*other.Collider, other.Body->GetObject().HasTag(RobotTag));
        if (other.Apart < room) {
            stride =
                Character::WithoutStrideInto(stride, other.Away) + other.Away * (room - other.Apart) * StepBackPerMetre;
        }
    }
    return stride;
}

/// Half the room between two people's middles, for a body of this size: a man's is half of two bodies' breadth and
/// air; a robot's plates and arms reach further out from its middle than a man's shoulders do at its size.
float SmartHumanoidAnimationController::HalfRoomOf(const Collider& body, bool isRobot) {
    constexpr float ManHalfRoom = 0.4f;  // metres: two men stand 0.8 m apart, middle to middle
    constexpr float RobotBuild = 1.25f;  // how much broader a robot is than a man scaled to its height
    return ManHalfRoom * body.GetTransform().WorldScale().x * (isRobot ? RobotBuild : 1.0f);
}

/// The hero's picture reaches further with a gun held out before him, his arm and the barrel a step beyond his fists,
/// than with his fists or a blade, which he holds at his side between his blows.
float SmartHumanoidAnimationController::RoomFromTheHero(Character::Player& hero) {
    const Ref<Weapons::WeaponController> weapons = hero.WeaponController();
    const Ref<Weapons::Weapon> weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    return weapon && weapon->Archetype == Weapons::WeaponArchetype::Ranged ? HeroRoomWithAGun : HeroRoom;
}

void SmartHumanoidAnimationController::Look(IkGoals& goals) const {
    // The brain is switched off while he climbs out of a vehicle.
    if (IsRunning()) {
        const auto [weight, body, head, eyes, clamp] = LookAtWeights;
        goals.LookAt = {weight, body, head, eyes, clamp};
        goals.LookAtPosition = LookTarget ? LookTarget->Position() : input.LookPos;
    }
}

}  // namespace Game::Enemy
