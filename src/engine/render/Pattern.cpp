/*
 * Projects a point onto two axes within its face, so that patterns follow walls at any angle.
 */
#include "engine/render/Pattern.h"

namespace Engine {

Vector2 PatternCoordinates(const Vector3& position, const Vector3& normal) {
    constexpr float LevelEnough = 0.999f;
    const Vector3 outward = normal.Normalized();
    // A nearly vertical normal leaves almost no cross product with up to take a direction from.
    if (std::abs(outward.y) > LevelEnough) {
        return position.XZ();
    }
    const Vector3 along = Vector3::Cross(outward, Vector3::Up).Normalized();
    const Vector3 upward = Vector3::Cross(along, outward);
    return {Vector3::Dot(position, along), Vector3::Dot(position, upward)};
}

}  // namespace Engine
