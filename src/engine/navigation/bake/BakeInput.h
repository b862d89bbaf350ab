#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// The walker that a navigation mesh is made for, and how finely it is made. Lengths are in metres.
struct BakeSettings {
    static void Describe(TypeBuilder<BakeSettings>& type);

    float WalkerRadius = 0.3f;  ///< the mesh keeps this far from walls, rounded up to whole cells
    float WalkerHeight = 1.8f;  ///< the headroom needed
    float StepHeight = 0.4f;
    float SteepestSlope = 45.0f;  ///< degrees
    float CellSize = 0.25f;
    float CellHeight = 0.1f;
    float Ceiling = 150.0f;  ///< nothing above this height is walked on

    /// Cells along the side of a tile.
    static constexpr int TileCells = 96;

    float TileSize() const { return TileCells * CellSize; }
};

/// The surface of one collider in world space. `Cross(b - a, c - a)` points out of it.
struct NavigationSolid {
    using Triangle = std::array<Vector3, 3>;

    std::vector<Triangle> Triangles;
    bool IsConvex = false;  ///< a convex solid is filled, so that no mesh forms on the ground inside it
};

/// What a navigation mesh is baked from.
struct NavigationGeometry {
    std::vector<NavigationSolid> Solids;
    std::vector<Bounds> Waters;  ///< ground inside these boxes is of the area `Water`
};

}  // namespace Engine
