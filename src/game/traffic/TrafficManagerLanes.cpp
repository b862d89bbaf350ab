/*
 * Works out where lanes run and which way traffic goes on. A link between two map points becomes a
 * lane by moving sideways from the centre line and back from crossroads; cars and walkers share
 * that calculation and differ in widths and height. Route picking then moves a `from`, `to` and
 * line number along the links, and those three are what the lane calculation takes. The
 * nearest-point searches supply points of the map by position. Points are compared by address, so
 * callers must pass the map's own points and not copies.
 */
#include "engine/scene/Essentials.h"
#include "game/core/sectors/SectorManager.h"
#include "game/traffic/TrafficManager.h"
#include "game/traffic/roads/Node.h"

using namespace Engine;

namespace Game::Traffic {

namespace {

constexpr int CrossroadLinks = 3;

struct LaneStretch {
    Vector3 Start;
    Vector3 End;
};

LaneStretch LaneOf(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line, float width,
                   float pullBack) {
    const Vector3 direction = (to.Point - from.Point).Normalized();
    const float spacer = TrafficManager::CalculateSpacerLineWidth(map, from, to);
    const float offset = width * (static_cast<float>(line) - 0.5f);
    float bendAtFrom = 1.0f;
    float bendAtTo = 1.0f;
    // Arriving at `from` out of `to` is the reverse of the travel direction, so its left is the
    // traveller's right. At `to` the heading is the real one, which is why that normal is
    // subtracted below.
    const Vector3 right = TrafficManager::LineNormal(map, from, to, bendAtFrom);
    const Vector3 left = TrafficManager::LineNormal(map, to, from, bendAtTo);
    // A bend widens only the lane offset; the spacer keeps its width.
    return {
        from.Point + TrafficManager::CrossRoadShift(from, direction, pullBack) + right * (spacer + offset * bendAtFrom),
        to.Point - TrafficManager::CrossRoadShift(to, direction, pullBack) - left * (spacer + offset * bendAtTo)};
}

/// The first of the nearest.
template <class Points>
RoadMapPointRef Nearest(const Points& points, Vector3 position) {
    // Stays unset if there are no points, which callers see as none.
    RoadMapPointRef nearest;
    float least = Math::Infinity;
    for (const RoadMapPointRef point : points) {
        const float squared = (point->Point - position).LengthSquared();
        if (squared < least) {
            least = squared;
            nearest = point;
        }
    }
    return nearest;
}

}  // namespace

void TrafficManager::CalcTargetPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to, int line,
                                     Vector3& startLine, Vector3& endLine) const {
    const LaneStretch lane = LaneOf(map, from, to, line, RoadLineSize, RoadLineSize + OffsetFromCrossRoadPoint);
    startLine = lane.Start + Vector3::Up * LinePointUpShift;
    endLine = lane.End + Vector3::Up * LinePointUpShift;
}

void TrafficManager::CalcTargetSidewalkPoint(const RoadMap& map, const RoadMapPoint& from, const RoadMapPoint& to,
                                             int line, Vector3& startLine, Vector3& endLine) const {
    const LaneStretch lane = LaneOf(map, from, to, line, SideWalkLineSize, SideWalkLineSize);
    startLine = lane.Start;
    endLine = lane.End;
}

Vector3 TrafficManager::CrossRoadShift(const RoadMapPoint& atPoint, Vector3 lineDirection, float shiftValue) {
    if (atPoint.links.Count() < CrossroadLinks) {
        return Vector3::Zero;
    }
    // With a pull-back of 3 and a `LineCount` of 2 the lane stops 6 metres short, leaving more
    // room at wider crossroads.
    return lineDirection * (shiftValue * static_cast<float>(atPoint.LineCount));
}

Vector3 TrafficManager::LineNormal(const RoadMap& map, const RoadMapPoint& normalPoint,
                                   const RoadMapPoint& oppositePoint, float& turnRadius) {
    Vector3 heading = (normalPoint.Point - oppositePoint.Point).Normalized();
    turnRadius = 1.0f;
    if (normalPoint.links.Count() == 2) {
        const RoadMapPoint& first = map.Follow(normalPoint.links[0]);
        // Picks the neighbour that is not the one arrived from.
        const RoadMapPoint& next = &first == &oppositePoint ? map.Follow(normalPoint.links[1]) : first;
        const Vector3 onward = (next.Point - normalPoint.Point).Normalized();
        // The distance between two unit vectors: 0 straight on, about 1.41 at a right angle. It
        // passes 1 only for bends sharper than 60 degrees, so gentler ones keep the plain width.
        turnRadius = std::max(1.0f, Vector3::Distance(heading, onward));
        heading = (heading + onward).Normalized();
    }
    return Vector3::Cross(heading, Vector3::Up);
}

float TrafficManager::CalculateSpacerLineWidth(const RoadMap& map, const RoadMapPoint& firsPoint,
                                               const RoadMapPoint& secondPoint) {
    const RoadMapLink* there = map.FindLink(firsPoint, secondPoint);
    const RoadMapLink* back = map.FindLink(secondPoint, firsPoint);
    // Averaging gives both directions the same spacer: 1 and 2 make 1.5 either way. A one-way link
    // uses its own.
    if (there && back) {
        return (there->SpacerLineWidth + back->SpacerLineWidth) * 0.5f;
    }
    const RoadMapLink* only = there ? there : back;
    return only ? only->SpacerLineWidth : 0.0f;
}

void TrafficManager::GetNextRoute(const RoadMap& map, RoadMapPointRef& from, RoadMapPointRef& to, int& line) {
    const List<RoadMapLink>& links = to->links;
    // `to` must have at least one link.
    int choice = Random::Range(0, links.Count());
    if (from == &map.Follow(links[choice])) {
        // The link after the one leading back takes over its share: of three links, it is picked
        // two times in three. With a single link the remainder is 0 again, which is the turn at a
        // dead end.
        choice = (choice + 1) % links.Count();
    }
    from = std::exchange(to, map.Follow(links[choice]));

    const bool mayChangeLane = from->LineCount < to->LineCount || from->links.Count() != 2;
    line = mayChangeLane ? Random::Range(1, to->LineCount + 1) : std::min(line, to->LineCount);
}

RoadMapPointRef TrafficManager::BestDestinationPoint(const RoadMap& map, const RoadMapPoint& point) {
    return map.Follow(Random::Shared().Pick(point.links));
}

RoadMapPointRef TrafficManager::FindClosestRoadPointFullSearch(Vector3 pos) const {
    return m_RoadMapCars ? Nearest(*m_RoadMapCars, pos) : nullptr;
}

RoadMapPointRef TrafficManager::FindClosestPedestrianPointFullSearch(Vector3 pos) const {
    return m_RoadMapPedestrian ? Nearest(*m_RoadMapPedestrian, pos) : nullptr;
}

RoadMapPointRef TrafficManager::FindClosestPedestrianPoint(Vector3 pos) const {
    const List<RoadMapPointRef>* points = sectorToSidewalkPoints.Find(SectorManager::Instance()->GetSector(pos));
    return points ? Nearest(*points, pos) : nullptr;
}

void TrafficManager::ProblemFixer() {
    for (const Ref<Node> node : FindAllInScene<Node>(Inactive::Include)) {
        // `Links` is emptied as it is read, so a second run finds nothing to move. Targets already
        // in `NodeLinks` keep their entry.
        for (const Ref<Node> target : std::exchange(node->Links, {})) {
            if (!node->FindLink(target)) {
                node->NodeLinks.push_back({target});
            }
        }
    }
}

}  // namespace Game::Traffic
