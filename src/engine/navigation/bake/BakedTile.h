#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/navigation/bake/BakeInput.h"

namespace Engine {

using TileBytes = std::vector<unsigned char>;

/// One storey of a tile, such as the street or a roof.
struct BakedLayer {
    TileBytes Cells;     ///< its walkable cells, compressed; kept so that obstacles can be carved out of them
    TileBytes Polygons;  ///< ready for use while no obstacle stands on it; empty when it has none
};

/// One square of a navigation mesh.
struct BakedTile {
    std::uint64_t Fingerprint = 0;  ///< of everything that it was baked from
    std::vector<BakedLayer> Layers;
};

/// Tiles are counted from the world's origin, so that one stays the same when the world grows.
struct TileCoordinates {
    int x = 0;
    int z = 0;

    auto operator<=>(const TileCoordinates&) const = default;
};

using BakedTiles = std::map<TileCoordinates, BakedTile>;

/// The tiles that a box reaches into.
std::vector<TileCoordinates> TilesUnder(const Bounds& box, const BakeSettings& settings);

}  // namespace Engine
