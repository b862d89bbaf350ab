/*
 * Reads a car's motion relative to its own axes and sets its wheels, for any driver that holds a
 * `DrivenCar`. The constructor gathers the parts once, and the other methods work on what it
 * found.
 */
#include "game/traffic/drivers/DrivenCar.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Essentials.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/car/CarSpecific.h"
#include "game/vehicle/parts/SteeringWheels.h"

using namespace Engine;

namespace Game::Traffic {

DrivenCar::DrivenCar(RigidBody& body)
    : Body(body),
      Vehicle(body.Find<Game::Vehicle::DrivableVehicle>()),
      Wheels(body.FindAllInChildren<WheelCollider>()),
      SteeringWheels(body.FindInChildren<Game::Vehicle::SteeringWheels>()) {}

float DrivenCar::ForwardSpeed() const {
    return Vector3::Dot(Body->Velocity(), Body->GetTransform().Forward());
}

float DrivenCar::Sideways(Vector3 direction) const {
    return Vector3::Dot(direction.Normalized(), Body->GetTransform().Right());
}

float DrivenCar::SteeringShare(float speed) const {
    constexpr float StraightAtTopSpeeds = 1.2f;
    // At top speed this is 1 - 1 / 1.2, about a sixth of the lock; at half of it, about 0.58.
    return 1.0f - std::abs(speed) / (StraightAtTopSpeeds * Vehicle->MaxSpeed * KilometresPerHour);
}

void DrivenCar::SetMotorTorque(float totalTorque) const {
    for (const Ref<WheelCollider>& wheel : Wheels) {
        // Four wheels get a quarter each, whereas `SetBrakeTorque` gives each wheel the whole.
        // Without wheels the loop, and with it the division, is skipped.
        wheel->SetMotorTorque(totalTorque / static_cast<float>(Wheels.Count()));
    }
}

void DrivenCar::SetBrakeTorque(float torque) const {
    for (const Ref<WheelCollider>& wheel : Wheels) {
        wheel->SetBrakeTorque(torque);
    }
}

void DrivenCar::SetSteerAngle(float degrees) const {
    if (SteeringWheels) {
        for (const Ref<WheelCollider>& wheel : SteeringWheels->Wheels) {
            wheel->SetSteerAngle(degrees);
        }
    }
}

void DrivenCar::PlayEngine(SoundSource& source) const {
    const Ref<Game::Vehicle::CarSpecific> model = Vehicle->VehicleSpecificPrefab.As<Game::Vehicle::CarSpecific>();
    // A vehicle whose model is no `CarSpecific`, or has no clips, leaves the source as it is.
    if (model && !model->EngineSounds.empty()) {
        source.Clip = model->EngineSounds.front();
        source.Play();
    }
}

}  // namespace Game::Traffic
