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

/// The simulation's side of a `Collider`.
struct Fixture {
    Ref<Collider> Owner;
    int Number = 0;  ///< unique, and the same in every run

    Shape Form;
    Bounds Box;              ///< around the form
    Pose LocalFrame;         ///< of the form, in the holder
    Body* Holder = nullptr;  ///< none for a static fixture
    Surface Material;
    int Layer = 0;
    bool IsTrigger = false;
    bool IsEnabled = false;
    /// Whether anybody on its side listens to a trigger's stay. Beginnings and ends are always reported.
    bool HearsStay = true;
    std::vector<int> Ignored;  ///< numbers of fixtures that it passes through

    // The broad phase's records.
    BoundsTree* Tree = nullptr;
    BoundsTree::Leaf* Leaf = nullptr;
    int TreeLayer = 0;  ///< the layer that its tree counts it on
    Bounds Room;        ///< it needs no search for new neighbours while it stays in here
    std::vector<Pair*> Pairs;
    std::vector<Pair*> SolidPairs;  ///< those of `Pairs` that are not of a trigger, in the same order
    bool AwaitsSearch = false;
    unsigned Moves = 0;  ///< counts changes of place and form

    bool IsSolid() const { return IsEnabled && !IsTrigger; }
};

}  // namespace Engine::Physics
