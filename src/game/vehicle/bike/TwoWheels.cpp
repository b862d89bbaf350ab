/*
 * Holds what a ridden two-wheeler needs: preparing the body, finding the wheels, braking them and
 * throwing the player off. TakeOver comes first, as the other methods use both wheels without
 * checking them. ThrowPlayerOff works on the vehicle alone and needs no TwoWheels.
 */
#include "game/vehicle/bike/TwoWheels.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/character/player/Player.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/parts/SteeringWheels.h"

using namespace Engine;

namespace Game::Vehicle {

TwoWheels TwoWheels::TakeOver(DrivableVehicle& vehicle) {
    constexpr float BikeMass = 500.0f;
    constexpr float MaxAngularSpeed = 2.0f;
    RigidBody& body = *vehicle.MainRigidbody();
    body.SetLockedRotation(RotationLock::Z);
    body.SetMass(BikeMass);
    body.SetMaxAngularSpeed(MaxAngularSpeed);

    // The first steered wheel is the front one, so the vehicle must have a SteeringWheels part
    // with at least one wheel in it.
    TwoWheels wheels{.Front = vehicle.FindInChildren<SteeringWheels>()->Wheels.front()};
    for (const Ref<WheelCollider>& wheel : vehicle.FindAllInChildren<WheelCollider>()) {
        // Any other wheel becomes the rear one, and with more than two the last one found would
        // win.
        if (wheel != wheels.Front) {
            wheels.Rear = wheel;
        }
    }
    return wheels;
}

bool TwoWheels::IsAnyGrounded() const {
    return Front->IsGrounded() || Rear->IsGrounded();
}

bool TwoWheels::ApplyBrakes(float throttle, bool isReversing, float brake) const {
    constexpr float IdleThrottle = 0.05f;
    constexpr float CoastingShare = 1.0f / 25.0f;
    constexpr float FrontShare = 1.0f / 5.0f;
    // With a brake of 2500 an idle throttle drags each wheel with 100. Full braking puts 2500 on
    // the rear and 500 on the front, which keeps the machine from pitching over its front wheel.
    // Driving or reversing releases both.
    if (std::abs(throttle) <= IdleThrottle) {
        Front->SetBrakeTorque(brake * CoastingShare);
        Rear->SetBrakeTorque(brake * CoastingShare);
        return false;
    }
    const bool isBraking = throttle < 0.0f && !isReversing;
    const float torque = isBraking ? -throttle * brake : 0.0f;
    Front->SetBrakeTorque(torque * FrontShare);
    Rear->SetBrakeTorque(torque);
    return isBraking;
}

void TwoWheels::Park(float brake) const {
    Rear->SetMotorTorque(0.0f);
    Front->SetBrakeTorque(brake);
    Rear->SetBrakeTorque(brake);
}

void ThrowPlayerOff(DrivableVehicle& vehicle, float speed, float pushForce, Vector3 start, bool levelled) {
    constexpr float KeptSpeedShare = 0.4f;
    constexpr float Vault = 4.0f;  ///< m/s upwards
    Character::PlayerInteractionsManager& interactions = *Character::PlayerInteractionsManager::Instance();
    // Asked before anything is changed, so a refusal leaves the rider in the saddle and the roll
    // lock on.
    if (!interactions.IsPossibleGetOut()) {
        return;
    }
    const Transform& body = vehicle.GetTransform();
    // Flattened, so that a machine on a slope or a wheelie throws him along the ground; the upward
    // part is added separately below.
    const Vector3 heading = body.Forward().WithY(0.0f).Normalized();
    interactions.GetOutFromVehicle(true);
    // Nobody balances the machine any more, so it may fall over.
    vehicle.MainRigidbody()->SetLockedRotation(RotationLock::None);

    // Getting out has stood him beside it, but he leaves from where he was thrown, in the pose in which he sat.
    Character::Player& player = *interactions.Player();
    player.GetTransform().SetPosition(start);
    interactions.TweakingSkeleton(interactions.CharacterHips(), interactions.DriverHips(), 1.0f);
    const Ref<SceneObject> ragdoll = player.ReplaceOnRagdoll(true, false);
    // Without a ragdoll the camera follows the hero himself, and there is nothing to fling.
    if (!ragdoll) {
        Cameras::CameraManager::Instance()->SetCameraTarget(player.GetTransform());
        return;
    }
    if (levelled) {
        Transform& root = ragdoll->GetTransform();
        root.SetEulerAngles(root.EulerAngles().WithZ(0.0f));
    }
    // From km/h to m/s, then reduced: 90 km/h is 25 m/s, of which he keeps 10.
    const float keptSpeed = speed / DrivableVehicle::KmhPerMetreASecond * KeptSpeedShare;
    // Every part gets the same velocity, so the body sets off as a whole; the push on the hips
    // alone then makes it tumble.
    for (const Ref<RigidBody>& part : ragdoll->FindAllInChildren<RigidBody>()) {
        part->SetVelocity(heading * keptSpeed + Vector3::Up * Vault);
    }
    player.GetRagdollHips()->Find<RigidBody>()->AddForce(Vector3::Up * pushForce);
    Cameras::CameraManager::Instance()->SetCameraTarget(player.GetRagdollHips());
}

}  // namespace Game::Vehicle
