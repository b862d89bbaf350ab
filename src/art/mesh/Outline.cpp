/*
 * Measures, triangulates, shrinks and generates flat polygons held as plain lists of points.
 * `Triangulate` and `Inset` first take a sign from `SignedArea` and multiply their turns or
 * normals by it, so the same code serves outlines that run either way. `RoundedOutline` and
 * `RoundedArc` both take their points from `RoundedPoint`, but only the former stretches the
 * result to fill its square.
 */
#include "art/mesh/Outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Art {

using namespace Engine;

namespace {

/// Twice the signed area of a triangle.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// An outline without area counts as positive, so the sign is never zero and can simply be
// multiplied in.
float Winding(const Outline& outline) {
    return SignedArea(outline) < 0.0f ? -1.0f : 1.0f;
}

std::array<int, 3> TriangleAt(const std::vector<int>& corners, std::size_t middle) {
    const std::size_t count = corners.size();
    return {corners[(middle + count - 1) % count], corners[middle], corners[(middle + 1) % count]};
}

// An ear is a strictly convex corner whose triangle holds no other remaining corner. A corner on
// the triangle's border counts as inside, so a cut never runs through one.
bool IsEar(const Outline& outline, const std::vector<int>& corners, const std::array<int, 3>& ear, float winding) {
    const Vector2 a = outline[ear[0]];
    const Vector2 b = outline[ear[1]];
    const Vector2 c = outline[ear[2]];
    if (Turn(a, b, c) * winding <= 0.0f) {
        return false;
    }
    return std::ranges::none_of(corners, [&](int corner) {
        const Vector2 point = outline[corner];
        return std::ranges::find(ear, corner) == ear.end() && Turn(a, b, point) * winding >= 0.0f &&
               Turn(b, c, point) * winding >= 0.0f && Turn(c, a, point) * winding >= 0.0f;
    });
}

// Angle 0 is +y. Squareness 0 gives a circle of radius 0.5; more lowers the exponent, which pushes
// both coordinates outwards: at 45 degrees and squareness 0.5, 0.5 * 0.707^0.5 is 0.42 instead of
// 0.35.
Vector2 RoundedPoint(float degrees, float squareness) {
    const float exponent = 1.0f - std::clamp(squareness, 0.0f, 0.95f);
    const auto bulge = [exponent](float value) {
        // In floats the cosine of 90 degrees is about 4e-8, not 0, and an exponent of 0.05 would
        // raise that to 0.43, far off the axis.
        constexpr float Negligible = 1e-5f;
        return std::abs(value) < Negligible ? 0.0f : std::copysign(0.5f * std::pow(std::abs(value), exponent), value);
    };
    const float radians = degrees * Math::DegreesToRadians;
    return {bulge(std::sin(radians)), bulge(std::cos(radians))};
}

}  // namespace

float SignedArea(const Outline& outline) {
    // Sums a fan from the first corner. Where a concave outline makes the fan leave it, the
    // triangles have the opposite sign and cancel out.
    float twice = 0.0f;
    for (std::size_t index = 2; index < outline.size(); ++index) {
        twice += Turn(outline[0], outline[index - 1], outline[index]);
    }
    return twice / 2.0f;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    const float winding = Winding(outline);
    std::vector<int> corners(outline.size());
    std::iota(corners.begin(), corners.end(), 0);

    std::vector<std::array<int, 3>> triangles;
    // Each round cuts off one corner, so five corners give three triangles if an ear is found
    // every time.
    while (corners.size() >= 3) {
        std::size_t ear = 0;
        while (ear < corners.size() && !IsEar(outline, corners, TriangleAt(corners, ear), winding)) {
            ++ear;
        }
        if (ear == corners.size()) {
            break;  // what is left lies on one line
        }
        triangles.push_back(TriangleAt(corners, ear));
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

Outline Inset(const Outline& outline, float distance) {
    const float winding = Winding(outline);
    const auto inward = [winding](Vector2 from, Vector2 to) {
        return Vector2(from.y - to.y, to.x - from.x).Normalized() * winding;
    };
    // Without a limit the mitre of a sharp corner would shoot through the far side.
    constexpr float SharpestMitre = 0.3f;
    const std::size_t count = outline.size();
    Outline inset;
    for (std::size_t index = 0; index < count; ++index) {
        const Vector2 before = inward(outline[(index + count - 1) % count], outline[index]);
        const Vector2 after = inward(outline[index], outline[(index + 1) % count]);
        // Dividing the summed normals by 1 + their dot product moves both edges by exactly
        // `distance`; at a right angle the divisor is 1. Corners narrower than about 46 degrees
        // hit the limit and move less.
        const float mitre = std::max(1.0f + Vector2::Dot(before, after), SharpestMitre);
        inset.push_back(outline[index] + (before + after) * (distance / mitre));
    }
    return inset;
}

Outline RoundedOutline(int sides, float squareness) {
    const float step = 360.0f / static_cast<float>(sides);
    Outline outline;
    Vector2 reach(0.0f, 0.0f);
    for (int side = 0; side < sides; ++side) {
        // The half step puts corners on both sides of +y: four sides give 45, 135, 225 and 315
        // degrees.
        const Vector2 point = RoundedPoint((static_cast<float>(side) + 0.5f) * step, squareness);
        reach = {std::max(reach.x, std::abs(point.x)), std::max(reach.y, std::abs(point.y))};
        outline.push_back(point);
    }
    // Four sides at squareness 0 reach only 0.354 each way, and this stretches them to 0.5. One
    // factor per axis keeps the centre at the origin.
    for (Vector2& point : outline) {
        point = {0.5f * point.x / reach.x, 0.5f * point.y / reach.y};
    }
    return outline;
}

Outline RoundedArc(int sides, float squareness, float fromDegrees, float toDegrees) {
    Outline arc;
    // Both ends are included, so there is one point more than there are edges: two sides from 0 to
    // 90 degrees give points at 0, 45 and 90.
    for (int corner = 0; corner <= sides; ++corner) {
        const float along = static_cast<float>(corner) / static_cast<float>(sides);
        arc.push_back(RoundedPoint(std::lerp(fromDegrees, toDegrees, along), squareness));
    }
    return arc;
}

}  // namespace Art
