/*
 * Turns the street grid into drawn patches and solid ground in the draft. Junctions with arms are
 * paved first, then the stretches between them, and last come the beds that carry wheels and feet.
 * Carriageways are flat patches at height 0, while pavements and medians pass through AddKerbed,
 * which adds both surface and hull. Outlines given to AddKerbed must run anticlockwise, since
 * kerbs are inset to the left of their edges.
 */
#include "art/city/layout/Draft.h"

namespace Art {

using namespace Engine;
using namespace Measures;

namespace {

constexpr Color AsphaltColor = Color::FromHex(0x50555F);
const Paint PavementPaint{Color::FromHex(0xB9B4AB), Pattern::Paving};
const Paint KerbPaint{Color::FromHex(0xDAD6CE)};
const Paint MedianPaint{Color::FromHex(0x7BAE5A), Pattern::Grass};

constexpr float CornerCut = 2.0f;
constexpr float MedianSetback = 4.0f;  ///< from the crossing, which leaves room to turn

// The patterns that the road paint is made from.
constexpr float TileSize = 2.0f;  ///< a parking bay is one stretched tile
constexpr float DashSpacing = 7.0f;
constexpr float LaneSqueeze = 0.85f;  ///< keeps all lines but the one in the middle off the lanes

// The patch is only drawn; what moves on it is held up by the boxes of AddRoadBeds, whose top is
// at the same height 0.
void AddRoad(Draft& draft, const Polygon& outline, Pattern pattern, const PatternFrame& frame = {}) {
    Patch patch{.Paint = {AsphaltColor, pattern}, .Frame = frame};
    for (const Vector2 corner : outline) {
        patch.Corners.push_back(AtHeight(corner, 0.0f));
    }
    draft.Layout.Patches.push_back(patch);
}

/// Raised ground with a kerb along the flagged edges of its anticlockwise outline.
void AddKerbed(Draft& draft, const Polygon& outline, const List<bool>& kerbs, const Paint& paint) {
    // Flag n belongs to the edge from corner n to the next, so there must be one flag for each
    // corner. An edge without a kerb keeps its place and gets no side face, so it has to border
    // ground of equal height.
    List<float> insets;
    for (const bool hasKerb : kerbs) {
        insets.push_back(hasKerb ? KerbWidth : 0.0f);
    }
    const Polygon top = InsetEdges(outline, insets);
    Patch surface{.Paint = paint};
    Hull hull;
    for (int edge = 0; edge < outline.Count(); ++edge) {
        const int next = (edge + 1) % outline.Count();
        surface.Corners.push_back(AtHeight(top[edge], LandHeight));
        // The hull follows the slope of the kerb down to street level and goes on one metre below,
        // so that it is more than a slab 0.12 m thick.
        hull.Points.Append({surface.Corners.back(), AtHeight(outline[edge], 0.0f), AtHeight(outline[edge], -1.0f)});
        if (kerbs[edge]) {
            draft.Layout.Patches.push_back({{AtHeight(outline[edge], 0.0f), AtHeight(outline[next], 0.0f),
                                             AtHeight(top[next], LandHeight), AtHeight(top[edge], LandHeight)},
                                            KerbPaint});
        }
    }
    draft.Layout.Patches.push_back(surface);
    draft.Layout.Hulls.push_back(hull);
}

/// A pavement whose kerb runs between two points, with the road on the right hand.
void AddPavement(Draft& draft, Vector2 from, Vector2 to) {
    const Vector2 along = (to - from).Normalized();
    const Vector2 inwards = Vector2{-along.y, along.x} * PavementWidth;
    AddKerbed(draft, {from, to, to + inwards, from + inwards}, {true, false, false, false}, PavementPaint);
}

/// Two kerbs that meet at the outer corner of a bend both stop square; this closes the gap between their ends.
void FillNotch(Draft& draft, Vector2 corner, Vector2 ahead, Vector2 right) {
    for (const Vector2 direction : {ahead, right}) {
        const Vector2 alongKerb = direction - ahead - right;
        draft.Layout.Patches.push_back({{AtHeight(corner + alongKerb * KerbWidth, 0.0f), AtHeight(corner, LandHeight),
                                         AtHeight(corner + direction * KerbWidth, LandHeight)},
                                        KerbPaint});
    }
    draft.Layout.Patches.push_back({{AtHeight(corner - ahead * KerbWidth, 0.0f), AtHeight(corner, LandHeight),
                                     AtHeight(corner - right * KerbWidth, 0.0f)},
                                    KerbPaint});
}

// Fills the square of pavement between the arms ahead and to the right. The outline starts on the
// right, goes round the far corner and comes back along the arm ahead. Its third edge thus borders
// that arm and its last edge the arm on the right, and these get a kerb only where the arm exists.
void PaveCorner(Draft& draft, const Junction& junction, Heading heading) {
    const Vector2 corner = junction.Corner(heading);
    const Vector2 ahead = heading.Direction();
    const Vector2 right = heading.Right().Direction();
    const bool roadAhead = junction.HasArm(heading);
    const bool roadRight = junction.HasArm(heading.Right());
    Polygon outline{corner + right * PavementWidth, junction.Corner(heading, PavementWidth),
                    corner + ahead * PavementWidth};
    if (roadAhead && roadRight) {
        outline.Append({corner + ahead * CornerCut, corner + right * CornerCut});
        AddKerbed(draft, outline, {false, false, true, true, true}, PavementPaint);
        AddRoad(draft, {corner, outline[3], outline[4]}, Pattern::Asphalt);
    } else {
        outline.push_back(corner);
        AddKerbed(draft, outline, {false, false, roadAhead, roadRight}, PavementPaint);
        if (!roadAhead && !roadRight) {
            FillNotch(draft, corner, ahead, right);
        }
    }
}

void PaveJunction(Draft& draft, const Junction& junction) {
    AddRoad(draft, CornersOf(RectAround(junction.Center, junction.HalfSize * 2.0f)), Pattern::Asphalt);
    for (const Heading heading : Heading::All) {
        PaveCorner(draft, junction, heading);
        const Vector2 left = junction.Corner(heading.Left());
        const Vector2 right = junction.Corner(heading);
        if (junction.HasArm(heading)) {
            const Vector2 depth = heading.Direction() * PavementWidth;
            // The strip is as deep as a pavement is wide, and PaveStretch begins where it ends. A
            // junction of one or two arms, such as a bend, gets plain asphalt here.
            AddRoad(draft, {left, right, right + depth, left + depth},
                    junction.ArmCount() > 2 ? Pattern::Crossing : Pattern::Asphalt,
                    {left, heading.Right().Direction()});
        } else {
            AddPavement(draft, left, right);
        }
    }
}

// The stretch must be longer than two setbacks, 8 m, or the first end would lie beyond the last
// and the outline would turn over.
void AddMedian(Draft& draft, Vector2 start, Vector2 end, Heading heading) {
    const Vector2 ahead = heading.Direction();
    const Vector2 side = heading.Right().Direction() * MedianHalfWidth;
    const Vector2 first = start + ahead * MedianSetback;
    const Vector2 last = end - ahead * MedianSetback;
    AddKerbed(draft, {first - side, first + side, last + side, last - side}, {true, true, true, true}, MedianPaint);
}

void PaveStretch(Draft& draft, const Stretch& stretch) {
    const Junction& from = draft.Grid.Junctions()[stretch.From];
    const Junction& to = draft.Grid.Junctions()[stretch.To];
    const Heading heading = stretch.Heading;
    const Vector2 start = from.Center + heading.Direction() * (heading.Along(from.HalfSize) + PavementWidth);
    const Vector2 end = to.Center - heading.Direction() * (heading.Along(to.HalfSize) + PavementWidth);
    const Vector2 right = heading.Right().Direction();
    // The width comes from the first junction alone, so both ends must be equally wide for the
    // kerbs to meet the corners of the second.
    const Vector2 side = right * heading.Right().Along(from.HalfSize);

    AddPavement(draft, start - side, end - side);
    AddPavement(draft, end + side, start + side);

    // Each bay lies beside one dash of the centre line.
    const float length = Vector2::Distance(start, end);
    // Fits a whole number of bays: 60 m / 7 m rounds to 9, and 9 / 60 = 0.15 bays per metre makes
    // each 6.67 m long. MarkBays rounds the same length, so its spots fall on the painted bays.
    const float baysPerMetre = Math::Round(length / BayLength) / length;
    const Vector2 lanes = side - right * BayWidth;
    for (const float hand : {-1.0f, 1.0f}) {
        // Scales one 2 m tile to one bay: 2 / 2.5 = 0.8 across and, at 0.15 bays per metre, 0.3
        // along, which repeats every 6.67 m.
        AddRoad(draft, {start + lanes * hand, start + side * hand, end + side * hand, end + lanes * hand},
                Pattern::Tiles, {start + lanes * hand, right, Vector2{1.0f / BayWidth, baysPerMetre} * TileSize});
    }
    AddRoad(draft, {start - lanes, start + lanes, end + lanes, end - lanes},
            stretch.Boulevard ? Pattern::Asphalt : Pattern::Lanes,
            {start, right, {LaneSqueeze, baysPerMetre * DashSpacing}});
    if (stretch.Boulevard) {
        AddMedian(draft, start, end, heading);
    }
}

/// One box for the whole length of a road, so that wheels and feet meet no seams along it.
void AddRoadBeds(Draft& draft) {
    const List<Junction>& junctions = draft.Grid.Junctions();
    // Remembers the junction where the current road began. This relies on the stretches of a road
    // following each other from its south or west end: one with no arm behind it opens a road, and
    // one with no arm ahead closes it. Mixed with those of another road, they would give a box
    // between the wrong corners.
    int first = 0;
    for (const Stretch& stretch : draft.Grid.Stretches()) {
        if (!junctions[stretch.From].HasArm(stretch.Heading.Back())) {
            first = stretch.From;
        }
        if (!junctions[stretch.To].HasArm(stretch.Heading)) {
            const Rect bed = Rect::FromCorners(junctions[first].Corner(Heading::South, PavementWidth),
                                               junctions[stretch.To].Corner(Heading::North, PavementWidth));
            draft.AddBox(bed, SeaBedLevel, 0.0f, Substance::Terrain);
        }
    }
}

}  // namespace

void PaveStreets(Draft& draft) {
    for (const Junction& junction : draft.Grid.Junctions()) {
        if (junction.ArmCount() > 0) {
            PaveJunction(draft, junction);
        }
    }
    for (const Stretch& stretch : draft.Grid.Stretches()) {
        PaveStretch(draft, stretch);
    }
    AddRoadBeds(draft);
}

}  // namespace Art
