/*
 * Compares and rounds vectors. The distance checks work on squares and so need no root; z counts
 * as well, which makes InsideCircle a test against a sphere. Rounding goes through RoundComponent
 * for each component.
 */
#include "game/core/utilities/Vector3Extension.h"

using namespace Engine;

namespace Game::Vector3Extension {
namespace {

float RoundComponent(float value, int digits, TieRule ties) {
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    // With 0 digits, 2.5 becomes 2 under ToEven and 3 under AwayFromZero. nearbyint follows the
    // current rounding mode, which is to even by default.
    return static_cast<float>((ties == TieRule::ToEven ? std::nearbyint(scaled) : std::round(scaled)) / scale);
}

}  // namespace

bool Compare(Vector3 a, Vector3 b, double precision) {
    return (a - b).LengthSquared() <= precision;
}

bool InsideCircle(Vector3 a, Vector3 b, float radius) {
    return (a - b).LengthSquared() <= radius * radius;
}

Vector3 Round(Vector3 vector, int digits, TieRule ties) {
    const Vector2 flat = Round(vector.XY(), digits, ties);
    return {flat.x, flat.y, RoundComponent(vector.z, digits, ties)};
}

Vector2 Round(Vector2 vector, int digits, TieRule ties) {
    return {RoundComponent(vector.x, digits, ties), RoundComponent(vector.y, digits, ties)};
}

}  // namespace Game::Vector3Extension
