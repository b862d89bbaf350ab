#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/physics/Surface.h"
#include "engine/physics/geometry/BoundsTree.h"
#include "engine/physics/geometry/Shape.h"

namespace Engine {
class Collider;
}

namespace Engine::Physics {

struct Body;
struct Pair;

/// The simulation's side of a `Collider`. A step walks the fixtures of every body that moves, and each lies alone in
/// memory: what those walks read first comes first, so that most of them load one cache line of it.
struct Fixture {
    std::vector<Pair*> SolidPairs;  ///< those of `Pairs` that are not of a trigger, in the same order
    Body* Holder = nullptr;         ///< none for a static fixture
    unsigned Moves = 0;             ///< counts changes of place and form
    int Layer = 0;
    bool IsTrigger = false;
    bool IsEnabled = false;
    /// Whether anybody on its side listens to a trigger's stay. Beginnings and ends are always reported.
    bool HearsStay = true;
    bool AwaitsSearch = false;  ///< the broad phase's
    int Number = 0;             ///< unique, and the same in every run
    Ref<Collider> Owner;

    Shape Form;
    Bounds Box;       ///< around the form
    Pose LocalFrame;  ///< of the form, in the holder
    Surface Material;
    std::vector<int> Ignored;  ///< numbers of fixtures that it passes through

    // The broad phase's records.
    BoundsTree* Tree = nullptr;
    BoundsTree::Leaf* Leaf = nullptr;
    int TreeLayer = 0;  ///< the layer that its tree counts it on
    Bounds Room;        ///< it needs no search for new neighbours while it stays in here
    std::vector<Pair*> Pairs;

    bool IsSolid() const { return IsEnabled && !IsTrigger; }
};

}  // namespace Engine::Physics
