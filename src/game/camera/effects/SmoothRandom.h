#pragma once

#include "engine/math/Vector.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Cameras {

/// Sums of gradient noise at rising frequencies, all of which have the same weight.
class FractalNoise {
public:
    /// Each octave has `lacunarity` times the frequency of the last. A fraction of an octave counts in part.
    FractalNoise(float roughness, float lacunarity, float octaves);

    /// Smooth where the first octaves are near zero, and rough elsewhere.
    float HybridMultifractal(Engine::Vector2 point, float offset) const;
    /// With sharp crests.
    float RidgedMultifractal(Engine::Vector2 point, float offset, float gain) const;
    float BrownianMotion(Engine::Vector2 point) const;

private:
    /// From about -1 to 1.
    float Octave(Engine::Vector2 point, int octave) const;
    float LastFraction(Engine::Vector2 point) const;

    float lacunarity;
    float weight;
    int wholeOctaves;
    float octaveFraction;
};

namespace SmoothRandom {

/// Three noises that wander with the game's time. They keep off the game's random source.
Engine::Vector3 GetVector3(float speed);
/// Turns by that noise times `size` degrees, after taking back `lastTurn`, which it then updates.
void Shake(Engine::Transform& camera, float size, float speed, Engine::Vector3& lastTurn);

}  // namespace SmoothRandom

}  // namespace Game::Cameras
