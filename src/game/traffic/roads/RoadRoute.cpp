/*
 * Plans the shortest way along a road map between two positions and measures places on it. The
 * constructor finds the road nearest to each position, searches from the goal, and strings the
 * points it passes into corners. `Locate` and `PointAt` then work on those corners alone. Each
 * spacer belongs to the leg between two successive corners, so there is one fewer of them. A route
 * stays empty if the map has no links or the goal can't be reached.
 */
#include "game/traffic/roads/RoadRoute.h"

#include <queue>

#include "game/traffic/roads/RoadMap.h"

using namespace Engine;

namespace Game::Traffic {

namespace {

constexpr int NoPoint = -1;

Vector3 NearestOnSegment(Vector3 start, Vector3 end, Vector3 position) {
    const Vector3 span = end - start;
    const float squaredLength = span.LengthSquared();
    // For a segment from 0 to 10 and a position at 4 along it, the share is 40 / 100 = 0.4. A
    // segment without length would divide by zero, so its start is the answer.
    return squaredLength > 0.0f ? Vector3::Lerp(start, end, Vector3::Dot(position - start, span) / squaredLength)
                                : start;
}

/// A place on the link between two points.
struct PlaceOnRoad {
    // The lower index comes first, so a road compares equal whichever end it was found from.
    std::array<int, 2> Ends{NoPoint, NoPoint};
    Vector3 Position;
    float Spacer = 0.0f;
};

PlaceOnRoad NearestRoad(const RoadMap& map, Vector3 position) {
    PlaceOnRoad nearest;
    float leastDistance = Math::Infinity;
    for (int index = 0; index < map.Count(); ++index) {
        for (const RoadMapLink& link : map[index].links) {
            const Vector3 place = NearestOnSegment(map[index].Point, map.Follow(link).Point, position);
            // Of equally near roads the first found is kept, and with it the spacer in that link's
            // direction.
            if (const float distance = Vector3::Distance(place, position); distance < leastDistance) {
                leastDistance = distance;
                nearest = {{std::min(index, link.index), std::max(index, link.index)}, place, link.SpacerLineWidth};
            }
        }
    }
    return nearest;
}

struct WayToGoal {
    // Infinite for a point from which the goal can't be reached. A finite length with no next
    // point means that the goal lies on a road at this point.
    float Length = Math::Infinity;
    int Next = NoPoint;
};

/// For every point of the map, by Dijkstra's search from the goal.
List<WayToGoal> WaysTo(const RoadMap& map, const PlaceOnRoad& goal) {
    List<WayToGoal> ways(static_cast<std::size_t>(map.Count()));
    std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> open;
    const auto offer = [&](int point, WayToGoal way) {
        // An entry in the queue that a shorter way has overtaken does no harm: by the time it is
        // taken out, its offers are no longer shorter.
        if (way.Length < ways[point].Length) {
            ways[point] = way;
            open.emplace(way.Length, point);
        }
    };
    for (const int end : goal.Ends) {
        offer(end, {Vector3::Distance(map[end].Point, goal.Position), NoPoint});
    }
    while (!open.empty()) {
        const auto [length, point] = open.top();
        open.pop();
        for (const RoadMapLink& link : map[point].links) {
            // Searching backwards works because each connection is listed at both ends. The way
            // from the linked point leads on through this one.
            offer(link.index, {length + Vector3::Distance(map[point].Point, map.Follow(link).Point), point});
        }
    }
    return ways;
}

}  // namespace

RoadRoute::RoadRoute(const RoadMap& map, Vector3 from, Vector3 heading, Vector3 to) {
    constexpr float TurningRoundCosts = 120.0f;  // metres
    const PlaceOnRoad start = NearestRoad(map, from);
    const PlaceOnRoad goal = NearestRoad(map, to);
    // A map without links leaves both places with no ends, which the search would use as indices.
    if (start.Ends[0] == NoPoint) {
        return;
    }
    // On a shared road the way is straight along it, and no search is needed.
    if (start.Ends == goal.Ends) {
        corners = {start.Position, goal.Position};
        spacers = {start.Spacer};
        return;
    }
    const List<WayToGoal> ways = WaysTo(map, goal);
    const auto lengthThrough = [&](int end) {
        const Vector3 firstLeg = map[end].Point - start.Position;
        // The sum less one end gives the other: of 3 and 7, 10 - 3 = 7.
        const int other = start.Ends[0] + start.Ends[1] - end;
        // Setting off against the heading counts as turning round, and so does a way that leads
        // from this end straight back over the starting road.
        const bool turnsRound = Vector3::Dot(firstLeg, heading) < 0.0f || ways[end].Next == other;
        return firstLeg.Length() + ways[end].Length + (turnsRound ? TurningRoundCosts : 0.0f);
    };
    // The charge only sways the choice. An end ahead at 30 + 200 = 230 m beats one behind at 10 +
    // 150 + 120 = 280 m.
    const int first = std::ranges::min(start.Ends, {}, lengthThrough);
    if (ways[first].Length == Math::Infinity) {
        return;
    }
    corners.push_back(start.Position);
    spacers.push_back(start.Spacer);
    for (int point = first; point != NoPoint; point = ways[point].Next) {
        const int next = ways[point].Next;
        const RoadMapLink* onward = next == NoPoint ? nullptr : map.FindLink(map[point], map[next]);
        corners.push_back(map[point].Point);
        // The last point has no next one; its leg runs along the goal's road and takes that road's
        // spacer.
        spacers.push_back(onward ? onward->SpacerLineWidth : goal.Spacer);
    }
    corners.push_back(goal.Position);
}

RoadRoute::Progress RoadRoute::Locate(Vector3 position) const {
    Progress progress{.Off = Math::Infinity};
    float length = 0.0f;
    for (int leg = 1; leg < corners.Count(); ++leg) {
        const Vector3 place = NearestOnSegment(corners[leg - 1], corners[leg], position);
        // Where a route comes equally near twice, the earlier leg counts.
        if (const float off = Vector3::Distance(place, position); off < progress.Off) {
            // With legs of 100 and 50 m and a position 3 m beside the 120 m mark, Off is 3, Done
            // 120 and Left 30.
            progress = {off, length + Vector3::Distance(corners[leg - 1], place)};
        }
        length += Vector3::Distance(corners[leg - 1], corners[leg]);
    }
    progress.Left = length - progress.Done;
    return progress;
}

Vector3 RoadRoute::PointAt(float distance, float toTheRight) const {
    for (int leg = 1; leg < corners.Count(); ++leg) {
        const Vector3 span = corners[leg] - corners[leg - 1];
        // With legs of 100 and 50 m, a distance of 120 leaves 20 for the second leg. A negative
        // one gives a point before the start.
        if (distance <= span.Length()) {
            const Vector3 along = span.Normalized();
            const Vector3 right = Vector3::Cross(Vector3::Up, along);
            return corners[leg - 1] + along * distance + right * (spacers[leg - 1] + toTheRight);
        }
        distance -= span.Length();
    }
    // Beyond the end the last corner is the answer, with no shift to the side. The route must not
    // be empty.
    return corners.back();
}

}  // namespace Game::Traffic
