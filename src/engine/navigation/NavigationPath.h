#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/List.h"
#include "engine/math/Vector.h"

namespace Engine {

/// What a place on a navigation mesh is like. Paths keep out of water unless the way round is very long.
enum class NavigationArea { Ground, Water };

/// A set of areas, one bit for each.
using AreaMask = int;

constexpr AreaMask MaskOf(NavigationArea area) {
    return 1 << static_cast<int>(area);
}

constexpr AreaMask AllAreas = MaskOf(NavigationArea::Ground) | MaskOf(NavigationArea::Water);

/// Names a polygon of a mesh until an obstacle changes its tile; 0 is none.
using PolygonId = std::uint32_t;

/// A place on a navigation mesh.
struct NavigationPoint {
    Vector3 Position;
    NavigationArea Area = NavigationArea::Ground;
    PolygonId Polygon = 0;
};

enum class PathStatus {
    None,      ///< there is no mesh near the start or the goal
    Partial,   ///< the goal cannot be reached; the path ends as near to it as can be
    Complete,  ///< it ends at the place on the mesh that is nearest to the goal
};

struct NavigationPath {
    PathStatus Status = PathStatus::None;
    Vector3 Goal;                     ///< as it was asked for
    List<Vector3> Corners;            ///< from the start to the end, both included
    std::vector<PolygonId> Polygons;  ///< that it leads through

    /// True for a partial path too.
    explicit operator bool() const { return Status != PathStatus::None; }

    float Length() const {
        float length = 0.0f;
        for (int corner = 1; corner < Corners.Count(); ++corner) {
            length += Vector3::Distance(Corners[corner - 1], Corners[corner]);
        }
        return length;
    }
};

/// Where a look ahead along a path ended.
struct PathSample {
    Vector3 Position;
    NavigationArea Area = NavigationArea::Ground;
    bool IsCutShort = false;  ///< by an area that it was not to enter
};

}  // namespace Engine
