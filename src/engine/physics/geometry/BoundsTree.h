#pragma once

#include <memory>
#include <span>

#include "engine/math/Geometry.h"
#include "engine/physics/geometry/Casts.h"
#include "engine/physics/geometry/FunctionView.h"

struct btDbvt;
struct btDbvtNode;

namespace Engine::Physics {

/// Finds, among many boxes, those near a place or along a line. Searches change nothing, so they may nest.
class BoundsTree {
public:
    using Leaf = btDbvtNode;

    BoundsTree();
    ~BoundsTree();

    Leaf* Insert(const Bounds& box, void* item);
    void Move(Leaf* leaf, const Bounds& box);
    void Remove(Leaf* leaf);
    /// Rebuilds the tree when so much was inserted that it may be lopsided. Answers whether it did.
    bool Balance();

    void ForEachIn(const Bounds& region, FunctionView<void(void* item)> visit) const;
    /// Visits what a ball meets on its way. `visit` answers how far the search still has to go.
    void ForEachAlong(Vector3 origin, Vector3 direction, float radius, float distance,
                      FunctionView<float(void* item)> visit) const;
    /// Does what `ForEachAlong` does for each cast in turn, each cast's distance shortened by its visits, with one walk
    /// of the tree for all of them: for casts that lie close together.
    void ForEachAlongEach(std::span<Cast> casts, FunctionView<float(int cast, void* item)> visit) const;

    /// Whether a search along the cast would look into a box of this tree, or of its items.
    static bool Meets(const Cast& cast, const Bounds& box);

private:
    std::unique_ptr<btDbvt> tree;
    int insertedSinceBalance = 0;
};

}  // namespace Engine::Physics
