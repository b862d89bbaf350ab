/*
 * Turns one storey of a tile into compressed cells, and such cells into polygons that a Detour
 * mesh can load. The cells stay apart from the polygons, so that these can be made again for other
 * obstacles. Regions, outlines and polygons are built in that order, each from what the step
 * before left. A `Workbench` owns the results in between, and `Require` turns a failed step into
 * an exception, on which the `Workbench` still frees them.
 */
#include "engine/navigation/bake/TileLayers.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>
#include <zlib.h>

#include "engine/navigation/NavigationPath.h"

namespace Engine {

namespace {

class Compressor final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(int size) override { return static_cast<int>(compressBound(static_cast<uLong>(size))); }

    dtStatus compress(const unsigned char* plain, int size, unsigned char* packed, int room, int* written) override {
        // For zlib the length goes in as the room there is and comes out as the bytes written. Too
        // little room is an error.
        auto length = static_cast<uLongf>(room);
        const int result = compress2(packed, &length, plain, static_cast<uLong>(size), Z_BEST_SPEED);
        *written = static_cast<int>(length);
        return result == Z_OK ? DT_SUCCESS : DT_FAILURE;
    }

    dtStatus decompress(const unsigned char* packed, int size, unsigned char* plain, int room, int* written) override {
        auto length = static_cast<uLongf>(room);
        const int result = uncompress(plain, &length, packed, static_cast<uLong>(size));
        *written = static_cast<int>(length);
        return result == Z_OK ? DT_SUCCESS : DT_FAILURE;
    }
};

/// The library's working data for one layer.
struct Workbench {
    Workbench() = default;
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    ~Workbench() {
        dtFreeTileCachePolyMesh(&Allocator, Mesh);
        dtFreeTileCacheContourSet(&Allocator, Outlines);
        dtFreeTileCacheLayer(&Allocator, Layer);
    }

    // This must come first: members are initialised in the order of declaration, and the outlines
    // and the mesh allocate through it.
    dtTileCacheAlloc Allocator;
    dtTileCacheLayer* Layer = nullptr;
    dtTileCacheContourSet* Outlines = dtAllocTileCacheContourSet(&Allocator);
    dtTileCachePolyMesh* Mesh = dtAllocTileCachePolyMesh(&Allocator);
};

void Require(dtStatus status, std::string_view step) {
    if (dtStatusFailed(status)) {
        throw Error("A navigation tile is too intricate to {}", step);
    }
}

// Copies a buffer that the library allocated and then frees it, so `data` must come from `dtAlloc`
// and is void afterwards.
TileBytes TakeBytes(unsigned char* data, int size) {
    TileBytes bytes(data, data + size);
    dtFree(data);
    return bytes;
}

void Carve(dtTileCacheLayer& layer, const ObstacleBox& obstacle, const BakeSettings& settings) {
    // Cells are places for feet: the box blocks those from which a body would reach into it.
    const Vector3 center = obstacle.Center + Vector3::Down * (settings.WalkerHeight / 2.0f);
    // Lowering the centre by half the walker's height and adding that half to the extents leaves
    // the top in place and moves the bottom down by the full height. With a height of 2, a box
    // from 0 to 2 blocks floors from -2 to 2.
    const Vector3 extents =
        obstacle.Extents + Vector3{settings.WalkerRadius, settings.WalkerHeight / 2.0f, settings.WalkerRadius};
    // The library doubles a cell's offset before it turns it, hence the halves: at yaw 0 they are
    // 0 and 0.5.
    const float halfRotation[] = {-Math::Sin(obstacle.Yaw) / 2.0f, Math::Cos(obstacle.Yaw) / 2.0f};
    // The library measures from a cell's corner, and we from its middle.
    const Vector3 shifted = center - Vector3{settings.CellSize, 0.0f, settings.CellSize} / 2.0f;
    dtMarkBoxArea(layer, layer.header->bmin, settings.CellSize, settings.CellHeight, &shifted.x, &extents.x,
                  halfRotation, DT_TILECACHE_NULL_AREA);
}

// The area number decides what a polygon costs and the flags whether a filter lets it in, so both
// are set. The cell's number is overwritten, so this may run only once per mesh.
void LabelAreas(dtTileCachePolyMesh& mesh) {
    for (int polygon = 0; polygon < mesh.npolys; ++polygon) {
        const NavigationArea area = mesh.areas[polygon] == WaterCell ? NavigationArea::Water : NavigationArea::Ground;
        mesh.areas[polygon] = static_cast<unsigned char>(area);
        mesh.flags[polygon] = static_cast<unsigned short>(MaskOf(area));
    }
}

TileBytes Package(const dtTileCachePolyMesh& mesh, const dtTileCacheLayerHeader& header, const BakeSettings& settings) {
    dtNavMeshCreateParams tile{};
    tile.verts = mesh.verts;
    tile.vertCount = mesh.nverts;
    tile.polys = mesh.polys;
    tile.polyAreas = mesh.areas;
    tile.polyFlags = mesh.flags;
    tile.polyCount = mesh.npolys;
    tile.nvp = DT_VERTS_PER_POLYGON;
    tile.walkableHeight = settings.WalkerHeight;
    tile.walkableRadius = settings.WalkerRadius;
    tile.walkableClimb = settings.StepHeight;
    tile.tileX = header.tx;
    tile.tileY = header.ty;
    tile.tileLayer = header.tlayer;
    tile.cs = settings.CellSize;
    tile.ch = settings.CellHeight;
    rcVcopy(tile.bmin, header.bmin);
    rcVcopy(tile.bmax, header.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size) ? DT_SUCCESS : DT_FAILURE, "package");
    return TakeBytes(data, size);
}

}  // namespace

TileBytes CompressCells(const rcHeightfieldLayer& layer, TileCoordinates tile, int layerIndex) {
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tile.x;
    header.ty = tile.z;
    header.tlayer = layerIndex;
    rcVcopy(header.bmin, layer.bmin);
    rcVcopy(header.bmax, layer.bmax);
    // The library's header has one byte for each side, so a layer may be at most 255 cells wide
    // and deep.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    Compressor compressor;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size), "pack");
    return TakeBytes(data, size);
}

TileBytes BuildPolygons(const TileBytes& cells, std::span<const ObstacleBox> obstacles, const BakeSettings& settings) {
    constexpr float OutlineErrorInCells = 1.1f;
    const int climb = Math::RoundToInt(settings.StepHeight / settings.CellHeight);
    Compressor compressor;
    Workbench bench;
    // The library asks for a pointer that it may write through, so it gets a copy and the caller's
    // cells stay as they are.
    TileBytes packed = cells;
    Require(dtDecompressTileCacheLayer(&bench.Allocator, &compressor, packed.data(), static_cast<int>(packed.size()),
                                       &bench.Layer),
            "unpack");
    // Blocked cells must be marked before the regions are made, since those gather only cells that
    // can be walked on.
    for (const ObstacleBox& obstacle : obstacles) {
        Carve(*bench.Layer, obstacle, settings);
    }
    Require(dtBuildTileCacheRegions(&bench.Allocator, *bench.Layer, climb), "divide into regions");
    Require(dtBuildTileCacheContours(&bench.Allocator, *bench.Layer, climb, OutlineErrorInCells, *bench.Outlines),
            "outline");
    Require(dtBuildTileCachePolyMesh(&bench.Allocator, *bench.Outlines, *bench.Mesh), "fill with polygons");
    // Obstacles may leave nothing to walk on. Detour refuses to package a mesh without polygons,
    // so the answer is no bytes at all, which `NavigationMesh::AddLayer` skips.
    if (bench.Mesh->npolys == 0) {
        return {};
    }
    LabelAreas(*bench.Mesh);
    return Package(*bench.Mesh, *bench.Layer->header, settings);
}

}  // namespace Engine
