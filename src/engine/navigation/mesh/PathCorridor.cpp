/*
 * Keeps a walker's place on the mesh and the chain of polygons from there to its goal. `Follow` is
 * to be called as the walker moves: it slides the corridor along, and where that cannot keep up,
 * or rebuilt tiles have voided the chain, it starts from the nearest place and plans again. `Take`
 * accepts a path, and a status of `None` means that there is none and the chain is just the
 * polygon stood on. `Corners` and what builds on it leave the chain alone, while `NextCorner` may
 * shorten it.
 */
#include "engine/navigation/mesh/PathCorridor.h"

#include <DetourPathCorridor.h>

#include "engine/navigation/mesh/NavigationMesh.h"

namespace Engine {

namespace {

/// The corridor lengthens its chain in place, so it needs room beyond the longest path.
constexpr int ChainRoom = NavigationMesh::LongestPath + 64;

Vector3 ToVector(const float* coordinates) {
    return {coordinates[0], coordinates[1], coordinates[2]};
}

bool AreOnePlace(Vector3 first, Vector3 second) {
    constexpr float Sideways = 0.1f;
    constexpr float Upwards = 1.5f;
    return (first - second).XZ().Length() < Sideways && std::abs(first.y - second.y) < Upwards;
}

}  // namespace

PathCorridor::PathCorridor(NavigationMesh& navigationMesh, const NavigationPoint& start, AreaMask walkableAreas)
    : mesh(navigationMesh),
      corridor(std::make_unique<dtPathCorridor>()),
      areas(walkableAreas),
      followed(start.Position),
      revision(navigationMesh.Revision()) {
    corridor->init(ChainRoom);
    Restart(start);
}

PathCorridor::~PathCorridor() = default;

bool PathCorridor::Follow(Vector3 position, float snapRange) {
    if (!mesh) {
        return false;
    }
    const bool isOutdated = IsOutdated();
    if (!isOutdated) {
        if (position == followed) {
            return true;
        }
        Slide(position);
    }
    followed = position;
    if (!isOutdated && AreOnePlace(Position(), position)) {
        return true;
    }
    // Either the walker is beside the mesh, as when it brushes a wall, or it has got somewhere else by other means.
    const std::optional<NavigationPoint> nearest = mesh->FindNearest(position, snapRange, areas);
    // Beside a wall the nearest place is where the corridor already is, so the chain is kept and
    // nothing is planned anew.
    if (nearest && (isOutdated || !AreOnePlace(Position(), nearest->Position))) {
        Restart(*nearest);
    }
    return nearest.has_value();
}

void PathCorridor::Slide(Vector3 towards) {
    const dtQueryFilter filter = NavigationMesh::FilterFor(areas);
    corridor->movePosition(&towards.x, &mesh->Query(), &filter);
    followed = Position();
}

bool PathCorridor::IsOutdated() {
    const int current = mesh->Revision();
    // The exchange stores the new revision, so that each change is looked at once.
    if (std::exchange(revision, current) == current) {
        return false;
    }
    const dtQueryFilter filter = NavigationMesh::FilterFor(areas);
    // A partial path is planned again even if its polygons still exist, since the rebuilt tiles
    // may have opened the way.
    return status == PathStatus::Partial || !corridor->isValid(ChainRoom, &mesh->Query(), &filter);
}

void PathCorridor::Restart(const NavigationPoint& start) {
    corridor->reset(start.Polygon, &start.Position.x);
    if (status != PathStatus::None) {
        Take(Plan(goal));
    }
}

NavigationPath PathCorridor::Plan(Vector3 to) const {
    return mesh->FindPath({.Position = Position(), .Polygon = corridor->getFirstPoly()}, to, areas);
}

void PathCorridor::Take(const NavigationPath& path) {
    if (!path || path.Corners.empty()) {
        Clear();
        return;
    }
    const dtQueryFilter filter = NavigationMesh::FilterFor(areas);
    const auto exists = [&](PolygonId polygon) { return mesh->Query().isValidPolyRef(polygon, &filter); };
    // The path may have been found before the walker moved on or tiles were rebuilt, so it is used
    // only if it starts on the present polygon and the filter still passes all of its polygons.
    const bool fits = path.Polygons.front() == corridor->getFirstPoly() && std::ranges::all_of(path.Polygons, exists);
    // Either choice yields a temporary, which lives as long as the reference.
    const NavigationPath& taken = fits ? path : Plan(path.Goal);
    if (!taken) {
        Clear();
        return;
    }
    status = taken.Status;
    // This is the goal as asked for, not the corner reached, so that a later plan can get further.
    goal = taken.Goal;
    corridor->setCorridor(&taken.Corners.back().x, taken.Polygons.data(), static_cast<int>(taken.Polygons.size()));
}

void PathCorridor::Clear() {
    // The status must change first: `Restart` would otherwise plan to the old goal again, and
    // `Take` could lead back here without end.
    status = PathStatus::None;
    Restart({.Position = Position(), .Polygon = corridor->getFirstPoly()});
}

Vector3 PathCorridor::Position() const {
    return ToVector(corridor->getPos());
}

Vector3 PathCorridor::End() const {
    return status == PathStatus::None ? Position() : ToVector(corridor->getTarget());
}

Vector3 PathCorridor::NextCorner() {
    constexpr int Ahead = 3;
    constexpr float ShortcutRange = 60.0f;
    if (status == PathStatus::None) {
        return Position();
    }
    std::array<Vector3, Ahead> corners;
    std::array<unsigned char, Ahead> kinds{};
    std::array<PolygonId, Ahead> polygons{};
    const dtQueryFilter overLand = NavigationMesh::FilterFor(areas & MaskOf(NavigationArea::Ground));
    const auto findCorners = [&] {
        return corridor->findCorners(&corners[0].x, kinds.data(), polygons.data(), Ahead, &mesh->Query(), &overLand);
    };
    int count = findCorners();
    if (count > 1) {
        // A chain can bend round the corner of a tile in open ground. Where the corner after it is in sight, cut
        // across.
        const float range = std::min(ShortcutRange, (corners[1] - Position()).XZ().Length());
        // The range is the length of the ray: a corner 12 metres off gives 12, and one at 100
        // gives 60. The filter keeps the shortcut from crossing water.
        corridor->optimizePathVisibility(&corners[1].x, range, &mesh->Query(), &overLand);
        count = findCorners();
    }
    return count > 0 ? corners[0] : End();
}

List<NavigationPoint> PathCorridor::Corners(bool atAreas) const {
    if (!mesh) {
        return {};
    }
    const std::span chain(corridor->getPath(), static_cast<std::size_t>(corridor->getPathCount()));
    return mesh->Straighten(Position(), End(), chain, atAreas);
}

float PathCorridor::RemainingDistance() const {
    float distance = 0.0f;
    Vector3 previous = Position();
    // The first corner is the present position and adds nothing.
    for (const NavigationPoint& corner : Corners(false)) {
        distance += Vector3::Distance(std::exchange(previous, corner.Position), corner.Position);
    }
    return distance;
}

PathSample PathCorridor::SampleAhead(float distance, AreaMask allowed) const {
    PathSample sample{.Position = Position()};
    // Corners also mark each change of area, so a leg lies within one. With legs of 6 and 8 and a
    // distance of 10, 4 are left after the first, and the sample ends 4 into the second.
    for (const NavigationPoint& corner : Corners(true)) {
        const float leg = Vector3::Distance(sample.Position, corner.Position);
        if (leg > distance) {
            sample.Position = Vector3::MoveTowards(sample.Position, corner.Position, distance);
            break;
        }
        distance -= leg;
        // The area is the one that begins at this corner, so the sample stops on the border of an
        // area that is not allowed.
        sample = {corner.Position, corner.Area, (MaskOf(corner.Area) & allowed) == 0};
        if (sample.IsCutShort) {
            break;
        }
    }
    return sample;
}

}  // namespace Engine
