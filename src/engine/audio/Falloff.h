#pragma once

namespace Engine {

/// How a sound fades with the listener's distance.
enum class Falloff {
    None,     ///< it has no place: as loud everywhere, and in both ears
    Natural,  ///< fast at first, then slowly: for a thing that makes a noise
    Linear,   ///< evenly: for the ambience of an area
};

/// How far a sound carries.
struct SoundReach {
    Engine::Falloff Falloff = Engine::Falloff::Natural;
    float MinDistance = 8.0f;   ///< metres within which it is at full volume
    float MaxDistance = 90.0f;  ///< metres from which it is silent

    /// From 1 down to 0.
    float GainAt(float distance) const;
};

}  // namespace Engine
