// What getting in and out means for each kind of vehicle.

#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/bike/DrivableMotorcycle.h"
#include "game/vehicle/helicopter/DrivableHelicopter.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/parts/SimpleWheelController.h"

using namespace Engine;

namespace Game::Character {
namespace {

using Side = Vehicle::VehiclePointsContainer::Entry;

// Speeds in m/s from which leaving is a jump.
constexpr float DropFromSpeedCar = 15.0f;
constexpr float DropFromSpeedMoto = 7.0f;
constexpr float DropFromSpeedFastMoto = 20.0f;  ///< and from which that jump ends in a fall

constexpr float JumpOutFromMotoAnimationLenght = 0.2f;

// Heading and pitch stay; only the sideways lean is taken out.
void RemoveRoll(Transform& vehicle) {
    vehicle.SetEulerAngles(vehicle.EulerAngles().WithZ(0.0f));
}

void StandMotorcycleUp(Vehicle::DrivableVehicle& motorcycle) {
    constexpr float FallenUpness = 0.2f;
    Transform& body = motorcycle.GetTransform();
    // `Up().y` is 1 when upright and 0 when lying on its side, so 0.2 is a lean of about 78
    // degrees. A machine that far over is raised by one unit to have room to come upright.
    if (body.Up().y <= FallenUpness) {
        body.Move(Vector3::Up);
    }
    for (const auto& wheel : motorcycle.FindAllInChildren<Vehicle::SimpleWheelController>()) {
        wheel->ResetWheelCollider();
    }
    // The heading is kept, so only the roll about it can change, before the lock below holds it.
    body.SetForward(body.Forward());
    motorcycle.MainRigidbody()->SetLockedRotation(RotationLock::Z);
    motorcycle.Stop();
}

}  // namespace

void PlayerInteractionsManager::GetInOutCar(bool isIn) {
    if (isIn) {
        // He walks to the left door even if a driver sits inside; the slide afterwards goes to the
        // pulling point in that case.
        WalkToEntry(Side::Left);
        return;
    }
    const Ref<Vehicle::DrivableVehicle> car = LastDrivableVehicle;
    ResetCharacterHipsPlace();
    // Both conditions are needed: at 15 m/s with an exit animation he jumps and the car is not
    // stopped here, while at 14 m/s, or without the animation, it is stopped and he steps out.
    if (car->MainRigidbody()->Velocity().Length() >= DropFromSpeedCar && car->HasExitAnimation()) {
        Player()->JumpOutFromVehicle(true, JumpOutFromCarAnimationLenght, true, true, false, false, car);
        return;
    }
    // A car without a controller counts as a crash too, and then there is nothing to stop.
    const bool crash = !car->controller || !car->controller->EnabledToExit();
    if (car->controller) {
        car->controller->StopVehicle(true);
    }
    StepOut(crash);
}

void PlayerInteractionsManager::GetInOutMoto(bool isIn, bool isRagdoll) {
    const Ref<Vehicle::DrivableVehicle> motorcycle = LastDrivableVehicle;
    if (isIn) {
        // Stood up before the side is chosen, so that left and right are asked of an upright
        // machine.
        StandMotorcycleUp(*motorcycle);
        WalkToEntry(motorcycle->PointOnTheLeft(Player()->GetTransform().Position()) ? Side::Left : Side::Right);
        return;
    }
    const float speed = motorcycle->MainRigidbody()->Velocity().Length();
    ResetCharacterHipsPlace();
    Player()->ResetRotation();
    // At 5 m/s he steps off, at 12 he jumps, and at 25 the jump ends in a fall. A rider who is
    // thrown off never jumps, whatever the speed.
    if (speed >= DropFromSpeedMoto && !isRagdoll) {
        // The motorcycle is let go running, and would carry him along if he were still its child.
        Player()->GetTransform().SetParent(nullptr);
        Player()->JumpOutFromVehicle(true, JumpOutFromMotoAnimationLenght, speed >= DropFromSpeedFastMoto, true, false,
                                     false, motorcycle);
        motorcycle.As<Vehicle::DrivableMotorcycle>()->LetGoRunning();
    } else {
        motorcycle->StopVehicle();
        StepOut(isRagdoll);
    }
}

void PlayerInteractionsManager::GetInOutBike(bool isIn) {
    if (isIn) {
        RemoveRoll(LastDrivableVehicle->GetTransform());
        LastDrivableVehicle->MainRigidbody()->SetLockedRotation(RotationLock::Z);
        WalkToEntry(Side::Left);
    } else {
        ResetCharacterHipsPlace();
        // Comes after the hips are back, since it moves the skeleton as a whole.
        SwitchSkeletons(false, true);
        StepOut(false);
    }
}

void PlayerInteractionsManager::GetInOutTank(bool isIn) {
    // `InteractionWithVehicle` makes the same test, but only after the model has been hidden;
    // without this one a refusal would leave him on foot and invisible.
    if (isIn && !InteractionsAllowed()) {
        return;
    }
    Player()->rootModel->SetActive(!isIn);
    if (isIn) {
        // No walk to a door: he is seated straight from the button.
        InteractionWithVehicle();
    } else {
        ResetCharacterHipsPlace();
        StepOut(false);
    }
}

void PlayerInteractionsManager::GetInOutMech(bool isIn) {
    GetInOutTank(isIn);
}

void PlayerInteractionsManager::GetInOutHelicopter(bool isIn) {
    // Only called for `VehicleType::Copter`, so the cast is expected to succeed.
    const Ref<Vehicle::DrivableHelicopter> helicopter = LastDrivableVehicle.As<Vehicle::DrivableHelicopter>();
    if (isIn) {
        RemoveRoll(helicopter->GetTransform());
        WalkToEntry(Side::Left);
        return;
    }
    ResetCharacterHipsPlace();
    // On the ground he steps out; in the air he jumps, at any speed.
    if (helicopter->IsGrounded()) {
        StepOut(false);
    } else {
        Player()->JumpOutFromVehicle(true, Vehicle::DrivableHelicopter::JumpOutFromHelicopterAnimationLenght, false,
                                     false, true, true, helicopter);
    }
}

// Does not release the vehicle. The caller still has to go through `ReleaseVehicle`, which is why
// `LastDrivableVehicle` must stay set.
void PlayerInteractionsManager::StepOut(bool crash) {
    Player()->GetInOutVehicle(false, false, LastDrivableVehicle, crash);
    Player()->ResetRotation();
}

}  // namespace Game::Character
