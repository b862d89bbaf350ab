/*
 * Solves a limb as a triangle with two known sides. The distance to the target is held to what the
 * limb can span, and the middle joint is placed on the side of the hint.
 */
#include "engine/animation/ik/TwoBoneIk.h"

namespace Engine {

namespace {

/// A limb is never quite straight or folded, so that it always shows which way it bends.
constexpr float LengthMargin = 0.001f;

Vector3 DirectionOr(Vector3 vector, Vector3 fallback) {
    const Vector3 direction = vector.Normalized();
    return direction == Vector3::Zero ? fallback : direction;
}

}  // namespace

TwoBoneChain SolveTwoBoneIk(const TwoBoneChain& chain, Vector3 target, Vector3 hint) {
    const float upper = Vector3::Distance(chain.Root, chain.Middle);
    const float lower = Vector3::Distance(chain.Middle, chain.End);
    if (upper < TinyLength || lower < TinyLength) {
        return chain;
    }
    const float margin = (upper + lower) * LengthMargin;
    // Bones of 3 and 4 keep the distance from 1.007 to 6.993, so it is also above zero for the
    // division below.
    const float distance =
        Math::Clamp(Vector3::Distance(chain.Root, target), std::abs(upper - lower) + margin, upper + lower - margin);
    const Vector3 axis = DirectionOr(target - chain.Root, (chain.Middle - chain.Root) / upper);
    // A hint on the axis itself gives no side, so any perpendicular is taken.
    const Vector3 bend = DirectionOr(Vector3::ProjectOnPlane(hint - chain.Root, axis), axis.AnyPerpendicular());

    // By the law of cosines: bones of 3 and 4 at a distance of 5 put the middle 1.8 along the axis
    // and 2.4 out from it.
    const float along = (distance * distance + upper * upper - lower * lower) / (2.0f * distance);
    const float across = std::sqrt(std::max(0.0f, upper * upper - along * along));
    return {chain.Root, chain.Root + axis * along + bend * across, chain.Root + axis * distance};
}

}  // namespace Engine
