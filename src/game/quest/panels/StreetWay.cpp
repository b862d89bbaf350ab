#include "game/quest/panels/StreetWay.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Quests {

Vector3 StreetWay::NextCorner(Vector3 hero, Vector3 goal, const StreetWaySettings& settings) {
    wayAge += Time::Delta();
    if (wayAge >= settings.WayEvery || !(wayTo == goal)) {
        // Only a way that reaches the goal is followed.
        const NavigationPath found = Navigation::FindPath(hero, goal, MaskOf(NavigationArea::Ground));
        way = found.Status == PathStatus::Complete ? found.Corners : List<Vector3>();
        for (int corner = 1; corner + 1 < way.Count(); ++corner) {
            way[corner] = AwayFromTheWalls(way[corner], settings.CornerRoom);
        }
        wayTo = goal;
        wayAge = 0.0f;
    }
    // The first corner is where he stands; the last is the goal.
    for (int corner = 1; corner + 1 < way.Count(); ++corner) {
        if (Vector3::Distance(way[corner].WithY(0.0f), hero.WithY(0.0f)) > settings.CornerPassed) {
            return way[corner];
        }
    }
    return goal;
}

Vector3 StreetWay::AwayFromTheWalls(Vector3 corner, float room) {
    // The walkers' way turns a body's width from the corners of the blocks and runs as near along their walls.
    static const QueryFilter Walls{LayerMask::Of({"Terrain", "Building"}), Triggers::Ignore};
    constexpr int Looks = 8;
    const Vector3 body = corner + Vector3::Up * 1.2f;
    Vector3 push;
    for (int look = 0; look < Looks; ++look) {
        const Vector3 towards =
            Quaternion::Euler(0.0f, 360.0f * static_cast<float>(look) / Looks, 0.0f) * Vector3::Forward;
        if (const std::optional<RayHit> wall = Physics::Raycast({body, towards}, room, Walls)) {
            push -= towards * (room - wall->Distance);
        }
    }
    if (push.Length() < 0.1f) {
        return corner;
    }
    // Out into the street, but not into the wall of the block across a lane.
    const Vector3 out = push.Normalized() * std::min(push.Length(), room);
    return Physics::Linecast(body, body + out + out.Normalized() * BodyRadius, Walls) ? corner : corner + out;
}

}  // namespace Game::Quests
