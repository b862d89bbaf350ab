/*
 * Keeps a motorcycle upright by locking its roll, and decides when that lock comes off. The lock
 * goes on at Init and again when the player drives off; it is lifted when the machine returns to
 * its pool, when a dummy rider is thrown, and when a rider leaves it running. A blow to the dummy
 * and a hard contact both end in ThrowRiderOff, which leaves the machine alone while a controller
 * is attached.
 */
#include "game/vehicle/bike/DrivableMotorcycle.h"

#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Essentials.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/status/DriverStatus.h"
#include "game/traffic/drivers/DummyDriver.h"
#include "game/vehicle/bike/BikeTrigger.h"
#include "game/vehicle/bike/MotorcycleController.h"

using namespace Engine;

namespace Game::Vehicle {

void DrivableMotorcycle::Describe(TypeBuilder<DrivableMotorcycle>& type) {
    type.Inherits<DrivableVehicle>();
    type.Field("BikeTrigger", &DrivableMotorcycle::BikeTrigger);
}
REGISTER_CLASS(DrivableMotorcycle);

void DrivableMotorcycle::Init() {
    DrivableVehicle::Init();
    // It stands, parked or ridden, until it loses its rider.
    ConstraintsSetup(true);
    PoolManager::Instance()->AddBeforeReturnEvent(this, this, [this](SceneObject&) { LetFall(); });
}

// Refuses entry only when both conditions hold. The sensor is not asked at all unless DeepInWater
// is set.
bool DrivableMotorcycle::IsAbleToEnter() const {
    return !(DeepInWater && WaterSensor->InWater());
}

void DrivableMotorcycle::Drive(Ref<Character::Player> driver) {
    DrivableVehicle::Drive(driver);
    ConstraintsSetup(true);
    BikeTrigger->Init();
}

void DrivableMotorcycle::GetOut() {
    DrivableVehicle::GetOut();
    BikeTrigger->GetObject().SetActive(false);
}

// Looks the wheels up afresh instead of going through a controller, so it also works on a machine
// that nobody rides.
void DrivableMotorcycle::StopVehicle() {
    constexpr float ParkingBrake = 400.0f;
    for (const Ref<WheelCollider>& wheel : FindAllInChildren<WheelCollider>()) {
        wheel->SetMotorTorque(0.0f);
        wheel->SetBrakeTorque(ParkingBrake);
    }
    Stop();
}

// Locks roll alone, so pitch and yaw stay free for slopes and steering. Passing false lifts every
// rotation lock.
void DrivableMotorcycle::ConstraintsSetup(bool isIn) {
    MainRigidbody()->SetLockedRotation(isIn ? RotationLock::Z : RotationLock::None);
}

// Rolls the body towards half the steer angle, on the opposite sign. A steer of 20 aims at a roll
// of -10 degrees; in a frame of 0.02 s the blend is 0.3, so an upright machine reaches -3.
// LerpAngle takes the short way round, so 350 and -10 count as the same roll.
void DrivableMotorcycle::SteerStabilization(float steer) {
    constexpr float RollForEachDegree = -0.5f;
    constexpr float RollRate = 15.0f;
    const Vector3 angles = GetTransform().EulerAngles();
    GetTransform().SetEulerAngles(
        angles.WithZ(Math::LerpAngle(angles.z, steer * RollForEachDegree, RollRate * Time::Delta())));
}

bool DrivableMotorcycle::IsDoorBlockedOffset(LayerMask blockedLayerMask, const Transform& driver, Vector3& offset,
                                             bool /*horizontalCheckOnly*/) const {
    const Vector3 right = GetTransform().Right();
    // The left side is preferred: the right is tested only when the left is blocked.
    const bool isLeftFree = !IsSideBlocked(-right, ExitLeftMinDistance, blockedLayerMask);
    if (!isLeftFree && IsSideBlocked(right, ExitRightMinDistance, blockedLayerMask)) {
        offset = Vector3::Up * ExitUpMinDistance;
        return true;
    }
    // From where he sits, so that it leads him to the side that is free.
    offset = GetExitPosition(isLeftFree) - driver.Position();
    return false;
}

// The driver may be null: the base class is still told, but there is no rider to listen to.
void DrivableMotorcycle::SetDummyDriver(Ref<Vehicle::DummyDriver> driver) {
    DrivableVehicle::SetDummyDriver(driver);
    if (!driver) {
        return;
    }
    const Ref<Enemy::DriverStatus> rider = driver->DriverStatus;
    rider->DamageEvent.Connect(this, &DrivableMotorcycle::OnRiderHit);
    // The listener must go before the rider is pooled, or hits on him in a later use would still
    // reach this machine. The lambda holds its own reference to the status that was connected.
    // Afterwards the roll lock stays only if a controller has taken over.
    PoolManager::Instance()->AddBeforeReturnEvent(driver, this, [this, rider](SceneObject&) {
        rider->DamageEvent.Disconnect(this, &DrivableMotorcycle::OnRiderHit);
        ConstraintsSetup(static_cast<bool>(controller));
    });
}

// The push points from the attacker to the machine and grows with the damage: 100 points give a
// length of 0.3. Without an attacker both positions are the machine's own, so there is no
// direction to push in.
void DrivableMotorcycle::OnRiderHit(float damage, Ref<Character::HitEntity> attacker) {
    constexpr float DamageForDropMultipler = 0.003f;
    const Vector3 from = (attacker ? attacker->GetTransform() : GetTransform()).Position();
    ThrowRiderOff(attacker, (GetTransform().Position() - from).Normalized() * (damage * DamageForDropMultipler));
}

void DrivableMotorcycle::HandleContact(const Contact& collision) {
    constexpr float SpeedForDrop = 5.0f;
    DrivableVehicle::HandleContact(collision);
    const float impact = ImpactSpeed(collision);
    // The player's controller judges the impact by its own limit; the limit below counts for a
    // dummy rider alone, as ThrowRiderOff ignores a machine with a controller.
    if (const Ref<MotorcycleController> rider = controller.As<MotorcycleController>()) {
        rider->DropFromSpeed(impact);
    }
    if (impact > SpeedForDrop) {
        // Names the other vehicle's driver as the one to blame. Hitting something that is not a
        // vehicle leaves nobody.
        const Ref<DrivableVehicle> other = collision.OtherObject()->FindInParents<DrivableVehicle>();
        ThrowRiderOff(other ? other->CurrentDriver : nullptr, collision.Normal());
    }
}

void DrivableMotorcycle::ThrowRiderOff(Ref<Character::HitEntity> disturber, Vector3 push) {
    if (DummyDriver && !controller) {
        DummyDriver->DropRagdoll(disturber, push, !DummyDriver->DriverDead);
        LetFall();
    }
}

void DrivableMotorcycle::LetGoRunning() {
    constexpr float PushOff = 60.0f;      ///< newton seconds: a rider leaving sideways at a slow step
    constexpr float SaddleHeight = 0.9f;  ///< metres over its origin
    // Must come before the push: with roll still locked, the impulse could not tip the machine.
    ConstraintsSetup(false);
    const Transform& body = GetTransform();
    const Ref<Transform> jumpOut = VehiclePoints.JumpOutPosition;
    const Vector3 riderSide = jumpOut ? jumpOut->Position() : GetExitPosition(true);
    // For a rider leaving on the left the side is -1 and the impulse points right. Applied 0.9 m
    // above the origin, its 60 newton seconds turn the body as well as shift it.
    const float side = Vector3::Dot(riderSide - body.Position(), body.Right()) > 0.0f ? 1.0f : -1.0f;
    const Vector3 saddle = body.Position() + body.Up() * SaddleHeight;
    MainRigidbody()->AddForceAtPoint(body.Right() * (-side * PushOff), saddle, ForceMode::Impulse);
}

void DrivableMotorcycle::LetFall() {
    ConstraintsSetup(false);
    MainRigidbody()->ResetInertia();
}

}  // namespace Game::Vehicle
