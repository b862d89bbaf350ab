/*
 * Finds places on the mesh and ways between them. `FindPath` pins the goal to a polygon, finds a
 * chain of polygons that leads there, and then pulls a line tight through the chain to get the
 * corners. The area mask becomes a filter that says which polygons may be used and what they cost.
 * Where nothing is found, the result is empty: no point, or a path without polygons.
 */
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cfloat>

#include "engine/navigation/mesh/NavigationMesh.h"

namespace Engine {

namespace {

/// How many polygons a search may visit. Without a limit, a goal on a roof would have the whole city searched.
int SearchBudget(Vector3 from, Vector3 to) {
    // At 100 metres this comes to 1500 + 0.3 * 10000 = 4500. The square follows the area over
    // which a search spreads.
    constexpr float ForAnyDistance = 1500.0f;
    constexpr float PerSquareMetre = 0.3f;
    return Math::TruncateToInt(ForAnyDistance + PerSquareMetre * (to - from).XZ().LengthSquared());
}

}  // namespace

dtQueryFilter NavigationMesh::FilterFor(AreaMask areas) {
    // A metre of water weighs as much as 20 of ground, so a swim of 5 metres loses to a walk round
    // of less than 100.
    constexpr float WaterCost = 20.0f;
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    filter.setAreaCost(static_cast<int>(NavigationArea::Water), WaterCost);
    return filter;
}

NavigationArea NavigationMesh::AreaOf(PolygonId polygon) const {
    unsigned char area = 0;
    mesh->getPolyArea(polygon, &area);
    return static_cast<NavigationArea>(area);
}

std::optional<NavigationPoint> NavigationMesh::FindInBox(Vector3 point, Vector3 extents, AreaMask areas) {
    const dtQueryFilter filter = FilterFor(areas);
    NavigationPoint found;
    Query().findNearestPoly(&point.x, &extents.x, &filter, &found.Polygon, &found.Position.x);
    // The library answers for every polygon whose bounds reach into the box, however far its nearest point is.
    if (found.Polygon == 0 || !Bounds{point, extents}.Contains(found.Position)) {
        return std::nullopt;
    }
    found.Area = AreaOf(found.Polygon);
    return found;
}

// A small box touches few polygons, so it is tried first. With a range of 5, the search widens
// from 1 to 5 only when the small box gives nothing.
std::optional<NavigationPoint> NavigationMesh::FindNearest(Vector3 point, float range, AreaMask areas) {
    constexpr float UsualRange = 1.0f;
    const std::optional<NavigationPoint> near = FindInBox(point, Vector3::One * std::min(range, UsualRange), areas);
    return near || range <= UsualRange ? near : FindInBox(point, Vector3::One * range, areas);
}

std::optional<NavigationPoint> NavigationMesh::FindEnd(Vector3 goal, AreaMask areas) {
    // For someone in the air, the street below is a better answer than a roof to the side, though that may be nearer.
    constexpr Vector3 At{1.0f, 1.0f, 1.0f};
    constexpr Vector3 Beside{5.0f, 5.0f, 5.0f};
    constexpr Vector3 Below{1.0f, 500.0f, 1.0f};
    constexpr Vector3 Around{40.0f, 500.0f, 40.0f};
    // The order of the boxes decides. For a goal 30 metres above a street, with a roof 10 to the
    // side, the first two find nothing and the narrow shaft finds the street before the wide box
    // could offer the roof.
    for (const Vector3 extents : {At, Beside, Below, Around}) {
        if (const std::optional<NavigationPoint> found = FindInBox(goal, extents, areas)) {
            return found;
        }
    }
    return std::nullopt;
}

std::vector<PolygonId> NavigationMesh::FindChain(const NavigationPoint& start, const NavigationPoint& end,
                                                 AreaMask areas) {
    std::array<PolygonId, LongestPath> chain;
    int count = 0;
    // A ray takes no account of costs, so it may cross only ground. Otherwise it would swim
    // straight on where walking round is cheaper.
    const dtQueryFilter overLand = FilterFor(areas & MaskOf(NavigationArea::Ground));
    float blockedAt = 0.0f;
    Query().raycast(start.Polygon, &start.Position.x, &end.Position.x, &overLand, &blockedAt, nullptr, chain.data(),
                    &count, LongestPath);
    // `FLT_MAX` means that the ray met no wall. It ignores height, so it can still end on another
    // storey than the goal's, which the last polygon shows.
    if (blockedAt < FLT_MAX || count == 0 || chain[static_cast<std::size_t>(count - 1)] != end.Polygon) {
        const dtQueryFilter filter = FilterFor(areas);
        // If the budget runs out first, the chain leads to the polygon that came nearest to the
        // end.
        query->initSlicedFindPath(start.Polygon, end.Polygon, &start.Position.x, &end.Position.x, &filter);
        query->updateSlicedFindPath(SearchBudget(start.Position, end.Position), nullptr);
        query->finalizeSlicedFindPath(chain.data(), &count, LongestPath);
    }
    return {chain.begin(), chain.begin() + count};
}

NavigationPath NavigationMesh::FindPath(const NavigationPoint& start, Vector3 goal, AreaMask areas) {
    NavigationPath path{.Goal = goal};
    const std::optional<NavigationPoint> end = FindEnd(goal, areas);
    if (end) {
        path.Polygons = FindChain(start, *end, areas);
    }
    if (path.Polygons.empty()) {
        return path;
    }
    path.Status = path.Polygons.back() == end->Polygon ? PathStatus::Complete : PathStatus::Partial;
    Vector3 reached;
    // On a partial path this is the point of the last polygon that is nearest to the end.
    query->closestPointOnPoly(path.Polygons.back(), &end->Position.x, &reached.x, nullptr);
    for (const NavigationPoint& corner : Straighten(start.Position, reached, path.Polygons, false)) {
        path.Corners.push_back(corner.Position);
    }
    return path;
}

List<NavigationPoint> NavigationMesh::Straighten(Vector3 from, Vector3 to, std::span<const PolygonId> polygons,
                                                 bool atAreas) {
    constexpr int Ends = 2;
    const int room = static_cast<int>(polygons.size()) + Ends;
    List<Vector3> positions(static_cast<std::size_t>(room));
    List<PolygonId> entered(static_cast<std::size_t>(room));
    int count = 0;
    Query().findStraightPath(&from.x, &to.x, polygons.data(), room - Ends, &positions[0].x, nullptr, entered.data(),
                             &count, room, atAreas ? DT_STRAIGHTPATH_AREA_CROSSINGS : 0);
    List<NavigationPoint> corners;
    for (int index = 0; index < count; ++index) {
        // The library gives 0 as the polygon of the final corner, since none is entered there.
        const PolygonId polygon = entered[index] != 0 ? entered[index] : polygons.back();
        corners.push_back({positions[index], AreaOf(polygon), polygon});
    }
    return corners;
}

}  // namespace Engine
