/*
 * Surrounds the streets with land, banks, water and the limits of the world, and digs ponds by the
 * same means. `ShapeShore` first checks the coast, then fills the ground out to it, slopes banks
 * down to a shelf and lays water from the waterline outwards. Outlines derived from one another
 * keep their number and order of corners, because banks and water bands pair them by index.
 * Corners move along rays from a centre, which is why the coast must be in sight of the origin.
 */
#include "art/city/layout/Draft.h"

namespace Art {

using namespace Engine;
using namespace Measures;

namespace {

struct ShoreLook {
    Paint Land;
    Paint Bank;
    float BankWidth;  ///< metres from the coast to the shelf; gentle enough for a swimmer to walk out
    List<std::string> Trees;
    float TreeDensity;
};

const Paint SandPaint{Color::FromHex(0xEAD7A8), Pattern::Sand};
const Paint QuayPaint{Color::FromHex(0xA3A29C), Pattern::Concrete};

// The looks are static, so the returned reference stays valid. Any kind other than sand or quay
// gets the look of rocks.
const ShoreLook& LookOf(ShoreKind kind) {
    static const ShoreLook Rocks{{Color::FromHex(0x7BAE5A), Pattern::Grass},
                                 {Color::FromHex(0xB3A58C), Pattern::Cobbles},
                                 9.0f,
                                 {"Pine", "Tree", "Pine"},
                                 26.0f};
    static const ShoreLook Sand{SandPaint, SandPaint, 30.0f, {"Palm"}, 10.0f};
    static const ShoreLook Quay{QuayPaint, QuayPaint, 0.05f, {}, 0.0f};
    return kind == ShoreKind::Sand ? Sand : (kind == ShoreKind::Quay ? Quay : Rocks);
}

constexpr Color ShallowColor = Color::FromHex(0x62C4C0);
constexpr Color SeaColor = Color::FromHex(0x2E8BA8);
constexpr Color PondColor = Color::FromHex(0x3E9AA6);
constexpr float ShallowsWidth = 22.0f;
constexpr float PondBankWidth = 7.0f;
constexpr float SeaRadius = 1400.0f;
constexpr float WallThickness = 20.0f;
constexpr float WallInset = 8.0f;  ///< keeps a camera that trails the hero inside the world too
constexpr float WallHeight = 600.0f;

/// How far down a bank the water begins.
constexpr float WaterlineShare = (LandHeight - WaterLevel) / (LandHeight - ShelfLevel);

/// The slopes between a line on the land and its foot under water.
void AddBank(Draft& draft, const Polygon& top, const Polygon& foot, int edge, const Paint& paint) {
    // The last edge runs back to corner 0. Both polygons need equally many corners, since each top
    // corner is joined to the foot corner of the same index.
    const int next = (edge + 1) % top.Count();
    draft.AddGround({.Corners = {AtHeight(top[edge], LandHeight), AtHeight(top[next], LandHeight),
                                 AtHeight(foot[next], ShelfLevel), AtHeight(foot[edge], ShelfLevel)},
                     .Paint = paint});
}

void StrewBoulders(Draft& draft, Vector2 from, Vector2 to) {
    constexpr float Spacing = 13.0f;
    RandomSource& dice = draft.Dice;
    Piece boulder;
    boulder.Shape = PieceShape::Round;
    boulder.Role = PieceRole::Fixture;
    boulder.Sides = 5;
    boulder.Taper = {0.5f, 0.45f};
    boulder.Underside = false;
    boulder.Colors = {Color::FromHex(0x9A958C), Color::FromHex(0xB0A898), Color::FromHex(0x85868A)};
    // A coast edge of 100 m gets 8 boulders, and one shorter than 6.5 m gets none.
    for (int left = Math::RoundToInt(Vector2::Distance(from, to) / Spacing); left > 0; --left) {
        const Vector2 point = Vector2::Lerp(from, to, dice.Value());
        const float size = dice.Range(2.5f, 5.0f);
        // Pushes the boulder 1 to 4 m away from the origin, which is seaward on a coast that winds
        // round it, and sinks it a metre below the water level.
        boulder.At = AtHeight(point + point.Normalized() * dice.Range(1.0f, 4.0f), WaterLevel - 1.0f);
        // The height follows the size, from 2.2 m for the smallest to 3.2 m for the largest. The
        // order of these draws matters: another draw in between would change every later boulder.
        boulder.Size = {size * dice.Range(1.0f, 1.5f), 1.2f + size / 2.5f, size};
        boulder.Turn = {dice.Range(-10.0f, 10.0f), dice.Range(0.0f, 360.0f), 0.0f};
        draft.AddPiece(boulder, {});
    }
}

Polygon Waterline(const Polygon& top, const Polygon& foot) {
    Polygon line;
    for (int corner = 0; corner < top.Count(); ++corner) {
        // A bank falls evenly from `LandHeight` to `ShelfLevel`, so one share fits all corners,
        // however wide the bank is there.
        line.push_back(Vector2::Lerp(top[corner], foot[corner], WaterlineShare));
    }
    return line;
}

/// Water between two outlines of equally many corners; `near` and `far` give the look along each.
void AddWaterBand(Draft& draft, const Polygon& first, const Polygon& second, WaterCorner near, WaterCorner far) {
    // Takes the colour and shore value from the look but the position from the outline, so callers
    // leave the position of `near` and `far` empty.
    const auto at = [](WaterCorner look, Vector2 position) { return WaterCorner{position, look.Color, look.Shore}; };
    for (int edge = 0; edge < first.Count(); ++edge) {
        const int next = (edge + 1) % first.Count();
        draft.Layout.Waters.push_back(
            {at(near, first[edge]), at(near, first[next]), at(far, second[next]), at(far, second[edge])});
    }
}

// Moves each corner along its ray from the centre, inwards if the distance is negative: (3, 4)
// pushed by 5 from the origin becomes (6, 8). This is no parallel offset, so an edge may shift by
// less than the distance. A corner must not lie on the centre, nor be pulled in past it.
Polygon PushedFrom(Vector2 center, const Polygon& polygon, float distance) {
    Polygon pushed;
    for (const Vector2 corner : polygon) {
        pushed.push_back(corner + (corner - center).Normalized() * distance);
    }
    return pushed;
}

/// The spots that the sea is heard from.
void MarkSurf(Draft& draft, const Polygon& coast) {
    constexpr float LeastSpacing = 75.0f;
    constexpr float Inland = 3.0f;
    Vector2 last;
    const Polygon line = PushedFrom({}, coast, -Inland);
    for (int edge = 0; edge < line.Count(); ++edge) {
        const Vector2 point = (line[edge] + line[(edge + 1) % line.Count()]) / 2.0f;
        // Compares with the last spot placed, not the last edge, so a run of short edges still
        // gets a spot once it has gone far enough. The final spot may lie nearer than this to the
        // first.
        if (Vector2::Distance(point, last) > LeastSpacing) {
            draft.AddSpot("Surf", AtHeight(point, LandHeight), 0.0f);
            last = point;
        }
    }
}

Polygon CheckedCoast(const Draft& draft) {
    Polygon coast;
    for (const CoastPoint& point : draft.Plan.Coast) {
        coast.push_back(point.At);
    }
    // Comes first because the wedges and every pushed outline rely on it.
    if (!WindsRound(coast, {}) || !WindsRound(draft.Grid.Outline(), {})) {
        throw Error("The coast must run anticlockwise, and it and the outer roads must all be in sight of (0, 0)");
    }
    for (const Vector2 corner : draft.Grid.Outline()) {
        if (!Encloses(coast, corner)) {
            throw Error("The road at ({}, {}) lies in the sea", corner.x, corner.y);
        }
    }
    // The check above is not enough: a narrow inlet could reach in between two road corners while
    // both still lie on land.
    for (const Vector2 corner : coast) {
        if (Encloses(draft.Grid.Outline(), corner)) {
            throw Error("The coast at ({}, {}) cuts into the streets", corner.x, corner.y);
        }
    }
    return coast;
}

/// Where the banks end. Two shores that meet share the narrower bank, so that a quay stays sheer.
Polygon ShelfOf(const List<CoastPoint>& coast) {
    Polygon shelf;
    for (int corner = 0; corner < coast.Count(); ++corner) {
        // A coast point's `Shore` belongs to the edge that starts there, so a corner touches its
        // own edge and the one before. Adding the count keeps the index from going negative at
        // corner 0. Where sand of 30 m meets a quay of 0.05 m, the corner gets 0.05 m, and the
        // beach narrows towards it.
        const CoastPoint& before = coast[(corner + coast.Count() - 1) % coast.Count()];
        const float width = std::min(LookOf(before.Shore).BankWidth, LookOf(coast[corner].Shore).BankWidth);
        shelf.push_back(coast[corner].At + coast[corner].At.Normalized() * width);
    }
    return shelf;
}

/// The sea's volumes keep out from under the streets, where stairs lead below its level.
void FloodSea(Draft& draft) {
    const Polygon& outline = draft.Grid.Outline();
    // Cuts the world into horizontal strips at every height where the outline has a corner. No
    // corner then lies inside a strip, so an edge that crosses its middle crosses all of it.
    List<float> levels{-WorldHalfSize, WorldHalfSize};
    // Corners often share a y; adding each value once avoids strips of no height.
    for (const Vector2 corner : outline) {
        levels.AddUnique(corner.y);
    }
    std::ranges::sort(levels);
    for (int band = 0; band + 1 < levels.Count(); ++band) {
        const Rect strip = Rect::FromCorners({-WorldHalfSize, levels[band]}, {WorldHalfSize, levels[band + 1]});
        Polygon crossings;
        for (int edge = 0; edge < outline.Count(); ++edge) {
            const Vector2 next = outline[(edge + 1) % outline.Count()];
            if ((outline[edge].y < strip.Center().y) != (next.y < strip.Center().y)) {
                crossings.Append({outline[edge], next});
            }
        }
        // A strip that the outline never crosses is all sea. Otherwise everything from the
        // westernmost to the easternmost crossing stays dry, including a bay of the outline
        // between them. The boxes do run on under the land outside the streets.
        for (const Rect& sea : crossings.empty() ? List<Rect>{strip} : Subtract(strip, RectAround(crossings))) {
            draft.AddBox(sea, SeaBedLevel, WaterLevel, Substance::Water);
        }
    }
}

void WallIn(Draft& draft) {
    const Rect inside = RectAround({}, Vector2::One * 2.0f * (WorldHalfSize - WallInset));
    const Rect outside = inside.Grown(WallThickness);
    for (const Rect& wall : Subtract(outside, inside)) {
        draft.AddBox(wall, SeaBedLevel, WallHeight, Substance::Boundary);
    }
    // Lid and floor span the outer rectangle, so they also close the tops and bottoms of the
    // walls.
    draft.AddBox(outside, WallHeight, WallHeight + WallThickness, Substance::Boundary);
    draft.AddBox(outside, SeaBedLevel - WallThickness, SeaBedLevel, Substance::Boundary);
}

}  // namespace

void ShapeShore(Draft& draft) {
    // Trees and boulders draw from this seed, so the steps below must keep their order for the
    // same shore to come out.
    draft.Reseed("Shore");
    const Polygon coast = CheckedCoast(draft);
    for (const Wedge& wedge : WedgesBetween(draft.Grid.Outline(), coast, {})) {
        // The wedge's outer edge is an edge of the coast, and it decides the look of all the land
        // behind it.
        const ShoreLook& look = LookOf(draft.Plan.Coast[wedge.OuterEdge].Shore);
        draft.AddLand(wedge.Corners, look.Land);
        draft.Plant(wedge.Corners, look.Trees, look.TreeDensity);
    }

    const Polygon shelf = ShelfOf(draft.Plan.Coast);
    for (int edge = 0; edge < coast.Count(); ++edge) {
        AddBank(draft, coast, shelf, edge, LookOf(draft.Plan.Coast[edge].Shore).Bank);
        if (draft.Plan.Coast[edge].Shore == ShoreKind::Rocks) {
            StrewBoulders(draft, coast[edge], coast[(edge + 1) % coast.Count()]);
        }
    }
    MarkSurf(draft, coast);

    // The water starts a little under the bank, so that no gap shows between them.
    const Polygon foam = PushedFrom({}, Waterline(coast, shelf), -0.5f);
    const Polygon deep = PushedFrom({}, foam, ShallowsWidth);
    AddWaterBand(draft, foam, deep, {{}, ShallowColor, 1.0f}, {{}, SeaColor});
    // The deep water has one colour and just carries on for another `SeaRadius` metres towards the
    // horizon.
    AddWaterBand(draft, deep, PushedFrom({}, deep, SeaRadius), {{}, SeaColor}, {{}, SeaColor});
    FloodSea(draft);
    WallIn(draft);
}

// Here the outline is the inner ring and the pit the outer one, so the wedges cover the pit's rim
// with land. Each outline corner must lie more than `PondBankWidth` from the pit's centre, or the
// bed would turn inside out.
void DigPond(Draft& draft, const Polygon& outline, const Rect& pit, const Paint& land) {
    for (const Wedge& wedge : WedgesBetween(outline, CornersOf(pit), pit.Center())) {
        draft.AddLand(wedge.Corners, land);
    }
    const Polygon bed = PushedFrom(pit.Center(), outline, -PondBankWidth);
    for (int edge = 0; edge < outline.Count(); ++edge) {
        AddBank(draft, outline, bed, edge, SandPaint);
    }
    // The floor's top is level with the feet of the banks, and the water volume stands on it.
    draft.AddBox(pit, SeaBedLevel, ShelfLevel, Substance::Terrain);
    draft.AddBox(pit, ShelfLevel, WaterLevel, Substance::Water);

    // Pushes outwards where the sea pulls inwards, because a pond's bank lies on the outside of
    // its water.
    const Polygon edge = PushedFrom(pit.Center(), Waterline(outline, bed), 0.5f);
    AddWaterBand(draft, edge, bed, {{}, ShallowColor, 0.8f}, {{}, PondColor});
    // The second outline is the centre repeated once per corner, so the band closes to a fan over
    // the middle.
    AddWaterBand(draft, bed, Polygon(bed.size(), pit.Center()), {{}, PondColor}, {{}, PondColor});
}

}  // namespace Art
