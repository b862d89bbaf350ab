/*
 * Turns ground patches, pieces and water into faces appended to a `MeshBuilder`. Each face goes
 * through `AddFace`, which hands back the new vertices so that the caller can adjust their colours
 * and texture coordinates. Those spans point into the builder's own list, so they have to be used
 * up before another face is added. `PiecePainter` works in world space and picks walls, tops, rims
 * and undersides by a piece's shape; `DrawPiece` then sets the alpha of whatever it has added.
 */
#include "art/city/scene/CityMeshes.h"

#include "art/city/layout/Measures.h"
#include "art/city/layout/PieceGeometry.h"
#include "art/city/layout/Planar.h"
#include "art/mesh/MeshBuilder.h"

namespace Art {

using namespace Engine;

namespace {

using Corners = std::vector<Vector3>;

constexpr float RoofSlope = 0.35f;     ///< a face whose normal rises more than this is painted as a top
constexpr float WindowSpacing = 3.1f;  ///< metres of wall that a window would like
constexpr float NarrowestWindowWall = 1.8f;
constexpr float FootShade = 0.8f;  ///< walls darken to this where they meet what they stand on
// Sides up to this height, in metres, keep an even brightness.
constexpr float LeastShadedHeight = 0.7f;
constexpr float UndersideShade = 0.75f;
constexpr float WetShade = 0.5f;
constexpr int WindowVariety = 32;

// Sums the triangles fanned out from the first corner, so a repeated corner does no harm. The
// direction depends on which way the corners run.
Vector3 NormalOf(const Corners& corners) {
    Vector3 sum;
    for (std::size_t corner = 2; corner < corners.size(); ++corner) {
        sum += Vector3::Cross(corners[corner - 1] - corners[0], corners[corner] - corners[0]);
    }
    return sum.Normalized();
}

/// Answers the vertices that it has added; a face without area adds none.
std::span<Vertex> AddFace(MeshBuilder& mesh, Corners corners, const Paint& paint) {
    const auto coincide = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; };
    // Removes neighbours that coincide, so a wall whose top edge shrinks to a point, A, B, T, T,
    // becomes the triangle A, B, T. The last and first corners are not neighbours here and are
    // compared separately.
    corners.erase(std::unique(corners.begin(), corners.end(), coincide), corners.end());
    if (corners.size() > 1 && coincide(corners.front(), corners.back())) {
        corners.pop_back();
    }
    const std::size_t first = mesh.Data().Vertices.size();
    if (corners.size() >= 3) {
        mesh.Polygon(corners, paint);
    }
    return std::span(mesh.Data().Vertices).subspan(first);
}

// Takes corners in either order and turns the face over if it would look down.
std::span<Vertex> AddFaceUp(MeshBuilder& mesh, Corners corners, const Paint& paint) {
    if (NormalOf(corners).y < 0.0f) {
        std::ranges::reverse(corners);
    }
    return AddFace(mesh, corners, paint);
}

void Shade(Vertex& vertex, float brightness) {
    vertex.Color = vertex.Color.Unpacked().Shaded(brightness);
}

// Relies on the order of the enum: a pattern listed from `Windows` onwards is fitted with whole
// window cells.
bool HasWindows(Pattern pattern) {
    return pattern >= Pattern::Windows;
}

/// Draws one piece.
class PiecePainter {
public:
    // Keeps references to all it is given, so it may not outlive them.
    PiecePainter(MeshBuilder& mesh, const PlacedPiece& placed) : mesh(mesh), piece(placed.Piece), pose(placed.Pose) {}

    void Draw() {
        const PieceRings outer = InWorld(RingsOf(piece, piece.Overhang));
        const int sides = piece.Shape == PieceShape::Sheet ? 0 : outer.Top.Count();
        if (piece.Shape == PieceShape::Panel) {
            DrawSide(outer, 0);
            return;
        }
        for (int side = 0; side < sides; ++side) {
            DrawSide(outer, side);
        }
        // The bottom of what stands on the ground is out of sight and is left out.
        const bool showsUnderside = sides > 0 && piece.Underside && !StandsOnGround();
        if (piece.Hollow > 0.0f) {
            // An upright ring without overhang has nothing that sticks out below, so its underside
            // would have no area.
            DrawRim(outer, sides > 0, showsUnderside && (piece.Overhang > 0.0f || !IsUpright()));
            return;
        }
        AddFace(mesh, outer.Top, TopPaint());
        if (showsUnderside) {
            // The bottom ring runs the same way round as the top one and is reversed to face down.
            AddFace(mesh, {outer.Bottom.rbegin(), outer.Bottom.rend()}, UndersidePaint());
        }
    }

private:
    PieceRings InWorld(PieceRings rings) const {
        for (List<Vector3>* ring : {&rings.Bottom, &rings.Top}) {
            for (Vector3& point : *ring) {
                point = pose.TransformPoint(point);
            }
        }
        return rings;
    }

    bool IsUpright() const { return (pose.Rotation * Vector3::Up).Approximately(Vector3::Up); }
    bool StandsOnGround() const { return IsUpright() && pose.Position.y < 2.0f * Measures::LandHeight; }

    Paint PaintOf(Color color, Pattern pattern) const {
        Paint paint(color, pattern);
        paint.Gloss = piece.Gloss;
        paint.Glow = piece.Glow;
        return paint;
    }

    Paint TopPaint() const { return PaintOf(piece.TopColor, piece.Top); }
    // A tilted piece may turn its bottom to the side or upwards, so it keeps its full brightness.
    Paint UndersidePaint() const {
        return PaintOf(piece.Color, Pattern::None).Shaded(IsUpright() ? UndersideShade : 1);
    }

    void DrawSide(const PieceRings& rings, int side) {
        const int next = (side + 1) % rings.Top.Count();
        const Corners face{rings.Bottom[side], rings.Bottom[next], rings.Top[next], rings.Top[side]};
        // The normal is turned back into the piece's own space, so that tilting a piece does not
        // make roofs of its walls. A side sloping at 45 degrees rises by 0.71 and is painted as a
        // top; an upright wall rises by 0.
        if ((pose.Rotation.Inverse() * NormalOf(face)).y > RoofSlope) {
            AddFace(mesh, face, TopPaint());
        } else if (piece.BaseHeight > 0.0f && !IsPlainSide(face)) {
            // With a base of 4 metres on a piece of 20, the share is 0.2. Both strips use the same
            // two points, so no gap opens between them, and the base gets its own height as storey
            // height, hence a single row of windows on an upright wall.
            const float share = piece.BaseHeight / piece.Size.y;
            const Vector3 right = Vector3::Lerp(face[0], face[3], share);
            const Vector3 left = Vector3::Lerp(face[1], face[2], share);
            DrawWall({face[0], face[1], left, right}, PaintOf(piece.BaseColor, piece.Base), piece.BaseHeight);
            DrawWall({right, left, face[2], face[3]}, PaintOf(piece.Color, piece.Walls), piece.StoreyHeight);
        } else {
            DrawWall(face, PaintOf(piece.Color, piece.Walls), piece.StoreyHeight);
        }
    }

    bool IsPlainSide(const Corners& face) const {
        constexpr float SameWay = 0.9f;
        // Compared in the piece's own space and by level direction only. For unit directions, 0.9
        // lets a side stray about 26 degrees and still match.
        const Vector3 outward = pose.Rotation.Inverse() * NormalOf(face);
        const Vector2 level = Vector2{outward.x, outward.z}.Normalized();
        return piece.PlainSides.FindIf([&](Vector2 side) { return Vector2::Dot(level, side) > SameWay; }) != nullptr;
    }

    /// The corners start at the bottom right, as seen from outside. Whole windows are fitted to the wall.
    void DrawWall(const Corners& face, Paint paint, float storeyHeight) {
        const Vector3 across = face[0] - face[1];
        // The part of the left edge that is square to the bottom edge, so that slanting ends do
        // not skew the shares taken below.
        const Vector3 rise = Vector3::ProjectOnPlane(face[2] - face[1], across);
        if (HasWindows(paint.Pattern) && across.Length() < NarrowestWindowWall) {
            paint.Pattern = Pattern::Plaster;
        }
        // A wall of 10 metres gives 10 / 3.1 = 3.2, hence 3 windows. At least one cell is kept
        // each way.
        const Vector2 cells{std::max(1.0f, Math::Round(across.Length() / WindowSpacing)),
                            std::max(1.0f, Math::Round(rise.Length() / storeyHeight))};
        // Shifts the windows by the wall's place, so that walls differ yet come out alike at each
        // run: for x + z = -45.2 the first cell is 45 % 32 = 13.
        const auto firstCell = static_cast<float>(std::abs(Math::RoundToInt(face[1].x + face[1].z)) % WindowVariety);

        for (Vertex& vertex : AddFace(mesh, face, paint)) {
            const Vector3 offset = vertex.Position - face[1];
            // Runs from (0, 0) at the bottom left corner to (1, 0) at the bottom right, and to 1
            // upwards along `rise`.
            const Vector2 share{Vector3::Dot(offset, across) / across.LengthSquared(),
                                Vector3::Dot(offset, rise) / rise.LengthSquared()};
            if (HasWindows(paint.Pattern)) {
                vertex.Uv = (Vector2::Scale(share, cells) + Vector2{firstCell, 0.0f}) * WindowCell;
            }
            // Each call darkens its own foot, so the wall above a base strip darkens again where
            // it meets the strip. Halfway up, the brightness is 0.9.
            if (IsUpright() && rise.Length() > LeastShadedHeight && piece.Glow == 0.0f) {
                Shade(vertex, Math::Lerp(FootShade, 1.0f, share.y));
            }
        }
    }

    void DrawRim(const PieceRings& outer, bool withInside, bool withUnderside) {
        const PieceRings inner = InWorld(RingsOf(piece, -piece.Hollow));
        for (int side = 0; side < outer.Top.Count(); ++side) {
            const int next = (side + 1) % outer.Top.Count();
            AddFace(mesh, {outer.Top[side], outer.Top[next], inner.Top[next], inner.Top[side]}, TopPaint());
            if (withInside) {
                // The corners run the opposite way to those of an outer wall, so that the face
                // looks into the hollow.
                DrawWall({inner.Bottom[next], inner.Bottom[side], inner.Top[side], inner.Top[next]},
                         PaintOf(piece.Color, piece.Walls), piece.StoreyHeight);
            }
            if (withUnderside) {
                // An overhang shows only the part that sticks out; the rest would flicker against the roof.
                const List<Vector3> edge = IsUpright() ? InWorld(RingsOf(piece)).Bottom : inner.Bottom;
                // A tilted ring is closed underneath over its full width, from the outer edge to
                // the inner.
                AddFace(mesh, {outer.Bottom[next], outer.Bottom[side], edge[side], edge[next]}, UndersidePaint());
            }
        }
    }

    MeshBuilder& mesh;
    const Piece& piece;
    const Pose& pose;
};

}  // namespace

void DrawPatch(MeshBuilder& mesh, const Patch& patch) {
    const PatternFrame& frame = patch.Frame;
    for (Vertex& vertex : AddFaceUp(mesh, patch.Corners, patch.Paint)) {
        // Steep faces keep the coordinates that the builder gave them, as a pattern laid from
        // above would smear down them.
        if (vertex.Normal.y > RoofSlope) {
            const Vector2 offset = vertex.Position.XZ() - frame.Origin;
            // Measured from the frame's origin and not from the patch, so the pattern runs on
            // across patches that share a frame. With `Across` at (1, 0), an offset of (3, 2)
            // stays (3, 2) before scaling.
            vertex.Uv = Vector2::Scale({Vector2::Dot(offset, frame.Across), Cross(frame.Across, offset)}, frame.Scale);
        }
        // Full brightness at height 0 falls to 0.75 halfway to the shelf level and to 0.5 at it.
        Shade(vertex, Math::Lerp(1.0f, WetShade, vertex.Position.y / Measures::ShelfLevel));
    }
}

void DrawPiece(MeshBuilder& mesh, const PlacedPiece& placed) {
    // An index and not a pointer, since the list may move as it grows.
    const std::size_t first = mesh.Data().Vertices.size();
    PiecePainter(mesh, placed).Draw();
    // Only what is marked gives way to the lens; a colour left clear is drawn opaque, as the rest of the city is.
    constexpr std::uint8_t Opaque = 255;
    for (Vertex& vertex : std::span(mesh.Data().Vertices).subspan(first)) {
        vertex.Color.a = placed.Piece.ClearsNearLens ? Vertex::ClearsNearLens : Opaque;
    }
}

void DrawWater(MeshBuilder& mesh, const List<WaterCorner>& corners) {
    Corners face;
    for (const WaterCorner& corner : corners) {
        face.push_back(AtHeight(corner.Position, Measures::WaterLevel));
    }
    for (Vertex& vertex : AddFaceUp(mesh, face, {})) {
        const auto distance = [&](const WaterCorner& each) { return (each.Position - vertex.Position.XZ()).Length(); };
        // `AddFaceUp` may have reversed or dropped corners, so a vertex is matched by place and
        // not by index. There is a vertex only if at least three corners were given, so the search
        // has something to find.
        const WaterCorner corner = std::ranges::min(corners, {}, distance);
        vertex.Color = corner.Color;
        vertex.Uv = {corner.Shore, 0.0f};
    }
}

}  // namespace Art
