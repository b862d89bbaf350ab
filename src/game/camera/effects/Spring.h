#pragma once

namespace Game::Cameras {

/// A mass on a damped spring, along one line.
class Spring {
public:
    /// Leaves it at rest, stretched by `newDistance`.
    void Setup(float newMass, float newDistance, float newSpringConstant, float newDamping);
    /// Adds to the velocity at once.
    void AddForce(float impulse) { velocity += impulse; }
    /// Steps it, and answers the displacement. A spring without mass has none.
    float Calculate(float deltaTime);

private:
    float mass = 0.0f;
    float distance = 0.0f;
    float springConstant = 0.0f;
    float damping = 0.0f;
    float velocity = 0.0f;
};

}  // namespace Game::Cameras
