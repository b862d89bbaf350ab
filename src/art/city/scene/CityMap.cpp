/*
 * Paints a square picture of the plan's layout from straight above, where later paint covers
 * earlier: sea first, then roads, other ground, and last the pieces, from the lowest top to the
 * highest. Outlines are flattened by `FromAbove` and laid down by `Fill`, which takes convex
 * shapes only, so hollow pieces are split into quads.
 */
#include "art/city/scene/CityMap.h"

#include "art/city/layout/Measures.h"
#include "art/city/layout/PieceGeometry.h"
#include "art/city/layout/Planar.h"
#include "art/city/plan/CityPlan.h"
#include "engine/scene/Essentials.h"

namespace Art {

using namespace Engine;

namespace {

// A footprint has to exceed this, so a piece of 4 by 3 metres is left off.
constexpr float LeastMappedArea = 12.0f;  ///< square metres
constexpr float OutlineWidth = 0.6f;      ///< metres
constexpr float OutlineShade = 0.78f;

// The order of the points is kept, which `DrawOnMap` needs to pair outer corners with inner ones.
Polygon FromAbove(const List<Vector3>& points, const Pose& pose = {}) {
    Polygon flat;
    for (const Vector3 point : points) {
        flat.push_back(pose.TransformPoint(point).XZ());
    }
    return flat;
}

/// Fills a convex polygon of the world, `growth` metres larger all round, with soft edges.
void Fill(Image& picture, const Polygon& polygon, Color color, float growth = 0.0f) {
    // Taken from the width and used for both axes, so the picture has to be square.
    const float metresPerPixel = 2.0f * Measures::WorldHalfSize / static_cast<float>(picture.Width());
    const auto toPixel = [&](float metres) {
        return std::clamp(Math::FloorToInt((metres + Measures::WorldHalfSize) / metresPerPixel), 0,
                          picture.Width() - 1);
    };
    const auto toMetres = [&](int pixel) {
        return (static_cast<float>(pixel) + 0.5f) * metresPerPixel - Measures::WorldHalfSize;
    };

    // The mean of the corners lies inside a convex polygon, so it tells the inner side of an edge
    // whichever way the corners run.
    Vector2 middle;
    for (const Vector2 corner : polygon) {
        middle += corner / static_cast<float>(polygon.size());
    }
    List<Ray> edges;
    for (int corner = 0; corner < polygon.Count(); ++corner) {
        const Vector2 along = polygon[(corner + 1) % polygon.Count()] - polygon[corner];
        // Turns the edge's normal inwards: for an edge along (4, 0) with the middle at (2, 1) from
        // its start, the cross product is 4, the sign 1, and the normal points to +z, where the
        // middle is.
        const float side = Math::Sign(Cross(along, middle - polygon[corner]));
        if (along.Length() > TinyLength) {
            edges.emplace_back(AtHeight(polygon[corner], 0.0f), Vector3{-along.y, 0.0f, along.x} * side);
        }
    }

    // The extra pixel makes room for the soft edge, which lies outside the polygon.
    const Rect area = RectAround(polygon).Grown(std::max(growth, 0.0f) + metresPerPixel);
    for (int y = toPixel(area.y); y <= toPixel(area.Max().y); ++y) {
        for (int x = toPixel(area.x); x <= toPixel(area.Max().x); ++x) {
            // The distance to the nearest edge line, positive inside and negative outside.
            float depth = Math::Infinity;
            for (const Ray& edge : edges) {
                depth = std::min(depth,
                                 Vector3::Dot(Vector3{toMetres(x), 0.0f, toMetres(y)} - edge.Origin, edge.Direction));
            }
            // Full cover right up to the edge, so that no seam shows between faces that touch.
            const float cover = 1.0f + (depth + growth) / metresPerPixel;
            // With no growth, a pixel whose centre is half a pixel outside gets a cover of 0.5,
            // and one a full pixel outside gets none.
            if (cover > 0.0f) {
                picture.At(x, y) = Color::Lerp(picture.At(x, y).Unpacked(), color, cover);
            }
        }
    }
}

bool IsRoad(const Patch& patch) {
    return std::ranges::all_of(patch.Corners, [](Vector3 corner) { return corner.y == 0.0f; });
}

Color ColorOfGround(const CityMap& map, const Patch& patch) {
    if (IsRoad(patch)) {
        return map.Road;
    }
    const Pattern pattern = patch.Paint.Pattern;
    return pattern == Pattern::Grass ? map.Grass : (pattern == Pattern::Sand ? map.Sand : map.Paved);
}

// A piece that is not solid passes only with sand on top, so `DrawOnMap` can paint such pieces as
// sand without asking again.
bool IsOnMap(const PlacedPiece& placed) {
    const Piece& piece = placed.Piece;
    const bool isUpright = (placed.Pose.Rotation * Vector3::Up).Approximately(Vector3::Up);
    return isUpright && piece.IsDrawnFromAfar() && piece.Size.x * piece.Size.z > LeastMappedArea &&
           (piece.IsSolid() || piece.Top == Pattern::Sand);
}

void DrawOnMap(const CityMap& map, const PlacedPiece& placed, Image& picture) {
    const Piece& piece = placed.Piece;
    const Polygon outline = FromAbove(RingsOf(piece).Bottom, placed.Pose);
    // The height of the top above zero, not of the piece itself: at a `HighRoofHeight` of 60, a
    // top at 30 metres is coloured halfway between the two roofs.
    const float height = placed.Pose.Position.y + piece.Size.y;
    const Color color =
        piece.IsSolid() ? Color::Lerp(map.LowRoof, map.HighRoof, height / map.HighRoofHeight) : map.Sand;
    // Each side of the ring becomes a quad of its own, and what was painted earlier stays visible
    // in the hole.
    if (piece.Hollow > 0.0f) {
        const Polygon inner = FromAbove(RingsOf(piece, -piece.Hollow).Bottom, placed.Pose);
        for (int side = 0; side < outline.Count(); ++side) {
            const int next = (side + 1) % outline.Count();
            Fill(picture, {outline[side], outline[next], inner[next], inner[side]}, color);
        }
    } else {
        // The second, smaller fill leaves a darker rim round a solid piece; sand gets the same
        // colour twice and so no rim.
        Fill(picture, outline, piece.IsSolid() ? color.Shaded(OutlineShade) : color);
        Fill(picture, outline, color, -OutlineWidth);
    }
}

}  // namespace

REGISTER_CLASS(CityMap);

void CityMap::Describe(TypeBuilder<CityMap>& type) {
    type.Inherits<Texture>();
    type.Field("Plan", &CityMap::Plan);
    type.Field("Resolution", &CityMap::Resolution);
    type.Field("Sea", &CityMap::Sea);
    type.Field("Road", &CityMap::Road);
    type.Field("Paved", &CityMap::Paved);
    type.Field("Grass", &CityMap::Grass);
    type.Field("Sand", &CityMap::Sand);
    type.Field("LowRoof", &CityMap::LowRoof);
    type.Field("HighRoof", &CityMap::HighRoof);
    type.Field("HighRoofHeight", &CityMap::HighRoofHeight);
}

void CityMap::Generate(Image& picture) const {
    const CityLayout& layout = Plan->Layout();
    picture = Image(Resolution, Resolution, Sea);

    // Roads come first, since the strips down their middle lie on them.
    List<Patch> patches = layout.Patches;
    std::ranges::stable_partition(patches, IsRoad);
    for (const Patch& patch : patches) {
        // One corner under water is enough to leave the whole patch out, and the sea shows there.
        const auto isUnderWater = [](Vector3 corner) { return corner.y < Measures::WaterLevel; };
        if (std::ranges::none_of(patch.Corners, isUnderWater)) {
            Fill(picture, FromAbove(patch.Corners), ColorOfGround(*this, patch));
        }
    }

    List<const PlacedPiece*> mapped;
    for (const PlacedPiece& placed : layout.Pieces) {
        if (IsOnMap(placed)) {
            mapped.push_back(&placed);
        }
    }
    // A tower with its top at 40 metres is thus painted after the podium at 12 that it stands on;
    // equal tops keep the layout's order.
    std::ranges::stable_sort(mapped, {},
                             [](const PlacedPiece* each) { return each->Pose.Position.y + each->Piece.Size.y; });
    for (const PlacedPiece* placed : mapped) {
        DrawOnMap(*this, *placed, picture);
    }
}

}  // namespace Art
