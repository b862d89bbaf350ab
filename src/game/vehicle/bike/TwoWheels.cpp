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

    TwoWheels wheels{.Front = vehicle.FindInChildren<SteeringWheels>()->Wheels.front()};
    for (const Ref<WheelCollider>& wheel : vehicle.FindAllInChildren<WheelCollider>()) {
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

void ThrowPlayerOff(DrivableVehicle& vehicle, float pushForce) {
    constexpr float Lift = 1.0f;  ///< metres, for his feet to clear the saddle
    Character::PlayerInteractionsManager& interactions = *Character::PlayerInteractionsManager::Instance();
    if (!interactions.IsPossibleGetOut()) {
        return;
    }
    const Vector3 velocity = vehicle.MainRigidbody()->Velocity();
    interactions.GetOutFromVehicle(true);
    vehicle.MainRigidbody()->SetLockedRotation(RotationLock::None);

    Character::Player& player = *interactions.Player();
    player.GetTransform().SetPosition(vehicle.GetTransform().Position() + Vector3::Up * Lift);
    player.MainRigidbody()->SetVelocity(velocity);
    const Vector3 push = (vehicle.GetTransform().Forward() + Vector3::Up).Normalized() * pushForce;
    player.ReplaceOnRagdoll(true, push * Time::PhysicsStep, false);
    const Ref<Transform> hips = player.CurrentRagdoll() ? player.GetRagdollHips() : player.GetTransform();
    Cameras::CameraManager::Instance()->SetCameraTarget(hips);
}

}  // namespace Game::Vehicle
