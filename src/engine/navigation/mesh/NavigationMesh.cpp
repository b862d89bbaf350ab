/*
 * Joins baked tiles into one Detour mesh and keeps it in step with the obstacles set on it.
 * `SetObstacle` records the box and notes which tiles have become stale; `Query` rebuilds those
 * from their stored cells before it hands out the query object. Code that asks the mesh something
 * must therefore go through `Query` first. Each rebuilt tile raises the revision, by which holders
 * of polygon ids can tell that theirs may be void.
 */
#include "engine/navigation/mesh/NavigationMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <bit>
#include <cstring>

#include "engine/base/Error.h"

namespace Engine {

NavigationMesh::NavigationMesh(BakedTiles bakedTiles, const BakeSettings& bakeSettings)
    : tiles(std::move(bakedTiles)), settings(bakeSettings) {
    CreateMesh();
    for (auto& [coordinates, tile] : tiles) {
        for (BakedLayer& layer : tile.Layers) {
            // The mesh gets its own copy of the polygons, so they are moved out here and freed.
            // The cells stay, because `RebuildTile` starts from them.
            AddLayer(std::exchange(layer.Polygons, {}));
        }
    }
}

// Defined here, where the library's types are complete, because the `unique_ptr`s must be able to
// delete them.
NavigationMesh::~NavigationMesh() = default;

void NavigationMesh::CreateMesh() {
    // A polygon's id has this many bits for its layer and its place there; the rest tell a rebuilt layer from the old.
    constexpr int AddressBits = 22;
    constexpr int MostSearchNodes = 65535;
    unsigned layerCount = 2;
    for (const auto& [coordinates, tile] : tiles) {
        layerCount += static_cast<unsigned>(tile.Layers.size());
    }
    dtNavMeshParams layout{};
    layout.tileWidth = settings.TileSize();
    layout.tileHeight = settings.TileSize();
    // Layers and the polygons in them share the address bits. With 1000 layers the count is 1002,
    // so 1024 slots take 10 bits and leave 12, which is 4096 polygons a layer.
    layout.maxTiles = static_cast<int>(std::bit_ceil(layerCount));
    layout.maxPolys = (1 << AddressBits) / layout.maxTiles;
    mesh = std::make_unique<dtNavMesh>();
    query = std::make_unique<dtNavMeshQuery>();
    if (dtStatusFailed(mesh->init(&layout)) || dtStatusFailed(query->init(mesh.get(), MostSearchNodes))) {
        throw Error("A navigation mesh of {} layers is too large", layerCount);
    }
}

void NavigationMesh::AddLayer(const TileBytes& polygons) {
    if (polygons.empty()) {
        return;
    }
    dtMeshHeader header{};
    std::memcpy(&header, polygons.data(), sizeof(header));
    // Once the tile is added, `DT_TILE_FREE_DATA` makes the mesh own this buffer and free it. If
    // adding fails, it is still ours to free.
    auto* data = static_cast<unsigned char*>(dtAlloc(polygons.size(), DT_ALLOC_PERM));
    std::ranges::copy(polygons, data);
    if (header.polyCount > mesh->getParams()->maxPolys ||
        dtStatusFailed(mesh->addTile(data, static_cast<int>(polygons.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        throw Error("The navigation tile from x {}, z {} has too many polygons", header.bmin[0], header.bmin[2]);
    }
}

void NavigationMesh::SetObstacle(int key, const std::optional<ObstacleBox>& box) {
    const auto markStale = [this](const ObstacleBox& changed) {
        std::ranges::copy(TilesTouchedBy(changed), std::inserter(staleTiles, staleTiles.end()));
    };
    // A box that moves spoils the tiles it leaves as well as those it enters.
    if (const auto previous = obstacles.extract(key)) {
        markStale(previous.mapped());
    }
    if (box) {
        markStale(*box);
        obstacles[key] = *box;
    }
}

std::vector<TileCoordinates> NavigationMesh::TilesTouchedBy(const ObstacleBox& box) const {
    const float margin = settings.WalkerRadius + settings.CellSize;
    // A circle round the corners covers the box at any yaw: extents of 2.5 and 3.5 with a margin
    // of 0.5 give sides of 3 and 4, and so a reach of 5.
    const float reach = (box.Extents.XZ() + Vector2::One * margin).Length();
    std::vector<TileCoordinates> touched = TilesUnder({box.Center, Vector3::One * reach}, settings);
    std::erase_if(touched, [this](TileCoordinates tile) { return !tiles.contains(tile); });
    return touched;
}

void NavigationMesh::RebuildTile(TileCoordinates coordinates) {
    const BakedTile& tile = tiles.at(coordinates);
    std::vector<ObstacleBox> boxes;
    for (const auto& [key, box] : obstacles) {
        if (std::ranges::count(TilesTouchedBy(box), coordinates) > 0) {
            boxes.push_back(box);
        }
    }
    // All layers are built before any is removed, so an exception while building leaves the old
    // ones in the mesh.
    std::vector<TileBytes> rebuilt;
    rebuilt.reserve(tile.Layers.size());
    for (const BakedLayer& layer : tile.Layers) {
        rebuilt.push_back(BuildPolygons(layer.Cells, boxes, settings));
    }
    // The old layers must go before the new ones come, as the mesh refuses a second tile with the
    // same place and layer.
    for (const dtMeshTile* old = nullptr; mesh->getTilesAt(coordinates.x, coordinates.z, &old, 1) > 0;) {
        mesh->removeTile(mesh->getTileRef(old), nullptr, nullptr);
    }
    for (const TileBytes& polygons : rebuilt) {
        AddLayer(polygons);
    }
}

dtNavMeshQuery& NavigationMesh::Query() {
    while (!staleTiles.empty()) {
        ++revision;
        RebuildTile(staleTiles.extract(staleTiles.begin()).value());
    }
    return *query;
}

int NavigationMesh::Revision() {
    Query();
    return revision;
}

List<NavigationMesh::Outline> NavigationMesh::OutlinesIn(const Bounds& region) {
    const dtNavMesh& joined = *Query().getAttachedNavMesh();
    List<Outline> outlines;
    for (int index = 0; index < joined.getMaxTiles(); ++index) {
        const dtMeshTile& layer = *joined.getTile(index);
        // A slot that is not in use has no header, and counts as having no polygons.
        for (const dtPoly& polygon : std::span(layer.polys, layer.header ? layer.header->polyCount : 0)) {
            Outline outline{.Area = static_cast<NavigationArea>(polygon.getArea())};
            for (const unsigned short vertex : std::span(polygon.verts, polygon.vertCount)) {
                const float* corner = &layer.verts[3 * vertex];
                outline.Corners.push_back({corner[0], corner[1], corner[2]});
            }
            if (outline.Corners.FindIf([&region](Vector3 corner) { return region.Contains(corner); })) {
                outlines.push_back(std::move(outline));
            }
        }
    }
    return outlines;
}

}  // namespace Engine
