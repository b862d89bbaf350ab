#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RigidBody;
class SoundSource;
class WheelCollider;
}  // namespace Engine
namespace Game::Vehicle {
class DrivableVehicle;
class SteeringWheels;
}  // namespace Game::Vehicle

namespace Game::Traffic {

constexpr float KilometresPerHour = 1.0f / 3.6f;  ///< in m/s

/// The parts of a car that the computer's drivers work, and what they all do with them.
struct DrivenCar {
    DrivenCar() = default;
    explicit DrivenCar(Engine::RigidBody& body);

    Engine::Ref<Engine::RigidBody> Body;
    Engine::Ref<Game::Vehicle::DrivableVehicle> Vehicle;
    Engine::List<Engine::Ref<Engine::WheelCollider>> Wheels;
    Engine::Ref<Game::Vehicle::SteeringWheels> SteeringWheels;  ///< none for a tank

    /// In m/s; negative in reverse.
    float ForwardSpeed() const;

    /// How far a direction points to the car's right, from -1 to 1.
    float Sideways(Engine::Vector3 direction) const;

    /// The share of full lock that the wheels take, which shrinks with speed.
    float SteeringShare(float speed) const;

    /// Shared among the wheels.
    void SetMotorTorque(float totalTorque) const;
    void SetBrakeTorque(float torque) const;
    void SetSteerAngle(float degrees) const;

    /// Plays the first engine clip of a car that has one.
    void PlayEngine(Engine::SoundSource& source) const;
};

}  // namespace Game::Traffic
