/*
 * Finds the fixtures that may meet. They are kept in separate trees for still and moving, solid
 * and trigger, and `Place` files each under a room larger than its box if it can move. One that
 * leaves its room is queued, and `UpdatePairs` then ends the pairs that no longer hold and begins
 * new ones. Searches and casts pass through `ForEachTree`, which skips trees the filter rules out.
 * Each tree counts its fixtures by layer, so every insertion and removal has to be counted too.
 */
#include "engine/physics/simulation/BroadPhase.h"

#include <algorithm>

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Link.h"

namespace Engine::Physics {

namespace {

constexpr float RoomMargin = 0.1f;  ///< metres on every side of a fixture that can move
constexpr float StepsOfRoom = 8.0f;
constexpr float LongestRoom = 3.0f;           ///< metres ahead
constexpr float WidestHalfOfTheMany = 64.0f;  ///< metres, either way from the middle, along the ground

bool Encloses(const Bounds& outer, const Bounds& inner) {
    // Half sizes of 2 and 1 with centres 0.5 apart leave 0.5 to spare. Boxes that touch from
    // inside still count as enclosed.
    const Vector3 spare = outer.Extents - inner.Extents - Abs(outer.Center - inner.Center);
    return spare.x >= 0.0f && spare.y >= 0.0f && spare.z >= 0.0f;
}

Bounds RoomFor(const Fixture& fixture, Vector3 travel) {
    // A fixture without a holder is static and needs no room.
    if (!fixture.Holder) {
        return fixture.Box;
    }
    // A travel of 0.1 metres a step looks 0.8 ahead. The centre moves by half of that and the
    // extents grow by as much, so with the margin the room reaches 0.9 beyond the box in front and
    // 0.1 behind.
    const Vector3 halfWay = Vector3::ClampLength(travel * StepsOfRoom, LongestRoom) * 0.5f;
    return {fixture.Box.Center + halfWay, fixture.Box.Extents + Abs(halfWay) + Vector3::One * RoomMargin};
}

bool Carries(const Body* carrier, const Body* body) {
    // Climbs only through kinematic bodies. A kinematic hand on a dynamic arm is carried by the
    // arm, but not by what the arm hangs from.
    for (; body && body->IsKinematic; body = body->Carrier) {
        if (carrier && body->Carrier == carrier) {
            return true;
        }
    }
    return false;
}

bool AreLinked(const Body* first, const Body* second) {
    return first && second &&
           std::ranges::any_of(first->Links, [&](const Link* link) { return link->OtherThan(*first) == second; });
}

bool BodiesCollide(const Body* first, const Body* second) {
    const bool isEitherDynamic = (first && first->IsDynamic()) || (second && second->IsDynamic());
    return isEitherDynamic && !Carries(first, second) && !Carries(second, first) && !AreLinked(first, second);
}

bool ArePaired(const Fixture& first, const Fixture& second) {
    // The ground is paired with everything, so look in the shorter list.
    if (first.Pairs.size() > second.Pairs.size()) {
        // Swaps at most once, since the shorter list then comes first.
        return ArePaired(second, first);
    }
    return std::ranges::any_of(first.Pairs, [&](const Pair* pair) { return &pair->OtherThan(first) == &second; });
}

}  // namespace

BroadPhase::BroadPhase() {
    // To begin with, every layer meets every other.
    LayersMet.fill(~0u);
}

void BroadPhase::Place(Fixture& fixture, Vector3 expectedTravel) {
    ++fixture.Moves;
    // The box comes before the choice of a tree, as `GroveFor` goes by its width.
    fixture.Box = fixture.Form.WorldBounds();
    LayeredTree& layered = TreeFor(fixture);
    BoundsTree& tree = layered.Tree;
    // A fixture can change its layer without leaving its tree or its room. The counts are put
    // right here, before the early return below.
    if (fixture.Tree == &tree && fixture.TreeLayer != fixture.Layer) {
        layered.Count(fixture.TreeLayer, -1);
        layered.Count(fixture.Layer, 1);
        fixture.TreeLayer = fixture.Layer;
    }
    // Pairs depend on rooms and not on boxes, so while the room holds the box neither the tree nor
    // the pairs need any work.
    if (fixture.Tree == &tree && Encloses(fixture.Room, fixture.Box)) {
        return;
    }
    fixture.Room = RoomFor(fixture, expectedTravel);
    // The old tree and the new one both change when the fixture moves between them. A fixture not
    // yet placed has a null tree, which matches none.
    NoteChangeTo(fixture.Tree);
    NoteChangeTo(&tree);
    if (fixture.Tree == &tree) {
        tree.Move(fixture.Leaf, fixture.Room);
    } else {
        if (fixture.Tree) {
            // Has to use the layer it was counted under, which may no longer be its own, and to
            // come before `fixture.Tree` is replaced.
            TreeHolding(fixture).Count(fixture.TreeLayer, -1);
            fixture.Tree->Remove(fixture.Leaf);
        }
        fixture.Tree = &tree;
        fixture.Leaf = tree.Insert(fixture.Room, &fixture);
        fixture.TreeLayer = fixture.Layer;
        layered.Count(fixture.Layer, 1);
    }
    Reconsider(fixture);
}

void BroadPhase::Reconsider(Fixture& fixture) {
    // The flag keeps a fixture from standing in the queue twice.
    if (fixture.IsEnabled && !fixture.AwaitsSearch) {
        fixture.AwaitsSearch = true;
        searching.push_back(&fixture);
    }
}

void BroadPhase::DropPairs(Fixture& fixture) {
    // `RemovePair` shortens this very list, so the loop takes from its end until none is left. No
    // visitor is told that these pairs end.
    while (!fixture.Pairs.empty()) {
        RemovePair(*fixture.Pairs.back());
    }
}

// Clears out every pointer to the fixture held here, in the pairs, the queue and the tree, so it
// has to run before the fixture goes away.
void BroadPhase::Remove(Fixture& fixture) {
    DropPairs(fixture);
    if (fixture.AwaitsSearch) {
        fixture.AwaitsSearch = false;
        std::erase(searching, &fixture);
    }
    if (fixture.Tree) {
        NoteChangeTo(fixture.Tree);
        TreeHolding(fixture).Count(fixture.TreeLayer, -1);
        fixture.Tree->Remove(fixture.Leaf);
        fixture.Tree = nullptr;
    }
}

void BroadPhase::UpdatePairs(PairVisitor beginning, PairVisitor ending) {
    for (LayeredTree& layered : trees) {
        // Balancing can change the order in which a search finds fixtures, so lists gathered
        // before it count as outdated.
        if (layered.Tree.Balance()) {
            NoteChangeTo(&layered.Tree);
        }
    }
    // The visitors must not place, reconsider or remove fixtures, as that could change the queue
    // while it is walked.
    for (Fixture* fixture : searching) {
        fixture->AwaitsSearch = false;
        // It may have been switched off since it was queued.
        if (fixture->IsEnabled) {
            Search(*fixture, beginning, ending);
        }
    }
    searching.clear();
}

bool BroadPhase::MayMeet(const Fixture& first, const Fixture& second) const {
    // Two static fixtures have the same holder: none.
    if (first.Holder == second.Holder || !LayersMeet(first.Layer, second.Layer) ||
        std::ranges::count(first.Ignored, second.Number) > 0) {
        return false;
    }
    // A trigger also senses bodies that are linked, carried or both kinematic; the rules for
    // bodies are for solids alone.
    return first.IsTrigger || second.IsTrigger || BodiesCollide(first.Holder, second.Holder);
}

bool BroadPhase::PairsCover(const Fixture& fixture, const Cast& cast) const {
    // A search widens the cast a little, and rounding must not matter.
    constexpr float Leeway = 0.01f;
    // The direction must have length 1 for this to be the end. A cast of radius 0.5 over 2 metres
    // along x from the origin needs a room from -0.51 to 2.51 on x.
    const Vector3 end = cast.Origin + cast.Direction * cast.Distance;
    const Vector3 reach = Vector3::One * (cast.Radius + Leeway);
    const Vector3 low = Vector3::Min(cast.Origin, end) - reach;
    const Vector3 high = Vector3::Max(cast.Origin, end) + reach;
    // Whatever the cast can hit then has a room that overlaps this one, and so is among the pairs
    // if the two may meet. Fixtures still waiting for a search could lack pairs.
    return searching.empty() && fixture.IsEnabled && Encloses(fixture.Room, {(low + high) * 0.5f, (high - low) * 0.5f});
}

void BroadPhase::GatherStillSolids(const Bounds& region, std::vector<const Fixture*>& fixtures) const {
    for (const Grove grove : {Grove::StillSolids, Grove::WideStillSolids}) {
        // Takes in fixtures that are switched off, unlike the searches below, so the caller has to
        // check.
        trees[static_cast<std::size_t>(grove)].Tree.ForEachIn(
            region, [&](void* item) { fixtures.push_back(static_cast<const Fixture*>(item)); });
    }
}

void BroadPhase::ForEachIn(const Bounds& region, const FixtureFilter& filter,
                           FunctionView<void(Fixture&)> visit) const {
    ForEachTree(filter, [&](const BoundsTree& tree) {
        tree.ForEachIn(region, [&](void* item) {
            if (Fixture& fixture = *static_cast<Fixture*>(item); fixture.IsEnabled) {
                visit(fixture);
            }
        });
    });
}

void BroadPhase::ForEachAlong(const Cast& cast, const FixtureFilter& filter,
                              FunctionView<float(Fixture&)> visit) const {
    // Shared by all the trees: a hit at 3 metres in one shortens the search in those after it to
    // 3.
    float distance = cast.Distance;
    ForEachTree(filter, [&](const BoundsTree& tree) {
        tree.ForEachAlong(cast.Origin, cast.Direction, cast.Radius, distance, [&](void* item) {
            if (Fixture& fixture = *static_cast<Fixture*>(item); fixture.IsEnabled) {
                distance = visit(fixture);
            }
            // A fixture that is switched off leaves the distance as it was.
            return distance;
        });
    });
}

void BroadPhase::ForEachAlongEach(std::span<Cast> casts, const FixtureFilter& filter,
                                  FunctionView<float(int, Fixture&)> visit) const {
    ForEachTree(filter, [&](const BoundsTree& tree) {
        tree.ForEachAlongEach(casts, [&](int cast, void* item) {
            Fixture& fixture = *static_cast<Fixture*>(item);
            return fixture.IsEnabled ? visit(cast, fixture) : casts[cast].Distance;
        });
    });
}

BroadPhase::Grove BroadPhase::GroveFor(const Fixture& fixture) {
    if (fixture.Holder) {
        return fixture.IsTrigger ? Grove::MovingTriggers : Grove::MovingSolids;
    }
    if (fixture.IsTrigger) {
        return Grove::StillTriggers;
    }
    const Vector3 half = fixture.Box.Extents;
    // Height does not count. Ground 200 metres wide has a half of 100 and goes with the wide ones;
    // a half of exactly 64 does not.
    return std::max(half.x, half.z) > WidestHalfOfTheMany ? Grove::WideStillSolids : Grove::StillSolids;
}

BroadPhase::LayeredTree& BroadPhase::TreeHolding(const Fixture& fixture) {
    // The fixture must be in a tree, or there would be nothing to point to.
    return *std::ranges::find(trees, fixture.Tree, [](LayeredTree& layered) { return &layered.Tree; });
}

void BroadPhase::ForEachTree(const FixtureFilter& filter, FunctionView<void(const BoundsTree&)> visit) const {
    for (const Grove grove : {Grove::StillSolids, Grove::WideStillSolids, Grove::StillTriggers, Grove::MovingSolids,
                              Grove::MovingTriggers}) {
        const LayeredTree& layered = trees[static_cast<std::size_t>(grove)];
        const bool holdsTriggers = grove == Grove::StillTriggers || grove == Grove::MovingTriggers;
        const bool holdsStillSolids = grove == Grove::StillSolids || grove == Grove::WideStillSolids;
        // Rules out whole trees, not single fixtures. One matching layer opens a tree, so the
        // visitor can still be handed fixtures on other layers.
        if ((layered.Layers & filter.Layers) != 0 && (filter.WithTriggers || !holdsTriggers) &&
            (filter.WithStillSolids || !holdsStillSolids)) {
            visit(layered.Tree);
        }
    }
}

void BroadPhase::Search(Fixture& fixture, PairVisitor beginning, PairVisitor ending) {
    // Walks backwards because `RemovePair` erases from this list, which then shifts only pairs
    // already looked at.
    for (std::size_t index = fixture.Pairs.size(); index-- > 0;) {
        Pair& pair = *fixture.Pairs[index];
        const Fixture& other = pair.OtherThan(fixture);
        if (!fixture.Room.Overlaps(other.Room) || !MayMeet(fixture, other)) {
            // Told before the removal, while the pair is still whole.
            ending(pair);
            RemovePair(pair);
        }
    }
    newNeighbours.clear();
    for (const Grove grove : {Grove::MovingSolids, Grove::MovingTriggers}) {
        GatherNewNeighbours(trees[static_cast<std::size_t>(grove)], fixture);
    }
    // Static fixtures do not meet each other, so one of them need not search the still trees.
    if (fixture.Holder) {
        for (const Grove grove : {Grove::StillSolids, Grove::WideStillSolids, Grove::StillTriggers}) {
            GatherNewNeighbours(trees[static_cast<std::size_t>(grove)], fixture);
        }
    }
    // Pairs begin in an order of their own, whichever way the trees happen to hold them.
    std::ranges::sort(newNeighbours, {}, &Fixture::Number);
    for (Fixture* other : newNeighbours) {
        beginning(AddPair(fixture, *other));
    }
}

void BroadPhase::GatherNewNeighbours(const LayeredTree& layered, Fixture& fixture) {
    // A tree holding no layer that meets the fixture's own would only turn each of its neighbours away.
    if ((LayersMet[fixture.Layer] & layered.Layers) == 0) {
        return;
    }
    layered.Tree.ForEachIn(fixture.Room, [&](void* item) {
        Fixture& other = *static_cast<Fixture*>(item);
        // The fixture finds itself as well, and `MayMeet` turns it away for having the same
        // holder. Neighbours already paired are left out, or they would begin twice.
        if (other.IsEnabled && MayMeet(fixture, other) && !ArePaired(fixture, other)) {
            newNeighbours.push_back(&other);
        }
    });
}

void BroadPhase::LayeredTree::Count(int layer, int change) {
    FixturesOnLayer[layer] += change;
    const std::uint32_t bit = 1u << layer;
    // The bit stays set until the last fixture on the layer is gone: with two on layer 3, removing
    // one keeps bit 8.
    Layers = FixturesOnLayer[layer] > 0 ? Layers | bit : Layers & ~bit;
}

Pair& BroadPhase::AddPair(Fixture& first, Fixture& second) {
    const bool isTrigger = first.IsTrigger || second.IsTrigger;
    auto& pairs = isTrigger ? triggerPairs : solidPairs;
    // Pairs are reused, so each field has to be set afresh below, or it would keep what the last
    // use left there.
    if (sparePairs.empty()) {
        sparePairs.push_back(std::make_unique<Pair>());
    }
    Pair& pair = *pairs.emplace_back(std::move(sparePairs.back()));
    sparePairs.pop_back();

    pair.First = &first;
    pair.Second = &second;
    pair.IsTrigger = isTrigger;
    pair.IsTouching = false;
    // Lets `RemovePair` find the pair without a search.
    pair.Index = pairs.size() - 1;
    pair.VisitedStep = -1;
    // One less than the present sum, so it cannot match: moves of 5 and 7 give 11, not 12, and the
    // new pair does not pass for one already tested.
    pair.TestedMoves = first.Moves + second.Moves - 1;
    pair.TestedLeeway = 0.0f;
    pair.Points.Clear();
    first.Pairs.push_back(&pair);
    second.Pairs.push_back(&pair);
    // A step walks the solid pairs of every body that moves, and in a crowd most of a walker's pairs are of others'
    // sensors.
    if (!isTrigger) {
        first.SolidPairs.push_back(&pair);
        second.SolidPairs.push_back(&pair);
    }
    return pair;
}

void BroadPhase::NoteChangeTo(const BoundsTree* tree) {
    for (const Grove grove : {Grove::StillSolids, Grove::WideStillSolids}) {
        if (tree == &trees[static_cast<std::size_t>(grove)].Tree) {
            ++stillSolidChanges;
        }
    }
}

void BroadPhase::RemovePair(Pair& pair) {
    std::erase(pair.First->Pairs, &pair);
    std::erase(pair.Second->Pairs, &pair);
    if (!pair.IsTrigger) {
        std::erase(pair.First->SolidPairs, &pair);
        std::erase(pair.Second->SolidPairs, &pair);
    }
    // Goes by the pair's own flag, as set in `AddPair`, since a fixture may have become a trigger
    // in the meantime.
    auto& pairs = pair.IsTrigger ? triggerPairs : solidPairs;
    const std::size_t index = pair.Index;
    // The last pair fills the gap and learns its new index, so nothing else shifts: removing 2 of
    // 0 to 4 puts pair 4 at 2. If the pair is itself the last, the swap changes nothing.
    std::swap(pairs[index], pairs.back());
    pairs[index]->Index = index;
    sparePairs.push_back(std::move(pairs.back()));
    pairs.pop_back();
}

}  // namespace Engine::Physics
