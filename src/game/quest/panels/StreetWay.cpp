#include "game/quest/panels/StreetWay.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Quests {

namespace {

float GroundDistance(Vector3 from, Vector3 to) {
    return Vector3::Distance(from.WithY(0.0f), to.WithY(0.0f));
}

float GroundDistanceToStretch(Vector3 point, Vector3 from, Vector3 to) {
    const Vector3 stretch = (to - from).WithY(0.0f);
    const float length = stretch.LengthSquared();
    const float along =
        length > 0.0f ? std::clamp(Vector3::Dot((point - from).WithY(0.0f), stretch) / length, 0.0f, 1.0f) : 0.0f;
    return GroundDistance(point, from + stretch * along);
}

}  // namespace

Vector3 StreetWay::NextCorner(Vector3 hero, Vector3 goal, const StreetWaySettings& settings) {
    wayAge += Time::Delta();
    if (wayAge >= settings.WayEvery || !(wayTo == goal)) {
        LookForTheWay(hero, goal, settings);
    }
    PassCorners(hero, settings);
    // The first corner is where he stood; the last is the goal.
    return nextCorner + 1 < way.Count() ? way[nextCorner] : goal;
}

void StreetWay::LookForTheWay(Vector3 hero, Vector3 goal, const StreetWaySettings& settings) {
    // Only a way that reaches the goal is followed.
    const NavigationPath found = Navigation::FindPath(hero, goal, MaskOf(NavigationArea::Ground));
    List<Vector3> fresh = found.Status == PathStatus::Complete ? found.Corners : List<Vector3>();
    for (int corner = 1; corner + 1 < fresh.Count(); ++corner) {
        fresh[corner] = AwayFromTheWalls(fresh[corner], settings.CornerRoom);
    }
    if (!(wayTo == goal) || !KeepsTheWay(hero, fresh, settings)) {
        way = std::move(fresh);
        nextCorner = 1;
    }
    wayTo = goal;
    wayAge = 0.0f;
}

bool StreetWay::KeepsTheWay(Vector3 hero, const List<Vector3>& fresh, const StreetWaySettings& settings) const {
    if (fresh.Count() < 2 || nextCorner >= way.Count()) {
        return false;
    }
    if (GroundDistanceToStretch(hero, way[nextCorner - 1], way[nextCorner]) > settings.StrayFrom) {
        return false;
    }
    return LengthOf(hero, way, nextCorner) <= LengthOf(hero, fresh, 1) + settings.ShorterBy;
}

void StreetWay::PassCorners(Vector3 hero, const StreetWaySettings& settings) {
    // A corner is behind him once he stands by it, or nearer to the corner after it than it is: he has cut round it,
    // and to point back at it would turn him about.
    while (nextCorner + 1 < way.Count()) {
        const Vector3 corner = way[nextCorner];
        const Vector3 after = way[nextCorner + 1];
        if (GroundDistance(corner, hero) > settings.CornerPassed &&
            GroundDistance(hero, after) >= GroundDistance(corner, after)) {
            return;
        }
        ++nextCorner;
    }
}

float StreetWay::LengthOf(Vector3 from, const List<Vector3>& corners, int first) {
    float length = 0.0f;
    for (int corner = first; corner < corners.Count(); ++corner) {
        length += GroundDistance(from, corners[corner]);
        from = corners[corner];
    }
    return length;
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
