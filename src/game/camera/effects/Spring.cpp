/*
 * Steps a damped spring through a frame in slices no longer than the physics step, keeping its
 * displacement and velocity between calls. Setup has to come first, since a mass of zero makes
 * Calculate answer 0.
 */
#include "game/camera/effects/Spring.h"

#include "engine/base/Time.h"
#include "engine/math/Scalar.h"

using namespace Engine;

namespace Game::Cameras {

void Spring::Setup(float newMass, float newDistance, float newSpringConstant, float newDamping) {
    mass = newMass;
    distance = newDistance;
    springConstant = newSpringConstant;
    damping = newDamping;
    velocity = 0.0f;
}

float Spring::Calculate(float deltaTime) {
    if (mass <= 0.0f) {
        return 0.0f;
    }
    // A stiff spring blows up when a slow frame is taken in one step.
    const int steps = Math::CeilToInt(deltaTime / Time::PhysicsStep);
    for (int step = 0; step < steps; ++step) {
        const float seconds = deltaTime / static_cast<float>(steps);
        // The distance below uses this new velocity, which keeps the swing from gaining energy as
        // plain Euler steps would.
        velocity += (-springConstant * distance - damping * velocity) / mass * seconds;
        distance += velocity * seconds;
    }
    return distance;
}

}  // namespace Game::Cameras
