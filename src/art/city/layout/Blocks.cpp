#include "art/city/layout/Draft.h"

namespace Art {

using namespace Engine;

namespace {

constexpr float SmallestBuilding = 8.0f;  ///< metres each way
constexpr float PondBorder = 3.0f;

List<Rect> Without(const List<Rect>& areas, const Rect& hole) {
    List<Rect> rest;
    for (const Rect& area : areas) {
        rest.Append(Subtract(area, hole));
    }
    return rest;
}

/// The opening in the ground that a site needs, if any; a pond is dug as well.
Rect OpenPit(Draft& draft, const SiteLot& lot, const Paint& land) {
    const Structure& structure = *lot.Site->Structure;
    if (structure.Pond.empty()) {
        return RectAround(InWorld(CornersOf(RectAround({}, structure.Pit)), lot.Pose));
    }
    const Polygon pond = InWorld(structure.Pond, lot.Pose);
    const Rect pit = RectAround(pond).Grown(PondBorder);
    if (!WindsRound(pond, pit.Center())) {
        throw Error("The pond of \"{}\" must run anticlockwise, all in sight of its middle", lot.Site->Name);
    }
    DigPond(draft, pond, pit, land);
    draft.Reserve(RectAround(pond));
    return pit;
}

void LayGround(Draft& draft, const Block& block) {
    const Paint districtGround{block.District->GroundColor, block.District->Ground};
    List<Rect> open{block.Area};
    for (const SiteLot& lot : draft.SiteLots) {
        if (lot.Block != &block) {
            continue;
        }
        const Structure& structure = *lot.Site->Structure;
        const bool hasOwnGround = structure.Ground != Pattern::None;
        const Paint ground = hasOwnGround ? Paint{structure.GroundColor, structure.Ground} : districtGround;
        const Rect pit = OpenPit(draft, lot, ground);
        for (const Rect& area : pit.width > 0.0f ? Subtract(lot.Area, pit) : List<Rect>{lot.Area}) {
            draft.AddLand(CornersOf(area), ground);
        }
        open = Without(open, lot.Area);
    }
    for (const Rect& area : open) {
        draft.AddLand(CornersOf(area), districtGround);
    }
}

/// Cuts a strip along a street into lots of unequal width.
void AddRow(Draft& draft, const District& district, const Rect& strip, Heading facing, List<Lot>& lots) {
    const Heading along = facing.IsNorthSouth() ? Heading::East : Heading::North;
    const float length = along.Along(strip.Size());
    List<float> widths;
    float total = 0.0f;
    do {
        widths.push_back(draft.Dice.Range(district.LotWidth.x, district.LotWidth.y));
        total += widths.back();
    } while (length - total > district.LotWidth.x * 0.75f);

    const Vector2 depth = strip.Size() - along.Direction() * length;
    Vector2 corner = strip.Min();
    for (const float width : widths) {
        const Vector2 next = corner + along.Direction() * (width * length / total);
        lots.push_back({Rect::FromCorners(corner, next + depth), facing});
        corner = next;
    }
}

/// Bollards across the mouth of a passage into a block's yard, a little in from the street. A car that took it, as the
/// arrow toward a goal beyond the block may lead it to, would find a yard too small to turn in and nothing beyond.
void CloseAlley(Draft& draft, Vector2 first, Vector2 last, Vector2 inward) {
    constexpr float Inset = 0.6f;  ///< off the pavement, so that it stays whole
    const Vector2 from = first + inward * Inset;
    const Vector2 to = last + inward * Inset;
    if (draft.SiteLots.FindIf([&](const SiteLot& lot) { return lot.Area.Contains(from) || lot.Area.Contains(to); })) {
        return;  // a site that takes the passage makes its own way in
    }
    CloseToCars(draft, from, to);
}

/// Rows of lots along the north and south sides, and between them along the other two where there is room, with a
/// passage into the yard beside each of those two, closed to cars.
List<Lot> DivideBlock(Draft& draft, const Block& block) {
    const District& district = *block.District;
    const Rect& area = block.Area;
    const float depth = std::min({district.LotDepth, area.height / 2.0f, area.width / 2.0f});
    List<Lot> lots;
    AddRow(draft, district, {area.x, area.y, area.width, depth}, Heading::South, lots);
    AddRow(draft, district, {area.x, area.Max().y - depth, area.width, depth}, Heading::North, lots);

    const float between = area.height - 2.0f * depth - district.Alley;
    if (between > SmallestBuilding + 2.0f * district.Margin) {
        AddRow(draft, district, {area.x, area.y + depth, depth, between}, Heading::West, lots);
        AddRow(draft, district, {area.Max().x - depth, area.y + depth + district.Alley, depth, between}, Heading::East,
               lots);
        if (district.Alley > 0.0f) {
            CloseAlley(draft, {area.Max().x, area.y + depth}, {area.Max().x, area.y + depth + district.Alley},
                       Vector2::Left);
            CloseAlley(draft, {area.x, area.Max().y - depth - district.Alley}, {area.x, area.Max().y - depth},
                       Vector2::Right);
        }
    }
    return lots;
}

/// The squarest part of a lot that the sites leave.
Rect ClearOfSites(const Draft& draft, const Rect& area) {
    List<Rect> rest{area};
    for (const SiteLot& site : draft.SiteLots) {
        rest = Without(rest, site.Area);
    }
    const auto shortSide = [](const Rect& part) { return std::min(part.width, part.height); };
    return rest.empty() ? Rect{} : std::ranges::max(rest, {}, shortSide);
}

}  // namespace

void FillBlock(Draft& draft, const Block& block) {
    const District& district = *block.District;
    draft.Reseed(block.Squares.front());
    LayGround(draft, block);
    if (!district.Styles.empty()) {
        if (district.LotWidth.x < SmallestBuilding) {
            throw Error("The lots of {} must be at least {} m wide", district.Name, SmallestBuilding);
        }
        for (Lot lot : DivideBlock(draft, block)) {
            lot.Area = ClearOfSites(draft, lot.Area);
            const Vector2 room = lot.Area.Grown(-district.Margin).Size();
            if (std::min(lot.Facing.Right().Along(room), lot.Facing.Along(room) - district.Setback) >=
                SmallestBuilding) {
                RaiseBuilding(draft, block, lot);
            }
        }
    }
    draft.Plant(CornersOf(block.Area), district.Trees, district.TreeDensity);
}

}  // namespace Art
