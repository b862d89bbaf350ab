/*
 * Sets up the hero's controller, brings him back to plain standing and answers his body's
 * contacts. `Initialization` has to come first: it finds the body, capsule, animator and player
 * that the rest uses without searching again, and connects the animator's signals to
 * `ApplyRootMotion` and `ApplyLook`. The contact callbacks then write state for the special moves:
 * `collisionNormal` in flight and `target` on the rope. `Reset` ends such moves and runs a step
 * through `Move`, while `StandFacing` poses him without one.
 */
#include "game/character/movement/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ik/IkGoals.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/character/WeaponKinds.h"
#include "game/character/movement/HeroParameters.h"
#include "game/character/movement/Upright.h"
#include "game/character/player/Player.h"
#include "game/character/powers/Rope.h"
#include "game/character/sensors/ClimbingSensors.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "game/combat/slots/WeaponController.h"
#include "game/core/keys/Keys.h"

using namespace Engine;

namespace Game::Character {

namespace {

// The mask is built on the first call and kept. Both the beginning and the end of a contact ask
// here, so an obstacle that set the normal is recognised again when it lets go.
bool IsObstacleToFlight(const Collider& collider) {
    static const LayerMask obstacles = LayerMask::Of({LayerKeys::Building, LayerKeys::SimpleStaticObject});
    return obstacles.Contains(collider.GetObject().Layer());
}

}  // namespace

REGISTER_CLASS(AnimationController);

// `Field` takes the settings and references, `State` what changes during play, and `Method` what
// is offered by name. Private members can be listed because this is a member of the class itself.
void AnimationController::Describe(TypeBuilder<AnimationController>& type) {
    type.Field("jumpPower", &AnimationController::jumpPower);
    type.Field("airSpeed", &AnimationController::airSpeed);
    type.Field("airControl", &AnimationController::airControl);
    type.Field("gravityMultiplier", &AnimationController::gravityMultiplier);
    type.Field("useGravityMults", &AnimationController::useGravityMults);
    type.Field("jumpGravityMultiplier", &AnimationController::jumpGravityMultiplier);
    type.Field("fallGravityMultiplier", &AnimationController::fallGravityMultiplier);
    type.Field("jumpToFallSpeed", &AnimationController::jumpToFallSpeed);
    type.Field("MaxFallSpeed", &AnimationController::MaxFallSpeed);
    type.Field("moveToSprintMultiplier", &AnimationController::moveToSprintMultiplier);
    type.Field("moveSpeedMultiplier", &AnimationController::moveSpeedMultiplier);
    type.Field("animSpeedMultiplier", &AnimationController::animSpeedMultiplier);
    type.Field("useSuperheroLandings", &AnimationController::useSuperheroLandings);
    type.Field("advancedSettings", &AnimationController::advancedSettings);

    type.Field("EnableClimbOverObstacles", &AnimationController::EnableClimbOverObstacles);
    type.Field("EnableClimbWalls", &AnimationController::EnableClimbWalls);
    type.Field("ObstaclesLayerMask", &AnimationController::ObstaclesLayerMask);
    type.Field("ClimbingSpeed", &AnimationController::ClimbingSpeed);
    type.Field("ClimbingForwardSpeed", &AnimationController::ClimbingForwardSpeed);
    type.Field("JumpOffTheWallForce", &AnimationController::JumpOffTheWallForce);
    type.Field("climbDotParameter", &AnimationController::climbDotParameter);
    type.Field("fallToGlideSpeed", &AnimationController::fallToGlideSpeed);
    type.Field("maxGlideAngle", &AnimationController::maxGlideAngle);
    type.Field("fistsAttackSpeedMultipler", &AnimationController::fistsAttackSpeedMultipler);
    type.Field("MinHeightForGlide", &AnimationController::MinHeightForGlide);
    type.Field("superheroAirSpeed", &AnimationController::superheroAirSpeed);
    type.Field("superheroFastAirSpeed", &AnimationController::superheroFastAirSpeed);

    type.Field("UseSuperFly", &AnimationController::UseSuperFly);
    type.Field("FlyInputs", &AnimationController::FlyInputs);
    type.Field("FlyInputsCD", &AnimationController::FlyInputsCD);
    type.Field("MaxAngleNearTheGround", &AnimationController::MaxAngleNearTheGround);
    type.Field("SuperFlyDefaultSpeed", &AnimationController::SuperFlyDefaultSpeed);
    type.Field("SuperFlyDefaultSprintSpeed", &AnimationController::SuperFlyDefaultSprintSpeed);
    type.Field("FlyRotationLerpMult", &AnimationController::FlyRotationLerpMult);
    type.Field("KeepFlyingAfterRagdoll", &AnimationController::KeepFlyingAfterRagdoll);
    type.Field("RDExpInvulOnFly", &AnimationController::RDExpInvulOnFly);
    type.Field("RDCollInvulOnFly", &AnimationController::RDCollInvulOnFly);
    type.Field("UseRopeWhileFlying", &AnimationController::UseRopeWhileFlying);
    type.Field("MaxHigh", &AnimationController::MaxHigh);
    type.Field("OverHighDamagePerTic", &AnimationController::OverHighDamagePerTic);

    type.Field("useRope", &AnimationController::useRope);
    type.Field("rope", &AnimationController::rope);
    type.Field("ShootRopeButtons", &AnimationController::ShootRopeButtons);
    type.Field("SprintButton", &AnimationController::SprintButton);
    type.Field("WallsLayerMask", &AnimationController::WallsLayerMask);
    type.Field("DoNotShootThroughThisLayerMask", &AnimationController::DoNotShootThroughThisLayerMask);
    type.Field("DragLayerMask", &AnimationController::DragLayerMask);
    type.Field("maxRopeXZDistance", &AnimationController::maxRopeXZDistance);
    type.Field("ropeStartForce", &AnimationController::ropeStartForce);
    type.Field("ropeForce", &AnimationController::ropeForce);
    type.Field("flyStartDelay", &AnimationController::flyStartDelay);
    type.Field("dragDelay", &AnimationController::dragDelay);
    type.Field("ropeExpandTime", &AnimationController::ropeExpandTime);
    type.Field("ropeStraighteningTime", &AnimationController::ropeStraighteningTime);
    type.Field("dragVerticalSpeedComponent", &AnimationController::dragVerticalSpeedComponent);
    type.Field("targetOffset", &AnimationController::targetOffset);
    type.Field("cooldownTime", &AnimationController::cooldownTime);
    type.Field("StaminaCost", &AnimationController::StaminaCost);

    type.Field("SmashPrefab", &AnimationController::SmashPrefab);
    type.Field("SmashOffset", &AnimationController::SmashOffset);
    type.Field("CharacterModel", &AnimationController::CharacterModel);
    type.Field("SurfaceSensor", &AnimationController::SurfaceSensor);
    type.Field("MainAnimator", &AnimationController::MainAnimator);
    type.Field("lookTarget", &AnimationController::lookTarget);
    type.Field("JumpEvent", &AnimationController::JumpEvent);
    type.Field("DebugLog", &AnimationController::DebugLog);

    type.State("AnimOnGround", &AnimationController::AnimOnGround);
    type.State("IsSuperFlying", &AnimationController::IsSuperFlying);
    type.State("tweakStart", &AnimationController::tweakStart);
    type.State("animState", &AnimationController::animState);
    type.State("forwardAmount", &AnimationController::forwardAmount);
    type.State("strafeAmount", &AnimationController::strafeAmount);
    type.State("isAiming", &AnimationController::isAiming);
    type.State("isGetinOutState", &AnimationController::isGetinOutState);
    type.State("hasWall", &AnimationController::hasWall);
    type.State("heldOverTheTop", &AnimationController::heldOverTheTop);
    type.State("gliding", &AnimationController::gliding);
    type.State("flyNearWalls", &AnimationController::flyNearWalls);
    type.State("ropeState", &AnimationController::ropeState);
    type.State("ropeIsActive", &AnimationController::ropeIsActive);

    type.Method("ClimbStart", &AnimationController::ClimbStart);
    type.Method("ClimbEnd", &AnimationController::ClimbEnd);
    type.Method("Smash", &AnimationController::Smash);
    type.Method("StartTweak", &AnimationController::StartTweak);
    type.Method("RopeFlyReshoot", &AnimationController::RopeFlyReshoot);
    type.Method("ExitAnimEnd", &AnimationController::ExitAnimEnd);
    type.Method("Reset", &AnimationController::Reset);
}

// The order matters: `ComponentInitialize` finds the `player` that `UpdatePlayerStats`, called at
// the end of `SetUpAnimator`, reads. The camera manager and its view camera must exist by now.
void AnimationController::Initialization() {
    ComponentInitialize();
    SetUpAnimator();
    cameraTransform = Cameras::CameraManager::Instance()->ViewCamera->GetTransform();
}

void AnimationController::ComponentInitialize() {
    // Has to be read before the next line fills `rbody`, since an empty `rbody` is what marks the
    // first call.
    const bool isFirstTime = !rbody;
    rbody = Find<RigidBody>();
    capsule = Find<CapsuleCollider>();
    coll = Find<Collider>();
    SimpleObjectsLH = Layers::Index(LayerKeys::SimpleStaticObject);
    ComplexObjectsLH = Layers::Index(LayerKeys::Building);
    SmallDynamicLH = Layers::Index("SmallDynamic");
    weaponController = Find<Weapons::WeaponController>();
    player = FindInParents<Player>();
    isPlayer = player != nullptr;
    climbingSensors = FindInChildren<ClimbingSensors>();
    // One that is already set wins over the search. The member hides the class of the same name
    // here, hence the qualified name below.
    if (!SurfaceSensor) {
        SurfaceSensor = FindInChildren<Character::SurfaceSensor>();
    }
    SetAnimator(MainAnimator ? MainAnimator : FindInChildren<Animator>());
    if (!capsule) {
        Log::Error(" collider cannot be cast to CapsuleCollider");
        return;
    }

    // A hero who comes back into play may have left it crouching or flying.
    if (isFirstTime) {
        defaultDrag = rbody->Drag();
        originalHeight = capsule->Height();
    }
    // Half the original height puts the lower end of an upright capsule of that height at the
    // object's origin: a height of 1.8 gives a centre at 0.9, so it reaches from 0 to 1.8.
    capsule->SetCenter(Vector3::Up * (originalHeight / 2.0f));
}

// Replaces the animator that `ComponentInitialize` chose with the one on this very object.
// `InicializeWithoutDestroyChildAnimator` skips this method, and with it the update of the stats.
void AnimationController::SetUpAnimator() {
    SetAnimator(Find<Animator>());

    // A model that brings an animator of its own would fight this one for the bones.
    const List<Ref<Animator>> animators = FindAllInChildren<Animator>();
    // A hips bone marks an animator that poses a human body. Any other child animator is left
    // alone, and the comparison keeps the hero's own from matching.
    const auto drivesBones = [this](Ref<Animator> other) {
        return other != MainAnimator && other->Bone(HumanBone::Hips);
    };
    if (const Ref<Animator>* rival = animators.FindIf(drivesBones)) {
        Destroy(Ref<Component>(*rival));
        MainAnimator->Rebind();
    }
    UpdatePlayerStats();
}

// Moves both callbacks from the old animator to the new one. Without the disconnection the old one
// would go on driving this body, and passing the same animator again would connect each handler
// twice. Null leaves him without an animator or callbacks.
void AnimationController::SetAnimator(Ref<Animator> newAnimator) {
    if (MainAnimator) {
        MainAnimator->RootMotionReady.DisconnectAll(this);
        MainAnimator->IkPass.DisconnectAll(this);
    }
    MainAnimator = newAnimator;
    if (MainAnimator) {
        MainAnimator->RootMotionReady.Connect(this, &AnimationController::ApplyRootMotion);
        MainAnimator->IkPass.Connect(this, &AnimationController::ApplyLook);
    }
}

// Works the flight speeds out afresh from the defaults, so repeated calls do not compound the
// multiplier. With defaults of 10 and 30 and a multiplier of 1.5 he flies at 15, strafes and backs
// at 7.5 and sprints at 45.
void AnimationController::UpdatePlayerStats() {
    if (!player) {
        return;
    }
    meleeWeaponAttackSpeedMultipler = player->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    const float flightMultiplier = player->stats.GetPlayerStat(StatsList::SuperFlySpeedMult);
    SuperFlySpeed = SuperFlyDefaultSpeed * flightMultiplier;
    SuperFlyStrafeSpeed = SuperFlySpeed / 2.0f;
    SuperFlyBackwardsSpeed = SuperFlySpeed / 2.0f;
    SuperFlySprintSpeed = SuperFlyDefaultSprintSpeed * flightMultiplier;
}

// A vault, a rope flight and super flight are ended first, then the leftovers of the last step are
// cleared. `Move` comes last, so that it works from the cleared values.
void AnimationController::Reset() {
    // Neither a vault nor a rope flight may outlive the animation that would have ended it.
    if (startClimbEvent) {
        ClimbEnd();
    }
    if (ropeIsActive) {
        EndRopeStage();
    }
    if (IsSuperFlying) {
        // Cleared before the signal goes out, so that a listener who asks already finds him out of
        // flight.
        IsSuperFlying = false;
        ReleaseFlightInvulnerability();
        StopSuperFlyEvent.Emit();
    }

    input.AttackState.Aim = false;
    input.crouch = false;
    input.jump = false;
    input.die = false;
    input.shootRope = false;
    AnimOnGround = true;
    animState = defAnimState;
    SetHasWall(false);
    forwardAmount = 0.0f;
    turnAmount = 0.0f;
    strafeAmount = 0.0f;
    velocity = {};
    prevFallVelocity = {};
    SurfaceSensor->SetAboveGround(true);
    Move(input);
}

// The door exit is ended first, because `isGetinOutState` would otherwise make the test below turn
// him away. `player` must be set, as it is asked about swimming.
void AnimationController::StandFacing(Vector3 point) {
    StepOutAtOnce();
    // A vehicle carries him as its child, his body held still by it.
    const bool isInVehicle = isGetinOutState || GetTransform().Parent() || rbody->IsKinematic();
    const bool isOnFoot = animState == AnimState::Move || animState == AnimState::MoveAim;
    if (!isOnFoot || !AnimOnGround || IsSuperFlying || ropeIsActive || player->IsSwiming || isInVehicle ||
        !GetObject().IsActive()) {
        return;
    }
    FaceUpright(GetTransform(), point - GetTransform().Position());
    // Only the vertical speed survives, so he stops but can still settle onto the ground: (3, -2,
    // 4) becomes (0, -2, 0).
    rbody->SetVelocity(Vector3::Up * rbody->Velocity().y);
    rbody->SetAngularVelocity({});
    forwardAmount = 0.0f;
    turnAmount = 0.0f;
    strafeAmount = 0.0f;
    // Back in the first state of his graph, standing, posed at once. That state holds no gun, and the game may stand
    // still meanwhile, so the carry is taken up at once: else the gun would hang from one hand for all of the talk.
    const int gun = MainAnimator->GetInt(HeroParameters::RangedWeaponType);
    // The weapon type is read before this and written back afterwards, because rebinding does not
    // keep the animator's parameters.
    MainAnimator->Rebind();
    if (gun != static_cast<int>(Weapons::RangedWeaponType::None)) {
        constexpr int GunsLayer = 1;
        MainAnimator->SetInt(HeroParameters::RangedWeaponType, gun);
        MainAnimator->PlayNow("Hold", GunsLayer);
    }
}

// Goes back to the drag noted at the first set-up; until then the noted value is 0.
void AnimationController::ResetDrag() {
    rbody->SetDrag(defaultDrag);
}

// A capsule that is already upright is left alone, so a centre set for another pose is not
// overwritten.
void AnimationController::SetCapsuleToVertical() {
    if (capsule && capsule->Axis() != CapsuleAxis::Y) {
        capsule->SetAxis(CapsuleAxis::Y);
        capsule->SetCenter(Vector3::Up);
    }
}

// Lays the capsule along his forward axis and lowers its centre to match. Height and radius stay
// as they are, and the capsule must exist.
void AnimationController::SetCapsuleToHorizontal() {
    constexpr Vector3 LyingCenter{0.0f, 0.55f, 0.0f};
    capsule->SetAxis(CapsuleAxis::Z);
    capsule->SetCenter(LyingCenter);
}

// Takes the pair in the order in which `SpeedMults` returns it, so a saved pair can be handed
// straight back.
void AnimationController::SetSpeedMults(Vector2 multipliers) {
    moveSpeedMultiplier = multipliers.x;
    animSpeedMultiplier = multipliers.y;
}

// The rope and a wall rule shooting out whatever else holds. Otherwise flight, swimming or firm
// ground is enough, so an ordinary jump or fall forbids it.
bool AnimationController::CanShootInCurrentState() const {
    return !ropeIsActive && !IsWallClimbing() && (IsSuperFlying || player->IsSwiming || AnimOnGround);
}

bool AnimationController::NeedSpeedCheckInCurrentState() const {
    return !IsSuperFlying && !useSuperheroLandings && !useRope && AnimOnGround && isGetinOutState;
}

// Super flight alone does not waive the check: while `RDCollInvulOnFly` is false, collisions still
// count in the air. The rope and gliding waive it outright.
bool AnimationController::NeedCollisionCheckInCurrentState() const {
    return !ropeIsActive && !gliding && !(IsSuperFlying && RDCollInvulOnFly);
}

void AnimationController::OnPhysicsStep() {
    ++FUCounts;
    if (UseSuperFly) {
        AutoResetFlyButtons();
    }
}

void AnimationController::OnContactBegin(const Contact& contact) {
    if (IsSuperFlying && IsObstacleToFlight(*contact.Other)) {
        // The direction of the push stands in for the surface's normal. There is one field for all
        // obstacles, so a newer contact overwrites an older one.
        collisionNormal = contact.Impulse.Normalized();
    }
    if (ropeState == RopeShootState::Flying && WallsLayerMask.Contains(contact.Other->GetObject().Layer())) {
        // The point that the rope was shot at gives way to the place really touched, which may be
        // on another surface.
        target.Point = contact.Point();
        target.Normal = contact.Normal();
        // With `climbDotParameter` at 0.5, a wall's normal of (1, 0, 0) finishes the flight, while
        // a flat roof's (0, 1, 0) cancels it.
        if (IsClimbAngle(target.Normal)) {
            RopeFlyFinish();
        } else {
            RopeFlyCancel();
        }
    }
}

// Runs for as long as the touch lasts, so he keeps turning with a wall whose face changes under
// him. No layer is tested here.
void AnimationController::OnContactStay(const Contact& contact) {
    if (IsWallClimbing()) {
        FaceWall(contact);
    }
}

void AnimationController::OnContactEnd(const Contact& contact) {
    // `Other` is checked for null before its layer is read, and `IsSuperFlying` comes first, so
    // contacts that end outside flight leave the normal as it is.
    if (IsSuperFlying && contact.Other && IsObstacleToFlight(*contact.Other)) {
        collisionNormal = {};
    }
}

}  // namespace Game::Character
