/*
 * Finds where a segment meets a rectangle's border, for markers that are held at the edge of the
 * screen. LineIntersectionRect tries the four edges in turn through Intersects, which solves for
 * the crossing with 2D cross products. Both report a miss as the zero vector.
 */
#include "game/core/utilities/FastMath.h"

#include <utility>

using namespace Engine;

namespace Game::Tools::FastMath {
namespace {

float Cross(Vector2 first, Vector2 second) {
    return first.x * second.y - first.y * second.x;
}

bool IsFraction(float value) {
    return value >= 0.0f && value <= 1.0f;
}

}  // namespace

bool PointInRect(Vector2 point, const Rect& rect) {
    return point.x >= rect.Min().x && point.x <= rect.Max().x && point.y >= rect.Min().y && point.y <= rect.Max().y;
}

Vector3 SetVectorLength(Vector3 vector, float length) {
    return vector.Normalized() * length;
}

// Each fraction tells how far along its segment the crossing lies. For a from (0,0) to (4,0) and b
// from (1,-1) to (1,1) the denominator is 8, the fractions are 2/8 and 4/8, and the crossing is
// (1,0).
bool Intersects(Vector3 a1, Vector3 a2, Vector2 b1, Vector2 b2, Vector3& crossing) {
    crossing = Vector3::Zero;
    const Vector3 alongA = a2 - a1;
    const Vector2 alongB = b2 - b1;
    const float denominator = Cross(alongA.XY(), alongB);
    // Parallel segments, even overlapping ones, and segments without length count as not crossing;
    // the division below needs this.
    if (denominator == 0.0f) {
        return false;
    }
    const Vector2 between = b1 - a1.XY();
    const float fractionOfA = Cross(between, alongB) / denominator;
    const float fractionOfB = Cross(between, alongA.XY()) / denominator;
    if (!IsFraction(fractionOfA) || !IsFraction(fractionOfB)) {
        return false;
    }
    // The fraction is applied to the 3D vector, so z is interpolated along a.
    crossing = a1 + alongA * fractionOfA;
    return true;
}

Vector3 LineIntersectionRect(Vector3 start, Vector3 end, const Rect& rect) {
    const Vector2 topLeft{rect.Min().x, rect.Max().y};
    const Vector2 bottomRight{rect.Max().x, rect.Min().y};
    const std::pair<Vector2, Vector2> edges[] = {
        {bottomRight, rect.Max()}, {rect.Min(), topLeft}, {topLeft, rect.Max()}, {rect.Min(), bottomRight}};
    Vector3 crossing;
    // A segment that passes through two edges yields the one listed first, not the one nearer to
    // its start.
    for (const auto& [from, to] : edges) {
        if (Intersects(start, end, from, to, crossing)) {
            break;
        }
    }
    return crossing;
}

}  // namespace Game::Tools::FastMath
