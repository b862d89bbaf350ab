/*
 * Bakes one tile with Recast. The triangles are drawn into a field of cell columns, tall convex
 * solids are filled in, and the cells on which a walker can stand are found and split into
 * storeys. Each storey is stored both as compressed cells and as finished polygons. The field is
 * wider than the tile by a margin, so that walls and ground next door count, and the margin is cut
 * off again at the split.
 */
#include "engine/navigation/bake/TileBaker.h"

#include <Recast.h>

#include "engine/base/Error.h"
#include "engine/navigation/bake/TileLayers.h"

namespace Engine {

namespace {

using Triangle = NavigationSolid::Triangle;

// Rounded up so that the distance from walls is never too small: 0.3 metres at 0.25 a cell make 2
// cells.
int RadiusInCells(const BakeSettings& settings) {
    return Math::CeilToInt(settings.WalkerRadius / settings.CellSize);
}

// Erosion treats the edge of the field like a wall, so the margin must exceed the radius or the
// mesh would shrink away from the tile's own border.
int MarginInCells(const BakeSettings& settings) {
    constexpr int NeighbourCells = 3;
    return RadiusInCells(settings) + NeighbourCells;
}

Vector3 NormalOf(const Triangle& corners) {
    return Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]).Normalized();
}

// It starts as the whole line, and each face can only shorten it.
struct HeightRange {
    float Bottom = -Math::Infinity;
    float Top = Math::Infinity;
};

/// The stretch of the vertical line through `foot` that lies behind all the faces.
std::optional<HeightRange> RangeInside(const std::vector<Plane>& faces, Vector3 foot) {
    constexpr float Upright = 1e-4f;
    HeightRange range;
    for (const Plane& face : faces) {
        // A negative distance is behind the face. Dividing by the slope gives the height above
        // `foot` at which the line crosses it: a level top at 2 metres is at distance -2 from a
        // foot at 0, and 2 / 1 puts `Top` at 2.
        const float distance = face.DistanceTo(foot);
        if (face.Normal.y > Upright) {
            range.Top = std::min(range.Top, -distance / face.Normal.y);
        } else if (face.Normal.y < -Upright) {
            range.Bottom = std::max(range.Bottom, -distance / face.Normal.y);
        } else if (distance > 0.0f) {
            // An upright face never crosses the line, so a foot in front of it has the whole line
            // outside.
            return std::nullopt;
        }
    }
    return range.Bottom < range.Top ? std::optional(range) : std::nullopt;
}

// Serves for one bake, whose steps each build on the fields the last one filled. It only refers to
// the input and the settings, which must outlive it.
class TileBaker {
public:
    TileBaker(TileCoordinates coordinates, const TileInput& tileInput, const BakeSettings& bakeSettings)
        : tile(coordinates), input(tileInput), settings(bakeSettings) {}

    std::vector<BakedLayer> Bake() {
        CreateField();
        for (const Triangle* triangle : input.Triangles) {
            Rasterize(*triangle);
        }
        for (const NavigationSolid* solid : input.SolidsToFill) {
            Fill(*solid);
        }
        FindWalkableCells();
        return SplitIntoLayers();
    }

private:
    static void Require(bool succeeded, std::string_view step) {
        if (!succeeded) {
            throw Error("A navigation tile is too intricate to {}", step);
        }
    }

    void CreateField() {
        // Turned inside out, so that the first triangle sets both ends. There has to be at least
        // one.
        HeightRange heights{.Bottom = Math::Infinity, .Top = -Math::Infinity};
        for (const Triangle* triangle : input.Triangles) {
            const Bounds box = BoundsOf({triangle, 1});
            heights = {std::min(heights.Bottom, box.Min().y), std::max(heights.Top, box.Max().y)};
        }
        // The field holds only so many cells above each other, so a bottomless wall must not use them up.
        const float deepest = settings.Ceiling - static_cast<float>(RC_SPAN_MAX_HEIGHT / 2) * settings.CellHeight;
        const int cells = BakeSettings::TileCells + 2 * MarginInCells(settings);
        // The field starts a margin before the tile's own corner. Its floor is at least a metre
        // below the lowest triangle, unless `deepest` cuts it off.
        const Vector3 low{static_cast<float>(tile.x) * settings.TileSize() - TileMargin(settings),
                          std::floor(std::max(heights.Bottom, deepest)) - 1.0f,
                          static_cast<float>(tile.z) * settings.TileSize() - TileMargin(settings)};
        const Vector3 high = (low + Vector3::One * (static_cast<float>(cells) * settings.CellSize))
                                 .WithY(std::min(heights.Top + 1.0f, settings.Ceiling));
        Require(
            rcCreateHeightfield(&context, field, cells, cells, &low.x, &high.x, settings.CellSize, settings.CellHeight),
            "hold");
    }

    void Rasterize(const Triangle& corners) {
        // Faces that are too steep or look down are still drawn, as they block the way and take
        // headroom, but cannot be walked on. At 45 degrees the limit is about 0.71, so a slope of
        // 60 degrees, with 0.5, fails.
        const unsigned char area = NormalOf(corners).y > Math::Cos(settings.SteepestSlope) ? GroundCell : RC_NULL_AREA;
        Require(rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x, area, field, climb), "hold");
    }

    void Fill(const NavigationSolid& solid) {
        std::vector<Plane> faces;
        for (const Triangle& corners : solid.Triangles) {
            // A triangle without area has no direction and would make a plane that bounds nothing.
            if (const Vector3 normal = NormalOf(corners); normal != Vector3::Zero) {
                faces.push_back(Plane::Through(corners[0], normal));
            }
        }
        const Vector3 origin{field.bmin[0], 0.0f, field.bmin[2]};
        const Bounds box = BoundsOf(solid.Triangles);
        // The solid may reach far beyond the tile, so its cells are cut to the field. The field is
        // square, which lets one limit serve both axes.
        const auto cellOf = [&](float offset) {
            return std::clamp(Math::FloorToInt(offset / field.cs), 0, field.width - 1);
        };
        for (int z = cellOf(box.Min().z - origin.z); z <= cellOf(box.Max().z - origin.z); ++z) {
            for (int x = cellOf(box.Min().x - origin.x); x <= cellOf(box.Max().x - origin.x); ++x) {
                const Vector3 middle = Vector3{static_cast<float>(x) + 0.5f, 0.0f, static_cast<float>(z) + 0.5f};
                // The middle of the cell decides for the whole column. The foot is at height 0, so
                // the range is in world heights.
                if (const std::optional<HeightRange> range = RangeInside(faces, origin + middle * field.cs)) {
                    FillColumn(x, z, *range);
                }
            }
        }
    }

    void FillColumn(int x, int z, HeightRange range) {
        const auto levelOf = [this](float y) {
            // Heights are cut to the field before they become levels, since a range without a top
            // face is infinite.
            const int level = Math::FloorToInt((std::min(y, field.bmax[1]) - field.bmin[1]) / field.ch);
            return static_cast<unsigned short>(std::max(level, 0));
        };
        // A stretch within one cell, or wholly outside the field, ends up with equal levels and
        // adds nothing.
        if (levelOf(range.Bottom) < levelOf(range.Top)) {
            // Recast merges overlapping spans, and where their tops are within `climb` it keeps
            // the higher area. So the walkable top of the solid survives being filled with
            // `RC_NULL_AREA`.
            Require(rcAddSpan(&context, field, x, z, levelOf(range.Bottom), levelOf(range.Top), RC_NULL_AREA, climb),
                    "hold");
        }
    }

    void FindWalkableCells() {
        // This filter makes low steps walkable, while the next two take away ledges and places
        // without headroom. Run later, it could give back what they had removed.
        rcFilterLowHangingWalkableObstacles(&context, climb, field);
        rcFilterLedgeSpans(&context, headroom, climb, field);
        rcFilterWalkableLowHeightSpans(&context, headroom, field);
        Require(rcBuildCompactHeightfield(&context, headroom, climb, field, walkable), "link");
        // Water is marked after the erosion and only changes cells that are still walkable, so it
        // cannot bring back ground next to a wall.
        Require(rcErodeWalkableArea(&context, RadiusInCells(settings), walkable), "keep from its walls");
        for (const Bounds& water : input.Waters) {
            const Vector3 low = water.Min();
            const Vector3 high = water.Max();
            rcMarkBoxArea(&context, &low.x, &high.x, WaterCell, walkable);
        }
    }

    std::vector<BakedLayer> SplitIntoLayers() {
        rcHeightfieldLayerSet storeys;
        // Passing the margin as the border leaves only the tile's own cells in the storeys.
        Require(rcBuildHeightfieldLayers(&context, walkable, MarginInCells(settings), headroom, storeys),
                "split into storeys");
        std::vector<BakedLayer> layers;
        for (int index = 0; index < storeys.nlayers; ++index) {
            TileBytes cells = CompressCells(storeys.layers[index], tile, index);
            TileBytes polygons = BuildPolygons(cells, {}, settings);
            // A storey without polygons is left out along with its cells. Its index stays used, so
            // the numbers in the cells can have gaps.
            if (!polygons.empty()) {
                layers.push_back({std::move(cells), std::move(polygons)});
            }
        }
        return layers;
    }

    TileCoordinates tile;
    const TileInput& input;
    const BakeSettings& settings;
    // Members are initialized in the order they are declared, so `settings` has to stay above
    // these. The defaults give 4 cells of climb and 18 of headroom.
    int climb = Math::RoundToInt(settings.StepHeight / settings.CellHeight);
    int headroom = Math::RoundToInt(settings.WalkerHeight / settings.CellHeight);
    rcContext context{false};
    rcHeightfield field;
    rcCompactHeightfield walkable;
};

}  // namespace

// `SortIntoTiles` widens its boxes by this same margin, so the triangles it hands over cover the
// whole field.
float TileMargin(const BakeSettings& settings) {
    return static_cast<float>(MarginInCells(settings)) * settings.CellSize;
}

// The span must not be empty, as the first corner starts both ends.
Bounds BoundsOf(std::span<const Triangle> triangles) {
    Vector3 low = triangles.front()[0];
    Vector3 high = low;
    for (const Triangle& corners : triangles) {
        for (const Vector3 corner : corners) {
            low = Vector3::Min(low, corner);
            high = Vector3::Max(high, corner);
        }
    }
    return Bounds::FromCorners(low, high);
}

std::vector<BakedLayer> BakeTile(TileCoordinates tile, const TileInput& input, const BakeSettings& settings) {
    try {
        return TileBaker(tile, input, settings).Bake();
    } catch (const Error& error) {
        // Adds the world position of the tile's low corner, so that the spot can be found: tile 2,
        // -1 at 24 metres is x 48, z -24.
        throw Error("{}: the one from x {}, z {}", error.what(), static_cast<float>(tile.x) * settings.TileSize(),
                    static_cast<float>(tile.z) * settings.TileSize());
    }
}

}  // namespace Engine
