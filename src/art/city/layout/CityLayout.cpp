/*
 * Runs the generator's steps on one draft and hands out the finished layout. Planned places come
 * after the blocks are filled, because they look up roof spots and building footprints that have
 * to exist by then.
 */
#include "art/city/layout/CityLayout.h"

#include "art/city/layout/Draft.h"

namespace Art {

using namespace Engine;

namespace {

Place HighestRoofOf(const Draft& draft, const PlannedPlace& planned) {
    const Block* block = draft.Grid.FindBlock(planned.RoofOf);
    const Place* highest = nullptr;
    for (const Place& spot : draft.Layout.Places) {
        const bool isCandidate = block && spot.Kind == "Roof" && block->Area.Contains(spot.Position.XZ());
        // An unknown square yields no candidates and so ends in the same error as one without a
        // roof. Of equally high roofs the first wins.
        if (isCandidate && (!highest || spot.Position.y > highest->Position.y)) {
            highest = &spot;
        }
    }
    if (!highest) {
        throw Error("The place \"{}\" wants a level roof in square \"{}\", and there is none", planned.Name,
                    planned.RoofOf);
    }
    return *highest;
}

void AddPlannedPlace(Draft& draft, const PlannedPlace& planned) {
    if (!planned.RoofOf.empty()) {
        // A copy, because AddPlace appends to the very list that the roof was found in.
        const Place roof = HighestRoofOf(draft, planned);
        draft.AddPlace(planned.Name, roof.Position, roof.Facing);
        return;
    }
    Polygon coast;
    for (const CoastPoint& point : draft.Plan.Coast) {
        coast.push_back(point.At);
    }
    // Being enclosed by the coast means land, so equality is wrong both ways: on land though
    // afloat, or at sea though not.
    if (Encloses(coast, planned.At) == planned.Afloat) {
        throw Error("The place \"{}\" lies {}", planned.Name, planned.Afloat ? "on land" : "in the sea");
    }
    if (draft.Layout.Buildings.FindIf([&](const Building& each) { return each.Footprint.Contains(planned.At); })) {
        throw Error("The place \"{}\" lies inside a building", planned.Name);
    }
    draft.AddPlace(planned.Name, AtHeight(planned.At, planned.Afloat ? 0.0f : Measures::LandHeight), planned.Facing);
}

}  // namespace

CityLayout LayOutCity(const CityPlan& plan) {
    Draft draft(plan);
    PlaceSites(draft);
    PaveStreets(draft);
    FurnishStreets(draft);
    SetBollards(draft);
    TraceRoutes(draft);
    for (const Block& block : draft.Grid.Blocks()) {
        FillBlock(draft, block);
    }
    for (const PlannedPlace& planned : plan.PlannedPlaces) {
        AddPlannedPlace(draft, planned);
    }
    ShapeShore(draft);
    // The layout is a member of the draft, so it would be copied without the explicit move.
    return std::move(draft.Layout);
}

}  // namespace Art
