/*
 * Works out how loud a sound is at a given distance.
 */
#include "engine/audio/Falloff.h"

#include "engine/math/Scalar.h"

namespace Engine {

float SoundReach::GainAt(float distance) const {
    if (Falloff == Engine::Falloff::None) {
        return 1.0f;
    }
    if (distance >= MaxDistance) {
        return 0.0f;
    }
    if (distance <= MinDistance) {
        return 1.0f;
    }
    // At 8 and 90 metres, 49 gives 0.5: linear gain 0.5, natural 8 / 49 * 0.75, about 0.12.
    const float wayOut = Math::InverseLerp(MinDistance, MaxDistance, distance);
    return Falloff == Engine::Falloff::Linear ? 1.0f - wayOut : MinDistance / distance * (1.0f - wayOut * wayOut);
}

}  // namespace Engine
