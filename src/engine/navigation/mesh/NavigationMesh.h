#pragma once

#include <memory>
#include <optional>
#include <set>

#include "engine/base/Ref.h"
#include "engine/navigation/NavigationPath.h"
#include "engine/navigation/bake/TileLayers.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

/// Baked tiles, joined up and ready to be asked the way. It needs no scene.
class NavigationMesh final : public Object {
public:
    /// The most polygons that a path leads through. A longer way comes out partial.
    static constexpr int LongestPath = 1024;

    struct Outline {
        List<Vector3> Corners;
        NavigationArea Area = NavigationArea::Ground;
    };

    NavigationMesh(BakedTiles bakedTiles, const BakeSettings& bakeSettings);
    ~NavigationMesh() override;

    /// The nearest place within `range` metres along each axis.
    std::optional<NavigationPoint> FindNearest(Vector3 point, float range, AreaMask areas = AllAreas);

    /// The way to the place nearest to `goal`, which may be off the mesh or high above it.
    NavigationPath FindPath(const NavigationPoint& start, Vector3 goal, AreaMask areas = AllAreas);

    /// Carves a box out of the mesh, moves it, or with none lifts it. The tiles are rebuilt when next needed.
    void SetObstacle(int key, const std::optional<ObstacleBox>& box);

    /// Changes whenever tiles have been rebuilt, which leaves their old polygons' ids void.
    int Revision();

    /// The polygons that reach into the box.
    List<Outline> OutlinesIn(const Bounds& region);

    /// The corners of the shortest line through a chain of polygons; with `atAreas` also where the area changes.
    /// Each carries the polygon and area that follow it.
    List<NavigationPoint> Straighten(Vector3 from, Vector3 to, std::span<const PolygonId> polygons, bool atAreas);

    // For `PathCorridor`, which works with the library directly.
    dtNavMeshQuery& Query();
    static dtQueryFilter FilterFor(AreaMask areas);

private:
    void CreateMesh();
    void AddLayer(const TileBytes& polygons);
    void RebuildTile(TileCoordinates coordinates);
    std::vector<TileCoordinates> TilesTouchedBy(const ObstacleBox& box) const;
    std::optional<NavigationPoint> FindInBox(Vector3 point, Vector3 extents, AreaMask areas);
    std::optional<NavigationPoint> FindEnd(Vector3 goal, AreaMask areas);
    std::vector<PolygonId> FindChain(const NavigationPoint& start, const NavigationPoint& end, AreaMask areas);
    NavigationArea AreaOf(PolygonId polygon) const;

    BakedTiles tiles;
    BakeSettings settings;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::map<int, ObstacleBox> obstacles;
    std::set<TileCoordinates> staleTiles;
    int revision = 0;
};

}  // namespace Engine
