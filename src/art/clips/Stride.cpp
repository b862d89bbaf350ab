#include "art/clips/Stride.h"

#include "engine/math/Hermite.h"
#include "engine/math/Scalar.h"

namespace Art {

using namespace Engine;

Stride Stride::At(float phase, float stance) {
    // In the air the limb keeps some of the ground's speed at both ends; all of it would overstretch a runner.
    constexpr float FollowThrough = 0.55f;
    const float half = stance / 2.0f;
    const float sinceTouchDown = Math::Repeat(phase + half, 1.0f);
    if (sinceTouchDown <= stance) {
        return {half - sinceTouchDown, sinceTouchDown / stance, 0.0f};
    }
    const float swing = (sinceTouchDown - stance) / (1.0f - stance);
    const float slope = -(1.0f - stance) * FollowThrough;
    return {Math::Hermite(-half, slope, half, slope, swing), 1.0f, swing};
}

float Stride::Arch(float peak) const {
    const float rise = Swing < peak ? Swing / peak : (1.0f - Swing) / (1.0f - peak);
    return Math::Hermite(0.0f, 1.0f, 1.0f, 0.0f, rise);
}

}  // namespace Art
