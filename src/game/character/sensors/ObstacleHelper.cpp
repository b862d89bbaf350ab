/*
 * Finds an obstacle with two rays, one forward to its face and one down onto its top, and then
 * sorts it by height. GetType also casts upward for headroom. A result of type None may still
 * carry points and distances, so callers must test Type first.
 */
#include "game/character/sensors/ObstacleHelper.h"

#include "engine/physics/Queries.h"

using namespace Engine;

namespace Game::Character::ObstacleHelper {

Obstacle FindObstacle(Vector3 pos, Vector3 dir, float maxDistance, float maxHeight, LayerMask layerMask) {
    constexpr float KneeHeight = 0.5f;
    constexpr float SteepNormal = 0.2f;
    constexpr float BehindTheEdge = 0.25f;
    const List<RayHit> hits =
        Physics::RaycastAll({pos + Vector3::Up * KneeHeight, dir}, maxDistance, {layerMask, Triggers::Ignore});
    // Gentler slopes are passed over as ground to walk on; only a steep or overhanging face
    // counts.
    const RayHit* face = hits.FindIf([](const RayHit& hit) { return hit.Normal.y < SteepNormal; });
    if (!face) {
        return {};
    }

    // With feet at 0, a level dir and maxHeight 3, the face is hit at 0.5 and this probe starts at
    // 3.5. A top at 1.2 is then met after 2.3, and GetType calls it medium.
    const Vector3 above = face->Point + dir * BehindTheEdge + Vector3::Up * maxHeight;
    const std::optional<RayHit> top = Physics::Raycast({above, Vector3::Down}, maxHeight, Triggers::Ignore);
    if (!top) {
        return {};
    }
    return {GetType(pos, top->Point), top->Point, face->Normal, top->Distance, face->Distance};
}

ObstacleType GetType(Vector3 ground, Vector3 top) {
    const float height = top.y - ground.y;
    // The limits belong to the next class up: exactly 1.0 is medium, 1.5 is high and 3.0 is no
    // obstacle.
    if (height >= HeightObstacleHigh || Physics::Raycast({top, Vector3::Up}, HeightCharacter, Triggers::Ignore)) {
        return ObstacleType::None;
    }
    if (height < HeightObstacleLow) {
        return ObstacleType::ObstacleLow;
    }
    return height < HeightObstacleMid ? ObstacleType::ObstacleMedium : ObstacleType::ObstacleHigh;
}

}  // namespace Game::Character::ObstacleHelper
