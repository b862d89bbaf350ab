/*
 * Works out the spring force and the tyre impulses of one wheel from plain numbers, keeping no
 * state but the `WheelState` passed in. `StepWheel` changes only its spin. Both impulses are held
 * within grip, which is proportional to the load, so a wheel in the air gets none.
 */
#include "engine/physics/WheelModel.h"

#include "engine/physics/Gravity.h"

namespace Engine::Physics {

namespace {

constexpr float BumpStopStiffness = 10.0f;  ///< times the spring's
constexpr float SlideTakenEachStep = 0.5f;  ///< taking all of it would make the wheels of one body fight

float Limited(float value, float limit) {
    return Math::Clamp(value, -limit, limit);
}

float ForwardImpulse(const WheelSettings& settings, WheelState& state, const WheelLoad& load, float step) {
    const float radius = settings.Radius;
    // The inertia of a solid disc: 20 kg at a radius of 0.35 m gives 1.225 kg·m².
    const float inertia = 0.5f * settings.Mass * radius * radius;
    const float grip = settings.ForwardGrip * load.Force * step;
    if (state.BrakeTorque > 0.0f) {
        const float braking = state.BrakeTorque * step;
        // The impulse that would stop the body's share at once, as far as grip allows.
        const float holding = Limited(-load.Velocity.y * load.CarriedMass, grip);
        // If the brake can absorb both the spin and the ground's turning of the wheel, the wheel
        // locks. Otherwise it takes off what it can and the tyre slips below.
        if (std::abs(state.Spin * inertia - holding * radius) <= braking) {
            state.Spin = 0.0f;
            return holding;
        }
        state.Spin -= Math::Sign(state.Spin * inertia - holding * radius) * braking / inertia;
    } else {
        state.Spin += state.MotorTorque * step / inertia;
    }
    const float slip = state.Spin * radius - load.Velocity.y;
    // The impulse that ends the slip, shared between wheel and body: with 20 kg and 300 kg
    // carried, 1 m/s of slip takes about 9.7 N·s.
    const float impulse = Limited(slip / (radius * radius / inertia + 1.0f / load.CarriedMass), grip);
    state.Spin -= impulse * radius / inertia;
    return impulse;
}

}  // namespace

float SuspensionForce(const WheelSettings& settings, float carriedMass, float groundDistance, float risingSpeed) {
    const float rate = 2.0f * Math::Pi * settings.SuspensionFrequency;
    const float stiffness = carriedMass * rate * rate;
    const float damping = 2.0f * settings.SuspensionDamping * carriedMass * rate;
    const float extension = Math::Clamp(groundDistance - settings.Radius, 0.0f, settings.SuspensionDistance);
    const float overtravel = std::max(0.0f, settings.Radius - groundDistance);
    // Zero halfway down the travel, where the force is just the weight. With the defaults and the
    // ground at 0.33 m, it is 0.15 + 10 * 0.02 = 0.35.
    const float compression = 0.5f * settings.SuspensionDistance - extension + BumpStopStiffness * overtravel;
    // Never negative, because the ground cannot pull the body down.
    return std::max(0.0f, carriedMass * Gravity.Length() + stiffness * compression - damping * risingSpeed);
}

Vector2 StepWheel(const WheelSettings& settings, WheelState& state, const WheelLoad& load, float step) {
    const float sideways = -SlideTakenEachStep * load.Velocity.x * load.CarriedMass;
    return {Limited(sideways, settings.SidewaysGrip * load.Force * step), ForwardImpulse(settings, state, load, step)};
}

}  // namespace Engine::Physics
