/*
 * Works out the corners, solid volumes and ground cover of a placed piece. RingsOf builds the base
 * and top in the piece's own frame, and HullsOf and FootprintOf both start from it and apply the
 * pose last. The two rings have equally many corners in the same order, which lets the others pair
 * them by index.
 */
#include "art/city/layout/PieceGeometry.h"

#include "art/city/layout/Planar.h"

namespace Art {

using namespace Engine;

namespace {

/// A rim lower than this is solid as a slope on its inner side, so that a runner goes over it instead of stopping.
constexpr float StepHeight = 0.5f;
// A rim 0.3 m high gets its inner foot 0.6 m further in.
constexpr float StepRunPerRise = 2.0f;

Polygon BoxOutline(Vector2 half, float chamfer) {
    if (chamfer <= 0.0f) {
        return {{-half.x, half.y}, half, {half.x, -half.y}, -half};
    }
    const Vector2 inner = half - Vector2::One * chamfer;
    return {{-inner.x, half.y}, {inner.x, half.y},   {half.x, inner.y},   {half.x, -inner.y},
            {inner.x, -half.y}, {-inner.x, -half.y}, {-half.x, -inner.y}, {-half.x, inner.y}};
}

Polygon RoundOutline(Vector2 half, int sides) {
    Polygon outline;
    for (int side = 0; side < sides; ++side) {
        const float degrees = (static_cast<float>(side) - 0.5f) * 360.0f / static_cast<float>(sides);
        outline.push_back({half.x * Math::Sin(degrees), half.y * Math::Cos(degrees)});
    }
    return outline;
}

}  // namespace

PieceRings RingsOf(const Piece& piece, float growth) {
    Vector2 half = piece.Size.XZ() / 2.0f + Vector2::One * growth;
    Vector2 taper = piece.Taper;
    Vector2 lean;
    // A zero taper in depth draws the top together into a ridge across the middle. A ramp then
    // moves that ridge over its front edge: 4 m deep, it has all its top corners at z = 2.
    if (piece.Shape == PieceShape::Gable || piece.Shape == PieceShape::Ramp) {
        taper.y = 0.0f;
        lean.y = piece.Shape == PieceShape::Ramp ? half.y : 0.0f;
    } else if (piece.Shape == PieceShape::Panel) {
        half.y = 0.0f;
    }
    const float height = piece.Shape == PieceShape::Sheet ? 0.0f : piece.Size.y;

    PieceRings rings;
    const bool isRound = piece.Shape == PieceShape::Round;
    for (const Vector2 corner : isRound ? RoundOutline(half, piece.Sides) : BoxOutline(half, piece.Chamfer)) {
        rings.Bottom.push_back(AtHeight(corner, 0.0f));
        rings.Top.push_back(AtHeight(Vector2::Scale(corner, taper) + lean, height));
    }
    return rings;
}

List<List<Vector3>> HullsOf(const PlacedPiece& placed) {
    const Piece& piece = placed.Piece;
    const PieceRings outer = RingsOf(piece);
    List<List<Vector3>> hulls;
    if (piece.Hollow <= 0.0f) {
        hulls.push_back(outer.Bottom);
        hulls.back().Append(outer.Top);
    } else {
        const float slope = piece.Size.y < StepHeight ? piece.Size.y * StepRunPerRise : 0.0f;
        const List<Vector3> top = RingsOf(piece, -piece.Hollow).Top;
        const List<Vector3> foot = RingsOf(piece, -piece.Hollow - slope).Bottom;
        // Each side becomes a hull of its own, because a single one round all the points would
        // fill the hollow.
        for (int side = 0; side < top.Count(); ++side) {
            const int next = (side + 1) % top.Count();
            hulls.push_back({outer.Bottom[side], outer.Bottom[next], outer.Top[side], outer.Top[next], top[side],
                             top[next], foot[side], foot[next]});
        }
    }
    for (List<Vector3>& hull : hulls) {
        for (Vector3& point : hull) {
            point = placed.Pose.TransformPoint(point);
        }
    }
    return hulls;
}

Rect FootprintOf(const PlacedPiece& placed) {
    const PieceRings rings = RingsOf(placed.Piece);
    Polygon points;
    // The top counts too, since a tilted or leaning piece can reach out beyond its base.
    for (int corner = 0; corner < rings.Top.Count(); ++corner) {
        points.push_back(placed.Pose.TransformPoint(rings.Bottom[corner]).XZ());
        points.push_back(placed.Pose.TransformPoint(rings.Top[corner]).XZ());
    }
    return RectAround(points);
}

}  // namespace Art
