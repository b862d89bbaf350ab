#pragma once

#include <span>

#include "engine/navigation/bake/BakedTile.h"

struct rcHeightfieldLayer;

namespace Engine {

/// An upright box that nobody may walk into.
struct ObstacleBox {
    Vector3 Center;
    Vector3 Extents;   ///< half the size
    float Yaw = 0.0f;  ///< degrees
};

/// The area numbers that cells carry. The library keeps 0 for what cannot be walked on.
constexpr unsigned char GroundCell = 63;
constexpr unsigned char WaterCell = 1;

/// Packs one storey of a tile into `BakedLayer::Cells`.
TileBytes CompressCells(const rcHeightfieldLayer& layer, TileCoordinates tile, int layerIndex);

/// Makes `BakedLayer::Polygons` from those cells, less the obstacles.
TileBytes BuildPolygons(const TileBytes& cells, std::span<const ObstacleBox> obstacles, const BakeSettings& settings);

}  // namespace Engine
