/*
 * Turns pieces, structures and ground into the placed pieces, hulls, patches and places of the
 * layout. A structure is walked recursively, with poses multiplied on the way down, until its
 * pieces are settled one copy at a time. Pieces and places also reserve the ground they stand on,
 * which planting reads, so trees keep clear just of what was added before them. Colours and trees
 * are rolled from shared dice, so the order of calls shapes the result.
 */
#include "art/city/layout/Draft.h"

#include "art/city/layout/PieceGeometry.h"

namespace Art {

using namespace Engine;

namespace {

constexpr int DeepestNesting = 8;
constexpr float SquareMetresPerHectare = 10000.0f;
constexpr float TrunkClearance = 2.0f;
constexpr float PlaceClearance = 3.0f;

Pose PoseOf(Vector3 position, float facing) {
    return {position, Quaternion::Euler(0.0f, facing, 0.0f)};
}

Color OrElse(Color color, Color fallback) {
    // Clear stands for a colour that was not set.
    return color == Color::Clear ? fallback : color;
}

Substance SubstanceOf(PieceRole role) {
    switch (role) {
        case PieceRole::Ground:
            return Substance::Terrain;
        case PieceRole::Fixture:
            return Substance::Fixture;
        default:
            return Substance::Building;
    }
}

/// Turns a beam into the upright box that it is in its own frame, and answers that frame.
Pose Straighten(Piece& piece) {
    if (piece.Shape != PieceShape::Beam) {
        return {piece.At, Quaternion::Euler(piece.Turn)};
    }
    const Vector3 span = piece.To - piece.At;
    piece.Shape = PieceShape::Box;
    piece.Size.y = span.Length();
    // LookRotation points z along the beam, and the quarter turn about x lays the box's height
    // onto that z, so that it reaches from At to To.
    return {piece.At, Quaternion::LookRotation(span) * Quaternion::Euler(90.0f, 0.0f, 0.0f)};
}

}  // namespace

Polygon InWorld(const Polygon& points, const Pose& pose) {
    Polygon moved;
    for (const Vector2 point : points) {
        moved.push_back(pose.TransformPoint(AtHeight(point, 0.0f)).XZ());
    }
    return moved;
}

void Draft::Reseed(std::string_view name) {
    constexpr std::uint64_t Multiplier = 1099511628211;
    std::uint64_t seed = Plan.Seed;
    for (const char letter : name) {
        // The product wraps round at 64 bits, which is well defined for unsigned numbers. The same
        // seed and name give the same rolls, and an empty name leaves the plan's seed as it is.
        seed = (seed ^ static_cast<std::uint64_t>(letter)) * Multiplier;
    }
    Dice = RandomSource(seed);
}

void Draft::AddGround(const Patch& patch) {
    Layout.Patches.push_back(patch);
    Hull hull{patch.Corners};
    for (const Vector3 corner : patch.Corners) {
        // Repeats each corner at the sea bed, so that the hull is a prism under the face.
        hull.Points.push_back(corner.WithY(Measures::SeaBedLevel));
    }
    Layout.Hulls.push_back(hull);
}

void Draft::AddLand(const Polygon& outline, const Paint& paint) {
    Patch patch{.Paint = paint};
    for (const Vector2 corner : outline) {
        patch.Corners.push_back(AtHeight(corner, Measures::LandHeight));
    }
    AddGround(patch);
}

void Draft::AddBox(const Rect& area, float bottom, float top, Substance substance) {
    Hull hull{.Substance = substance};
    for (const Vector2 corner : CornersOf(area)) {
        hull.Points.push_back(AtHeight(corner, bottom));
        hull.Points.push_back(AtHeight(corner, top));
    }
    Layout.Hulls.push_back(hull);
}

void Draft::AddPiece(const Piece& piece, const Placement& placement) {
    AddPieceOf(++owners, piece, placement);
}

void Draft::AddPieceOf(int owner, const Piece& piece, const Placement& placement) {
    Piece settled = piece;
    const Pose first = Straighten(settled);
    // A placed piece has one settled colour, so the list to pick from is dropped. The loop reads
    // the original piece instead.
    settled.Colors.clear();
    // A lone asterisk asks for the caption of the placement; other text stays.
    if (piece.Text == "*") {
        settled.Text = placement.Caption;
    }
    for (const Pose& copy : piece.Copies(first)) {
        // Rolled for each copy, so copies of one piece can differ. Top and base follow the colour
        // that came up unless they have their own.
        settled.Color = piece.Colors.empty() ? OrElse(piece.Color, placement.Color) : Dice.Pick(piece.Colors);
        settled.TopColor = OrElse(piece.TopColor, settled.Color);
        settled.BaseColor = OrElse(piece.BaseColor, settled.Color);
        const PlacedPiece placed{settled, placement.Pose * copy, owner};
        Reserve(FootprintOf(placed));
        // A barrier is not drawn, yet it reserves its ground and can still be solid.
        if (piece.Role != PieceRole::Barrier) {
            Layout.Pieces.push_back(placed);
        }
        if (piece.IsSolid()) {
            for (const List<Vector3>& points : HullsOf(placed)) {
                Layout.Hulls.push_back({points, SubstanceOf(piece.Role), piece.SeeThrough});
            }
        }
    }
}

void Draft::AddStructure(const Structure& structure, const Placement& placement) {
    AddParts(structure, placement, 0);
}

void Draft::AddParts(const Structure& structure, const Placement& placement, int depth) {
    // Stops a structure that contains itself, which would recurse without end. The outermost is at
    // depth 0, so eight levels of parts may lie below it.
    if (depth > DeepestNesting) {
        throw Error("A structure near ({}, {}) contains itself", placement.Pose.Position.x, placement.Pose.Position.z);
    }
    // Shared by the structure's direct pieces; each nested part takes a number of its own.
    const int owner = ++owners;
    for (const Piece& piece : structure.Pieces) {
        AddPieceOf(owner, piece, placement);
    }
    for (const StructurePart& part : structure.Parts) {
        for (const Pose& copy : part.Copies(PoseOf(part.At, part.Facing))) {
            // Parts get no name, so named places count at the top level alone, while spots are
            // added at any depth. A part without a colour inherits that of its surroundings.
            AddParts(*part.Structure, {placement.Pose * copy, "", OrElse(part.Color, placement.Color), part.Caption},
                     depth + 1);
        }
    }
    for (const StructurePlace& place : structure.Places) {
        for (const Pose& copy : place.Copies(PoseOf(place.At, place.Facing))) {
            const Pose pose = placement.Pose * copy;
            if (!place.Kind.empty()) {
                AddSpot(place.Kind, pose.Position, pose.Rotation.EulerAngles().y);
            } else if (!placement.Name.empty()) {
                AddPlace(placement.Name + place.Name, pose.Position, pose.Rotation.EulerAngles().y);
            }
        }
    }
}

void Draft::AddPlace(const std::string& name, Vector3 position, float facing) {
    if (Layout.Places.FindIf([&](const Place& place) { return place.Name == name; })) {
        throw Error("Two places are named \"{}\"", name);
    }
    Layout.Places.push_back({name, "", Grid.DistrictAt(position.XZ()).Name, position, facing});
    // Keeps 1.5 metres free on each side of the place.
    Reserve(RectAround(position.XZ(), Vector2::One * PlaceClearance));
}

void Draft::AddSpot(const std::string& kind, Vector3 position, float facing) {
    // Spots have no name and may repeat, so nothing is checked.
    Layout.Places.push_back({"", kind, Grid.DistrictAt(position.XZ()).Name, position, facing});
    Reserve(RectAround(position.XZ(), Vector2::One * PlaceClearance));
}

void Draft::Plant(const Polygon& area, const List<std::string>& kinds, float triesPerHectare) {
    const Rect bounds = RectAround(area);
    const Polygon safe = InsetEdges(area, List<float>(area.size(), TrunkClearance));
    // Counted over the bounding box, as the points are drawn from it: 50 by 40 metres at 200 per
    // hectare give 40 tries. Those that miss the area are lost, which keeps the density the same
    // for any shape.
    const int tries = Math::RoundToInt(bounds.width * bounds.height * triesPerHectare / SquareMetresPerHectare);
    for (int attempt = 0; attempt < tries && !kinds.empty(); ++attempt) {
        const Vector2 point = bounds.Min() + Vector2{Dice.Range(0.0f, bounds.width), Dice.Range(0.0f, bounds.height)};
        const auto isTooNear = [&](const Rect& taken) { return taken.Grown(TrunkClearance).Contains(point); };
        // Trees also keep apart from one another, since AddSpot reserves 1.5 metres round each and
        // the clearance adds 2: the next trunk is at least 3.5 away along x or z.
        if (Encloses(area, point) && Encloses(safe, point) && !reserved.FindIf(isTooNear)) {
            const std::string& kind = Dice.Pick(kinds);
            AddSpot(kind, AtHeight(point, Measures::LandHeight), Dice.Range(0.0f, 360.0f));
        }
    }
}

}  // namespace Art
