#pragma once

#include "engine/math/Vector.h"

/// A wheel on a spring, as plain arithmetic. `WheelCollider` puts it on a body.
namespace Engine::Physics {

struct WheelSettings {
    float Radius = 0.35f;              ///< metres
    float SuspensionDistance = 0.3f;   ///< metres of travel; the wheel rests halfway
    float SuspensionFrequency = 1.5f;  ///< hertz; higher is stiffer, whatever the body weighs
    float SuspensionDamping = 0.7f;    ///< 1 settles without a bounce
    float Mass = 20.0f;                ///< kilograms; only resists spinning up
    float ForwardGrip = 1.2f;          ///< friction coefficient
    float SidewaysGrip = 1.0f;         ///< friction coefficient; give rear wheels 1.15, or the car oversteers

    bool operator==(const WheelSettings&) const = default;
};

struct WheelState {
    float MotorTorque = 0.0f;  ///< N·m
    float BrakeTorque = 0.0f;  ///< N·m
    float Spin = 0.0f;         ///< radians a second, positive forwards
};

/// What a grounded wheel carries, and how its hub moves over the ground.
struct WheelLoad {
    float CarriedMass = 0.0f;  ///< its share of the body, in kilograms
    float Force = 0.0f;        ///< newtons pressing it onto the ground; 0 in the air
    Vector2 Velocity;          ///< x sideways, y forwards
};

/// The newtons with which the spring pushes, when the ground lies `groundDistance` below the top of the travel.
float SuspensionForce(const WheelSettings& settings, float carriedMass, float groundDistance, float risingSpeed);

/// Spins the wheel on by one step, and answers the tyre's impulse on the body: x sideways, y forwards.
Vector2 StepWheel(const WheelSettings& settings, WheelState& state, const WheelLoad& load, float step);

}  // namespace Engine::Physics
