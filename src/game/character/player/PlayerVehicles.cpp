/*
 * Brings the player up to a car, seats him and gets him out again. WalkToVehicle steers him along
 * a navigation path step by step and hands over to the interactions manager at the door or when
 * the wait runs out. GetInOutVehicle switches his walking parts off or on and picks an animated or
 * an instant way, with MoveToCarTimer telling it that a walk took too long. JumpOutRoutine is a
 * separate way out, spread over several frames, that can end as a ragdoll. ProceedDriverStatus
 * lends the car a pooled driver status.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/movement/Steering.h"
#include "game/character/movement/Upright.h"
#include "game/character/player/Player.h"
#include "game/character/player/TunnelGuard.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/combat/slots/WeaponController.h"
#include "game/core/pools/PoolManager.h"
#include "game/input/Controls.h"
#include "game/npc/status/DriverStatus.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/parts/VehicleSpecific.h"

using namespace Engine;

namespace Game::Character {

namespace {

/// Seconds of walking after which he is put into the seat from wherever he is.
constexpr float MoveToCarTimeout = 10.0f;

}  // namespace

using Vehicle::DrivableVehicle;

// Expects a call per frame, since the timer grows by Time::Delta. Each early return stops the walk
// first, but MoveToCarTimer keeps its value so that GetInOutVehicle can still see a timeout.
void Player::WalkToVehicle() {
    constexpr float BlocketMoveToCarSpeed = 7.0f;  // km/h
    constexpr float RangeToStop = 15.0f;
    constexpr float DistanceForDoor = 0.5f;  // squared
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    const Ref<DrivableVehicle> vehicle = interactions.LastDrivableVehicle;
    if (!vehicle || !vehicle->GetObject().IsActive()) {
        StopWalkingToVehicle();
        interactions.RemoveObstacles();
        return;
    }

    // A car that drives off keeps him walking; one that waits takes him in after a while from wherever he is.
    MoveToCarTimer += Time::Delta();
    // At 10 km/h the timer is held at zero; at 5 km/h it runs on towards the 10 seconds of
    // MoveToCarTimeout.
    if (vehicle->Speed() > BlocketMoveToCarSpeed) {
        MoveToCarTimer = 0.0f;
    } else if (MoveToCarTimer >= MoveToCarTimeout && interactions.IsAbleToInteractWithVehicle()) {
        StopWalkingToVehicle();
        interactions.InteractionWithVehicle();
        return;
    }
    const Vector3 position = GetTransform().Position();
    if (Vector3::Distance(position, vehicle->GetTransform().Position()) > RangeToStop) {
        StopWalkingToVehicle();  // and this last step still leads him on
    }
    // The stick itself, not the move that eases out behind it: F pressed as the player lets go of the stick must not
    // be undone by the ease's tail.
    const Vector2 stick{Game::Inputs::Controls::GetAxis("Horizontal"), Game::Inputs::Controls::GetAxis("Vertical")};
    if (stick != Vector2::Zero) {
        StopWalkingToVehicle();
        interactions.RemoveObstacles();
        return;
    }

    // The destination is set anew on each pass because the car may have moved since the last one.
    agent->SetEnabled(true);
    agent->SetDestination(CarToMove->Position());
    Vector3 exitOffset;
    // The limit applies to the squared distance, so 0.5 means about 0.71 m: at 0.7 m the square is
    // 0.49 and he is near enough. The door test comes last and runs only once the two cheaper
    // conditions hold.
    if ((CarToMove->Position() - position).LengthSquared() <= DistanceForDoor &&
        interactions.IsAbleToInteractWithVehicle() &&
        !vehicle->IsDoorBlockedOffset(BlockedLayerMask, GetTransform(), exitOffset, true)) {
        StopWalkingToVehicle();
        interactions.InteractionWithVehicle();
    }
    move = SteerAlongPath(*agent, velocityFilter);
}

// Leaves MoveToCarTimer and the obstacles alone; a caller that wants the obstacles gone removes
// them itself.
void Player::StopWalkingToVehicle() {
    MoveToCar = false;
    agent->SetEnabled(false);
}

// The vehicle must not be null in either direction. The event goes out last, when the chosen way
// in or out has already been started or completed.
void Player::GetInOutVehicle(bool isIn, bool force, Ref<DrivableVehicle> vehicle, bool crash) {
    animController->SetEnabled(!isIn);
    collider->SetEnabled(!isIn);
    tunnelGuard->SetEnabled(!isIn);
    CharacterSensor->GetObject().SetActive(!isIn);
    // A transformer stays non-kinematic even on the way in, as he turns into the car instead of
    // sitting in it.
    rigidbody->SetKinematic(isIn && !IsTransformer);

    if (isIn) {
        SetEnabled(false);
        weaponController->HideWeapon();
        // After a timeout he may be far from the door, where an entry clip would not fit, so he is
        // put in at once. The timer is cleared here because ending the walk does not do it.
        if (MoveToCarTimer >= MoveToCarTimeout || !vehicle->HasEnterAnimation()) {
            EnterToVehicleInstantly(vehicle);
            MoveToCarTimer = 0.0f;
        } else {
            PlayWayInOrOut(true, force, *vehicle, {});
        }
    } else {
        animController->MainAnimator->SetEnabled(true);
        const bool isAnimated = vehicle->HasExitAnimation() && !crash;
        // No exit clip will play, so there is nothing to wait for before the weapon comes back.
        if (!isAnimated) {
            ShowWeapon();
        }
        Vector3 exitOffset;
        // The door test stands first because it also supplies exitOffset. Behind !isAnimated it
        // would be skipped on a crash, and ForcedOutOfTheVehicle would get an offset that had
        // never been worked out.
        if (vehicle->IsDoorBlockedOffset(BlockedLayerMask, GetTransform(), exitOffset, false) || !isAnimated) {
            ForcedOutOfTheVehicle(exitOffset, vehicle);
        } else {
            PlayWayInOrOut(false, force, *vehicle, exitOffset);
        }
        vehicle->ResetDriver();
    }
    CheckReloadOnWakeUp();
    PlayerGetInOutVehicleEvent.Emit(isIn);
}

// The side is judged from where he stands plus the offset, so it has to be settled before
// SetPosition moves him to the exit point of that side. On the way in he is not moved here, and
// the clip starts from his own place.
void Player::PlayWayInOrOut(bool isIn, bool force, DrivableVehicle& vehicle, Vector3 exitOffset) {
    vehicle.AnimateGetInOut = true;
    const bool isLeft = vehicle.PointOnTheLeft(GetTransform().Position() + exitOffset);
    if (!isIn && !IsTransformer) {
        GetTransform().SetPosition(vehicle.GetExitPosition(isLeft));
    }
    animController->GetInOutVehicle(static_cast<int>(vehicle.GetVehicleType()), isIn, force, isLeft, false, false);
}

// Does without the entry clip: the animator is switched off and he is set at the first entry
// point. That placing comes before the hips are matched to the driver's, which then has the last
// word on his pose.
void Player::EnterToVehicleInstantly(Ref<DrivableVehicle> vehicle) {
    vehicle->AnimateGetInOut = false;
    animController->MainAnimator->SetEnabled(false);
    if (!IsTransformer) {
        GetTransform().SetPosition(vehicle->VehiclePoints.EnterFromPositions[0]->Position());
        GetTransform().SetLocalRotation(Quaternion::Identity);
    }
    // Such a vehicle poses the player itself, so the trigger and the skeleton matching are left
    // out.
    if (vehicle->IsControlsPlayerAnimations()) {
        return;
    }

    // A robot that has become the car has no seat.
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    animController->SetGetInTrigger(vehicle);
    if (!IsTransformer) {
        interactions.MoveCharacterToSitPosition(interactions.CharacterHips(), interactions.DriverHips(), 1.0f);
        interactions.TweakingSkeleton(interactions.CharacterHips(), interactions.DriverHips(), 1.0f);
    }
}

// Takes the offset from the car's position in world axes. He is detached first so that the car no
// longer carries him, and the exit's start and end are called back to back because no clip is
// started here.
void Player::ForcedOutOfTheVehicle(Vector3 offset, Ref<DrivableVehicle> vehicle) {
    GetTransform().SetParent(nullptr);
    animController->MainAnimator->Rebind();
    vehicle->AnimateGetInOut = false;
    GetTransform().SetPosition(vehicle->GetTransform().Position() + offset);
    animController->ExitAnimStart();
    animController->ExitAnimEnd();
}

// On the way in the vehicle must not be null; on the way out it is not used.
void Player::ProceedDriverStatus(Ref<DrivableVehicle> vehicle, bool isGettingIn, float delayedActivateTime) {
    const Ref<PoolManager> pools = PoolManager::Instance();
    if (!isGettingIn) {
        // Nothing is cleared here: the callback registered below does that when the status goes
        // back to the pool.
        if (initiatedDriverStatusGO) {
            pools->ReturnToPool(initiatedDriverStatusGO);
        }
        return;
    }

    const Ref<Enemy::DriverStatus> status = pools->GetFromPool<Enemy::DriverStatus>(DriverStatusPrefab);
    InitiatedDriverStatus = status;
    initiatedDriverStatusGO = status->GetObject();
    // The callback holds its own status and vehicle, so it disconnects the car that this status
    // was connected to, whichever car is current by then.
    pools->AddBeforeReturnEvent(status, this, [this, status, vehicle](auto&&) {
        status->DamageEvent.DisconnectAll(vehicle.Get());
        initiatedDriverStatusGO = nullptr;
    });

    Transform& seat = status->GetTransform();
    seat.SetParent(vehicle->GetTransform());
    seat.SetLocalPosition(vehicle->VehicleSpecificPrefab->PlayerDriverStatusPosition);
    seat.SetLocalEulerAngles(vehicle->VehicleSpecificPrefab->PlayerDriverStatusRotation);
    status->DamageEvent.Connect(vehicle.Get(), &DrivableVehicle::OnDriverStatusDamageEvent);
    status->Init(GetObject(), vehicle->DriverIsVulnerable());
    vehicle->CurrentDriver = status;

    if (delayedActivateTime > 0.0f) {
        status->GetObject().SetActive(false);
        // The member is read again when the delay ends. If the status has gone back to the pool
        // meanwhile, it is null and nothing is switched on.
        CallLater(delayedActivateTime, [this] {
            if (initiatedDriverStatusGO) {
                initiatedDriverStatusGO->SetActive(true);
            }
        });
    }
}

// A transformer is turned away before anything changes, the driver's reset included. The vehicle
// may be null, and its driver is reset right away, not when the jump is over.
void Player::JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll,
                                bool /*lookOnVehicleFirst*/, bool jumpInAir, bool revertYRotateOnFinish,
                                Ref<DrivableVehicle> vehicle) {
    if (IsTransformer) {
        return;
    }

    // Dying at the wheel asks for a second jump while the first is under way.
    jumpOut.Stop();
    jumpOut = StartRoutine(JumpOutRoutine(
        {canWakeUp, animationTimeLength, isReplaceOnRagdoll, jumpInAir, revertYRotateOnFinish}, vehicle));
    if (vehicle) {
        vehicle->ResetDriver();
    }
}

// Both parameters are taken by value, so they live on in the coroutine across its waits. Dead is
// read afresh after each wait, since he can die during the jump.
Routine Player::JumpOutRoutine(JumpOut jump, Ref<DrivableVehicle> vehicle) {
    constexpr float ThrowOfHips = 3.0f;  // the rest of the body hangs on them
    constexpr Vector3 Lift{0.0f, 0.2f, 0.0f};
    const Ref<Cameras::CameraManager> cameras = Cameras::CameraManager::Instance();
    // The type comes from the last drivable vehicle, which must exist, because the vehicle passed
    // in may be null.
    const auto type = PlayerInteractionsManager::Instance()->LastDrivableVehicle->GetVehicleType();
    animController->tweakStart = false;
    animController->SetEnabled(true);
    animController->MainAnimator->SetEnabled(true);
    animController->ExitAnimStart();
    animController->GetInOutVehicle(static_cast<int>(type), false, false, true, true, jump.IsInAir);

    // The jump has a length of its own.
    animController->CancelCall(&AnimationController::ExitAnimEnd);
    co_await NextPhysicsStep();

    if (vehicle && vehicle->VehiclePoints.JumpOutPosition && !Dead) {
        GetTransform().SetPosition(vehicle->VehiclePoints.JumpOutPosition->Position());
    }
    cameras->SetCameraTarget(GetTransform());
    co_await Seconds(jump.Seconds);

    // Only now, with the jump's time over, does he leave his parent and get back his physics,
    // sensor and tunnel guard. The ExitAnimEnd cancelled above is made up for here.
    GetTransform().SetParent(nullptr);
    rigidbody->SetKinematic(false);
    CharacterSensor->GetObject().SetActive(true);
    tunnelGuard->SetEnabled(true);
    animController->ExitAnimStart();
    animController->ExitAnimEnd();
    if (jump.EndsAsRagdoll) {
        const Vector3 speed = vehicle ? vehicle->MainRigidbody()->Velocity() : Vector3::Zero;
        ReplaceOnRagdoll(jump.CanWakeUp && !Dead, false);
        // ReplaceOnRagdoll must have run, as the hips belong to the ragdoll. As a velocity change
        // the push ignores mass: a car at 10 m/s gives them 30 m/s along its way and 0.2 m/s
        // upwards.
        GetRagdollHips()->Find<RigidBody>()->AddForce(speed * ThrowOfHips + Lift, ForceMode::VelocityChange);
    }
    // He is turned before the camera, which copies his new forward direction.
    if (jump.TurnsRound) {
        FaceUpright(GetTransform(), -GetTransform().Forward());
        cam->SetForward(GetTransform().Forward());
    }
}

// Plays a car entry without needing a vehicle: forced, from the left side and with both jump flags
// off.
void Player::GetIn() {
    animController->GetInOutVehicle(static_cast<int>(Vehicle::VehicleType::Car), true, true, true, false, false);
}

// An inactive player is not moved. Otherwise the offset waits for the end of the frame, so that it
// is added to wherever the frame's other movement has left him.
void Player::ApplyOffset(Vector3 offset) {
    if (GetObject().IsActive()) {
        StartRoutine(MoveAtEndOfFrame(offset));
    }
}

Routine Player::MoveAtEndOfFrame(Vector3 offset) {
    co_await EndOfFrame();
    GetTransform().Move(offset);
}

}  // namespace Game::Character
