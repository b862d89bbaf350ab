/*
 * Finds a place for each site of the plan and builds its structure there. `PlaceSites` takes the
 * sites in the plan's order: it works out a lot, compares it with the lots already taken, records
 * it and then builds. A site that does not fit throws, which leaves the earlier ones in the draft.
 */
#include "art/city/layout/Draft.h"

namespace Art {

using namespace Engine;

namespace {

/// Lots may touch, whatever rounding has done to their edges.
constexpr float Tolerance = 0.01f;

// Also seeds the site's dice in `PlaceSites`, so a new name, or a new position for a site without
// name and block, changes its random details.
std::string Describe(const Site& site) {
    if (!site.Name.empty()) {
        return fmt::format("site \"{}\"", site.Name);
    }
    return site.Block.empty() ? fmt::format("site at ({}, {})", site.At.x, site.At.y) : "site in " + site.Block;
}

SiteLot LotOf(const Draft& draft, const Site& site) {
    if (!site.Structure) {
        throw Error("The {} has no structure", Describe(site));
    }
    const Quaternion rotation = Quaternion::Euler(0.0f, site.Facing, 0.0f);
    // The upright rectangle around the turned lot: 20 by 10 m becomes 10 by 20 at 90 degrees and
    // about 21.2 square at 45.
    const Vector2 size = RectAround(InWorld(CornersOf(RectAround({}, site.Structure->Lot)), {{}, rotation})).Size();
    const Block* block = draft.Grid.FindBlock(site.Block);
    Vector2 center = site.At;
    if (block) {
        const Vector2 room = block->Area.Size() - size;
        if (std::min(room.x, room.y) < -Tolerance) {
            throw Error("The {} needs {:.1f} by {:.1f} m, but block {} has {:.1f} by {:.1f} m", Describe(site), size.x,
                        size.y, site.Block, block->Area.width, block->Area.height);
        }
        // An anchor of 0 centres the lot and 1 or -1 puts it against a side; with 10 m to spare, 1
        // shifts it by 5 m. `At` has no effect here.
        center = block->Area.Center() + Vector2::Scale(site.Anchor, room / 2.0f);
    } else if (!site.Block.empty()) {
        throw Error("The {} is in square \"{}\", which is part of no block", Describe(site), site.Block);
    }
    return {&site, block, {AtHeight(center, Measures::LandHeight), rotation}, RectAround(center, size)};
}

void CheckFree(const Draft& draft, const SiteLot& lot) {
    const Rect area = lot.Area.Grown(-Tolerance);
    for (const SiteLot& other : draft.SiteLots) {
        if (other.Area.Overlaps(area)) {
            throw Error("The lot of the {} overlaps that of the {}", Describe(*lot.Site), Describe(*other.Site));
        }
    }
    const auto isInTown = [&](Vector2 corner) { return Encloses(draft.Grid.Outline(), corner); };
    if (!lot.Block && std::ranges::any_of(CornersOf(area), isInTown)) {
        throw Error("The {} names no block, yet it reaches into the streets", Describe(*lot.Site));
    }
}

}  // namespace

void PlaceSites(Draft& draft) {
    for (const Site& site : draft.Plan.Sites) {
        const SiteLot lot = LotOf(draft, site);
        CheckFree(draft, lot);
        draft.SiteLots.push_back(lot);
        draft.Reseed(Describe(site));
        draft.AddStructure(*site.Structure, {lot.Pose, site.Name, Color::White, site.Caption});
        if (!site.Structure->Wooded) {
            draft.Reserve(lot.Area);
        }
    }
}

}  // namespace Art
