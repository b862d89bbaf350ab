/*
 * Carries the choice of the step methods to the physics: it sizes the sensor boxes, turns what
 * they touch into pedals, frees a stuck car and pushes the body and the wheels. `OnSensorStay`
 * raises `sensorFlags` between steps and `ProceedSensors` reads them. `DetectStack`,
 * `ProceedSensors` and `ProceedStack` share `isStacked` and have to run in that order.
 */
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/traffic/drivers/Autopilot.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/parts/VehicleSpecific.h"

using namespace Engine;

namespace Game::Vehicle {

using Sensor = CollisionTrigger::Sensor;

namespace {

/// In the order of `Sensor`: how much each box grows with speed, and the metres that it has in any case.
constexpr std::array SensorsExpanders{2.0f, 1.0f, 1.0f, 1.0f, 1.0f};
constexpr std::array SensorsShift{0.0f, 0.0f, 0.0f, 3.0f, 3.0f};

std::size_t IndexOf(Sensor sensor) {
    return static_cast<std::size_t>(sensor);
}

}  // namespace

void Autopilot::InitSensors() {
    for (const Ref<CollisionTrigger>& trigger : Triggers->FindAllInChildren<CollisionTrigger>()) {
        sensors.at(IndexOf(trigger->SensorType)) = trigger->Find<BoxCollider>();
    }
    const float carWidth = car.Vehicle->VehicleSpecificPrefab->MaxWidth;
    const float carHeight = car.Vehicle->VehicleSpecificPrefab->MaxHeight;
    const auto place = [&](Sensor sensor, float x, float width) {
        BoxCollider& box = *sensors.at(IndexOf(sensor));
        box.SetSize({width, carHeight, box.Size().z});
        box.SetCenter({x, carHeight / 2.0f, box.Center().z});
    };
    const float frontWidth = carWidth / 2.0f;
    const float sideWidth = carWidth / 4.0f;
    const float blockingWidth = sensors.at(IndexOf(Sensor::LeftBlocking))->Size().x;
    // With a car 2 metres wide the front box spans 0.5 metres to either side of the middle, the
    // side boxes go on from 0.5 to 1, and the blocking boxes begin where the body ends.
    place(Sensor::Front, 0.0f, frontWidth);
    place(Sensor::Right, (frontWidth + sideWidth) / 2.0f, sideWidth);
    place(Sensor::Left, -(frontWidth + sideWidth) / 2.0f, sideWidth);
    place(Sensor::RightBlocking, (carWidth + blockingWidth) / 2.0f, blockingWidth);
    place(Sensor::LeftBlocking, -(carWidth + blockingWidth) / 2.0f, blockingWidth);
    UpdateSensors();
}

void Autopilot::UpdateSensors() {
    const float reach = std::min(std::abs(speed), MaxSensorVelocity) * SensorSizeVelocityFactor;
    for (std::size_t index = 0; index < sensors.size(); ++index) {
        // At 20 m/s the reach is 12 metres, so the first box is 24 long, the next two 12 and the
        // last two 15. Half the length as centre keeps the near end at the box's origin.
        const float length = std::max(reach * SensorsExpanders.at(index), MinSensorSize) + SensorsShift.at(index);
        BoxCollider& box = *sensors.at(index);
        box.SetSize(box.Size().WithZ(length));
        box.SetCenter(box.Center().WithZ(length / 2.0f));
    }
}

void Autopilot::OnSensorStay(Collider& otherCollider, Sensor sensor) {
    constexpr float PullingAwaySpeed = 5.0f;
    if (!isWorking) {
        return;
    }
    if (const Ref<RigidBody> other = otherCollider.Body()) {
        const Transform& body = car.Body->GetTransform();
        const float partingSpeed = Vector3::Dot(other->Velocity() - car.Body->Velocity(), body.Forward());
        // The nearer the other body, the faster it has to pull away to be ignored: more than 1 m/s
        // at 4 metres, while at 10 metres it may even close in at almost 5 m/s. Things without a
        // body always count.
        if (partingSpeed > PullingAwaySpeed - Vector3::Distance(other->GetTransform().Position(), body.Position())) {
            return;
        }
    }
    sensorFlags.at(IndexOf(sensor)) = true;
}

bool Autopilot::Senses(Sensor sensor) const {
    return sensorFlags.at(IndexOf(sensor));
}

float PaceMadeFor(bool isSomethingAhead, float ownKilometresPerHour, float wantedKilometresPerHour) {
    constexpr float FollowingShare = 0.95f;
    return isSomethingAhead ? ownKilometresPerHour * FollowingShare : wantedKilometresPerHour;
}

Autopilot::Pedals Autopilot::ProceedSensors(float steer, float shouldBeSpeed) const {
    constexpr float Swerve = 0.5f;
    if (isStacked) {
        // The steering goes on unchanged, as `ProceedStack` reads from it which way to back out.
        return {0.0f, steer};
    }
    const float kilometresPerHour = speed / Traffic::KilometresPerHour;
    shouldBeSpeed = PaceMadeFor(Senses(Sensor::Front), kilometresPerHour, shouldBeSpeed);
    const bool isRightShut = Senses(Sensor::RightBlocking);
    const bool isLeftShut = Senses(Sensor::LeftBlocking);
    // A shut side allows no steering towards it; then something at one side adds half a lock the
    // other way. A steer of -0.8 with the left box touched becomes -0.3.
    steer = Math::Clamp(steer, isLeftShut ? 0.0f : -1.0f, isRightShut ? 0.0f : 1.0f);
    if (Senses(Sensor::Left) && !isRightShut) {
        steer += Swerve;
    } else if (Senses(Sensor::Right) && !isLeftShut) {
        steer -= Swerve;
    }
    // Five km/h of error give full throttle: 50 wanted at 48 gives 0.4. Behind an obstacle at 60
    // the pace is 57, which gives -0.6.
    return {Math::Clamp((shouldBeSpeed - kilometresPerHour) / SpeedAccuracy, -1.0f, 1.0f),
            Math::Clamp(steer, -1.0f, 1.0f)};
}

void Autopilot::DetectStack() {
    if (!isStacked && std::abs(speed) < StackVelocity * Traffic::KilometresPerHour) {
        stackTimer += Time::Delta();
        isStacked = stackTimer > StackTimeToAction;
    }
}

/// Backs out with the wheels turned away from where they pointed, and then sets off the other way.
Autopilot::Pedals Autopilot::ProceedStack(Pedals pedals) {
    if (!isStacked) {
        return pedals;
    }
    if (stackTimer <= 0.0f) {
        isStacked = false;
        stackSteerSign = 0;
        return pedals;
    }
    stackTimer -= Time::Delta();
    if (stackSteerSign == 0) {
        stackSteerSign = pedals.Steer >= 0.0f ? -1 : 1;
    }
    // The timer runs down from about 3: at 2.5 it gives 2.5 - 1 = 1.5, so the car backs, and at
    // 0.5 it gives 0.5, so it drives forwards for the last second. With a wish to the right the
    // wheels go left while backing and right afterwards.
    const float way = stackTimer - std::trunc(stackTimer / 2.0f) <= OneWayTime ? 1.0f : -1.0f;
    return {way, -way * static_cast<float>(stackSteerSign)};
}

void Autopilot::ThrottleFixedUpdate(float throttle) {
    const bool isBraking = Math::Sign(throttle) != Math::Sign(speed);
    const float effort = throttle * Time::Delta();
    car.Body->AddRelativeForce(Vector3::Forward * effort * PullForce * (isBraking ? OnBrakeForceMultiplier : 1.0f));
    car.SetMotorTorque(effort * EngineTorque);
}

void Autopilot::SteeringFixedUpdate(float steer) {
    constexpr float SkidSteering = 2000.0f;
    const float strength = car.Vehicle->GetVehicleType() == VehicleType::Tank ? SkidSteering : 1.0f;
    // In reverse the sign turns the torque round, as it is with real wheels.
    car.Body->AddRelativeTorque(Vector3::Up * Math::Sign(speed) * steer * RotateForce * strength * Time::Delta());
    car.SetSteerAngle(steer * SteerMaxAngle * car.SteeringShare(speed));
}

}  // namespace Game::Vehicle
