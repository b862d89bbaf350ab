/*
 * Finds the grid squares that a box reaches into, from its corners divided by the tile size.
 */
#include "engine/navigation/bake/BakedTile.h"

namespace Engine {

std::vector<TileCoordinates> TilesUnder(const Bounds& box, const BakeSettings& settings) {
    const Vector3 first = box.Min() / settings.TileSize();
    const Vector3 last = box.Max() / settings.TileSize();
    std::vector<TileCoordinates> tiles;
    // Rounding down also suits negative places: with tiles of 24 metres, x from -1 to 25 gives -1,
    // 0 and 1.
    for (int x = Math::FloorToInt(first.x); x <= Math::FloorToInt(last.x); ++x) {
        for (int z = Math::FloorToInt(first.z); z <= Math::FloorToInt(last.z); ++z) {
            tiles.push_back({x, z});
        }
    }
    return tiles;
}

}  // namespace Engine
