#pragma once

#include "engine/navigation/bake/BakedTile.h"

namespace Engine {

/// The part of the world that one tile is baked from. It points into a `NavigationGeometry`.
struct TileInput {
    std::vector<const NavigationSolid::Triangle*> Triangles;
    std::vector<const NavigationSolid*> SolidsToFill;
    std::vector<Bounds> Waters;
};

/// How far beyond its edges geometry has a bearing on a tile.
float TileMargin(const BakeSettings& settings);

Bounds BoundsOf(std::span<const NavigationSolid::Triangle> triangles);

/// Turns triangles into cells, the cells that can be walked on into storeys, and those into polygons. Thread-safe.
std::vector<BakedLayer> BakeTile(TileCoordinates tile, const TileInput& input, const BakeSettings& settings);

}  // namespace Engine
