#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/geometry/Casts.h"
#include "engine/physics/simulation/Pair.h"

namespace Engine::Physics {

/// Which fixtures a search of the broad phase looks for.
struct FixtureFilter {
    std::uint32_t Layers = ~0u;  ///< bit b for layer b
    bool WithTriggers = true;
    bool WithStillSolids = true;
};

/// Knows which fixtures are near each other. Only a fixture that leaves its room searches for neighbours, so whatever
/// stands still costs nothing. A static fixture stays in its tree while it is switched off, which makes switching
/// cheap.
class BroadPhase {
public:
    using PairVisitor = FunctionView<void(Pair&)>;

    /// Bit b of entry a says whether layer a meets layer b.
    std::array<std::uint32_t, 32> LayersMet;

    BroadPhase();

    /// Takes note of an enabled fixture's form and place.
    void Place(Fixture& fixture, Vector3 expectedTravel = {});
    /// Takes note that the fixture may now meet others that it did not meet before, or the reverse.
    void Reconsider(Fixture& fixture);
    void DropPairs(Fixture& fixture);
    void Remove(Fixture& fixture);

    /// Makes the pairs that are missing, and ends those that have drifted apart or may no longer meet.
    void UpdatePairs(PairVisitor beginning, PairVisitor ending);
    const std::vector<std::unique_ptr<Pair>>& TriggerPairs() const { return triggerPairs; }
    bool LayersMeet(int first, int second) const { return (LayersMet[first] >> second & 1) != 0; }
    bool MayMeet(const Fixture& first, const Fixture& second) const;
    /// Whether every fixture that a search along the cast would visit, and that may meet this one, is among its pairs
    /// already: so it is when the pairs are up to date and the cast runs inside the fixture's room.
    bool PairsCover(const Fixture& fixture, const Cast& cast) const;

    /// Counts the changes to where static solids stand, so that a list gathered from them can tell that it is old.
    unsigned StillSolidChanges() const { return stillSolidChanges; }
    /// Appends every static solid whose room meets the region, switched off or not, in the order of a search.
    void GatherStillSolids(const Bounds& region, std::vector<const Fixture*>& fixtures) const;

    /// These visit enabled fixtures only, and skip whole trees of those that the filter turns away; the fixtures that
    /// they do visit may still be of any kind.
    void ForEachIn(const Bounds& region, const FixtureFilter& filter, FunctionView<void(Fixture&)> visit) const;
    /// `visit` answers how far the search still has to go.
    void ForEachAlong(const Cast& cast, const FixtureFilter& filter, FunctionView<float(Fixture&)> visit) const;
    /// The same for casts that lie close together, each in turn and each shortened by its visits, for one walk of
    /// each tree.
    void ForEachAlongEach(std::span<Cast> casts, const FixtureFilter& filter,
                          FunctionView<float(int cast, Fixture&)> visit) const;

private:
    /// A tree and how many of its fixtures lie on each layer, so that a search skips a tree where nothing may meet it.
    struct LayeredTree {
        BoundsTree Tree;
        std::array<int, 32> FixturesOnLayer{};
        std::uint32_t Layers = 0;

        void Count(int layer, int change);
    };

    /// Static fixtures apart from those with a body, triggers apart from solids and the widest static solids apart
    /// from the rest: a few large boxes, such as zones of sensors or slabs of street, would widen every search that
    /// passes them.
    enum class Grove { StillSolids, WideStillSolids, StillTriggers, MovingSolids, MovingTriggers };
    static constexpr std::size_t GroveCount = 5;

    static Grove GroveFor(const Fixture& fixture);
    LayeredTree& TreeFor(const Fixture& fixture) { return trees[static_cast<std::size_t>(GroveFor(fixture))]; }
    LayeredTree& TreeHolding(const Fixture& fixture);
    /// The trees, in a fixed order, that may hold what the filter lets through.
    void ForEachTree(const FixtureFilter& filter, FunctionView<void(const BoundsTree&)> visit) const;
    void Search(Fixture& fixture, PairVisitor beginning, PairVisitor ending);
    void GatherNewNeighbours(const LayeredTree& tree, Fixture& fixture);
    Pair& AddPair(Fixture& first, Fixture& second);
    void RemovePair(Pair& pair);
    /// Before a tree gains, moves or loses a leaf.
    void NoteChangeTo(const BoundsTree* tree);

    std::array<LayeredTree, GroveCount> trees;
    std::vector<Fixture*> searching;
    std::vector<Fixture*> newNeighbours;
    std::vector<std::unique_ptr<Pair>> solidPairs;
    std::vector<std::unique_ptr<Pair>> triggerPairs;
    std::vector<std::unique_ptr<Pair>> sparePairs;
    unsigned stillSolidChanges = 0;
};

}  // namespace Engine::Physics
