#pragma once

#include <memory>
#include <optional>

#include "engine/base/Ref.h"
#include "engine/navigation/NavigationPath.h"

class dtPathCorridor;

namespace Engine {

class NavigationMesh;

/// A walker's place on one mesh and the chain of polygons from there to its goal. The chain is mended as the walker
/// moves, and only planned again when the walker has jumped or the mesh has changed under it.
class PathCorridor {
public:
    PathCorridor(NavigationMesh& navigationMesh, const NavigationPoint& start, AreaMask walkableAreas);
    ~PathCorridor();

    /// Follows the walker to `position`. False when the mesh is gone or further than `snapRange` from there.
    bool Follow(Vector3 position, float snapRange);

    /// Moves over the mesh towards a place nearby, along any wall that is in the way.
    void Slide(Vector3 towards);

    /// The way from here, without taking it.
    NavigationPath Plan(Vector3 goal) const;

    /// Takes the path, or plans one to its goal when it does not start here.
    void Take(const NavigationPath& path);
    void Clear();

    AreaMask Areas() const { return areas; }
    PathStatus Status() const { return status; }
    Vector3 Position() const;
    Vector3 End() const;
    Vector3 NextCorner();
    float RemainingDistance() const;
    PathSample SampleAhead(float distance, AreaMask allowed) const;

    /// See `NavigationMesh::Straighten`.
    List<NavigationPoint> Corners(bool atAreas) const;

private:
    void Restart(const NavigationPoint& start);
    bool IsOutdated();

    Ref<NavigationMesh> mesh;
    std::unique_ptr<dtPathCorridor> corridor;
    AreaMask areas;
    PathStatus status = PathStatus::None;
    Vector3 goal;
    Vector3 followed;
    int revision = 0;
};

}  // namespace Engine
