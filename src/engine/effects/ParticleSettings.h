#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

namespace Engine {

enum class ParticleFacing {
    Camera,    ///< puffs and glows
    Velocity,  ///< streaks: the picture's top leads
    Flat,      ///< lying across the emitter's `Direction`: rings on the ground
};

/// When particles are born, how they move and how they look. A pair is a range from which each particle draws.
/// Lengths and speeds are multiplied by the emitter's scale.
struct ParticleSettings {
    // When.
    float Delay = 0.0f;         ///< seconds from playing to the first particle
    float Duration = 0.0f;      ///< seconds of steady emission; 0 goes on until stopped
    int Burst = 0;              ///< particles at once, at the start
    float Rate = 0.0f;          ///< particles a second
    float RatePerMetre = 0.0f;  ///< particles for each metre that the emitter moves
    int MostParticles = 200;    ///< alive at once; the oldest give way

    // Where.
    Vector3 Direction = Vector3::Up;  ///< in the emitter's axes
    Vector2 Spread{0.0f, 20.0f};      ///< degrees off `Direction`: 0 to 180 is a ball, 90 to 90 a flat ring
    float Radius = 0.0f;              ///< metres from the emitter at birth, in the direction of flight
    Vector3 Volume;                   ///< size of a box over which births are scattered
    bool WorldSpace = true;           ///< otherwise particles move with the emitter

    // Motion.
    Vector2 Lifetime{1.0f, 1.0f};  ///< seconds
    Vector2 Speed{1.0f, 1.0f};     ///< metres a second
    float Gravity = 0.0f;          ///< metres a second squared, downwards; negative rises
    float Drag = 0.0f;             ///< speed is lost at this rate a second
    float Spin = 0.0f;             ///< greatest degrees a second, either way
    bool Upright = false;          ///< otherwise each starts at a random angle

    // Look.
    Vector2 Size{0.3f, 0.3f};          ///< metres across
    Curve Growth;                      ///< multiplies the size over the life, from 0 to 1; none keeps it
    List<Color> Colors{Color::White};  ///< passed through evenly over the life
    ParticleFacing Facing = ParticleFacing::Camera;
    float Stretch = 0.03f;  ///< a streak is longer than wide by this many seconds of its flight
};

}  // namespace Engine
