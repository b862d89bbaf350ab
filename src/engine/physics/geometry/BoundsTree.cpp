#include "engine/physics/geometry/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/physics/geometry/BulletMath.h"

namespace Engine::Physics {

namespace {

btDbvtVolume ToVolume(const Bounds& box) {
    return btDbvtVolume::FromCE(ToBullet(box.Center), ToBullet(box.Extents));
}

void VisitRegion(const btDbvtNode& node, const btDbvtVolume& region, const FunctionView<void(void*)>& visit) {
    if (!Intersect(node.volume, region)) {
        return;
    }
    if (node.isleaf()) {
        visit(node.data);
        return;
    }
    VisitRegion(*node.childs[0], region, visit);
    VisitRegion(*node.childs[1], region, visit);
}

/// Leaves in the order of the walk; the usual few without a trip to the heap.
class LeafList {
public:
    void Add(const btDbvtNode& leaf) {
        if (count < usual.size()) {
            usual[count] = &leaf;
        } else {
            more.push_back(&leaf);
        }
        ++count;
    }

    template <typename Visit>
    void ForEach(Visit visit) const {
        for (std::size_t index = 0; index < std::min(count, usual.size()); ++index) {
            visit(*usual[index]);
        }
        for (const btDbvtNode* leaf : more) {
            visit(*leaf);
        }
    }

private:
    std::array<const btDbvtNode*, 32> usual;
    std::vector<const btDbvtNode*> more;
    std::size_t count = 0;
};

void GatherRegion(const btDbvtNode& node, const btDbvtVolume& region, LeafList& leaves) {
    if (!Intersect(node.volume, region)) {
        return;
    }
    if (node.isleaf()) {
        leaves.Add(node);
        return;
    }
    GatherRegion(*node.childs[0], region, leaves);
    GatherRegion(*node.childs[1], region, leaves);
}

/// Keeps a ray that runs exactly in the side of a box from being lost to rounding.
constexpr float Slack = 0.001f;

/// The stretch of a line, widened on every side by a radius.
struct LinePath {
    btVector3 Origin;
    btVector3 InverseDirection;
    float Radius;
    float Distance;

    bool Meets(const btDbvtVolume& box) const {
        float entry = 0.0f;
        float exit = Distance;
        for (int axis = 0; axis < 3; ++axis) {
            const float low = (box.Mins()[axis] - Radius - Origin[axis]) * InverseDirection[axis];
            const float high = (box.Maxs()[axis] + Radius - Origin[axis]) * InverseDirection[axis];
            entry = std::max(entry, std::min(low, high));
            exit = std::min(exit, std::max(low, high));
        }
        return entry <= exit;
    }
};

/// Bullet's own walk cannot shorten its ray after a hit, which is what keeps a long ray through a city cheap.
struct LineSearch : LinePath {
    FunctionView<float(void*)> Visit;

    void Descend(const btDbvtNode& node) {
        if (!Meets(node.volume)) {
            return;
        }
        if (node.isleaf()) {
            Distance = Visit(node.data);
            return;
        }
        Descend(*node.childs[0]);
        Descend(*node.childs[1]);
    }
};

float FiniteInverse(float value) {
    constexpr float Least = 1e-20f;
    return 1.0f / (std::abs(value) < Least ? Least : value);
}

btVector3 InverseOf(Vector3 direction) {
    return {FiniteInverse(direction.x), FiniteInverse(direction.y), FiniteInverse(direction.z)};
}

/// A box around every place that the casts pass, wide enough that rounding loses none of what they meet.
btDbvtVolume RegionOf(std::span<const Cast> casts) {
    constexpr float Margin = 0.01f;
    Vector3 low = casts.front().Origin;
    Vector3 high = low;
    for (const Cast& cast : casts) {
        const Vector3 end = cast.Origin + cast.Direction * cast.Distance;
        const Vector3 reach = Vector3::One * (cast.Radius + Slack + Margin);
        low = Vector3::Min(low, Vector3::Min(cast.Origin, end) - reach);
        high = Vector3::Max(high, Vector3::Max(cast.Origin, end) + reach);
    }
    return btDbvtVolume::FromMM(ToBullet(low), ToBullet(high));
}

}  // namespace

BoundsTree::BoundsTree() : tree(std::make_unique<btDbvt>()) {}

BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf* BoundsTree::Insert(const Bounds& box, void* item) {
    ++insertedSinceBalance;
    return tree->insert(ToVolume(box), item);
}

void BoundsTree::Move(Leaf* leaf, const Bounds& box) {
    btDbvtVolume volume = ToVolume(box);
    tree->update(leaf, volume);
}

void BoundsTree::Remove(Leaf* leaf) {
    tree->remove(leaf);
}

bool BoundsTree::Balance() {
    constexpr int FewInsertions = 32;
    constexpr int LeavesJoinedBottomUp = 4;
    if (insertedSinceBalance <= std::max(FewInsertions, tree->m_leaves / 2)) {
        return false;
    }
    // The incremental optimiser orders nodes by address, which would make runs differ.
    tree->optimizeTopDown(LeavesJoinedBottomUp);
    insertedSinceBalance = 0;
    return true;
}

void BoundsTree::ForEachIn(const Bounds& region, FunctionView<void(void*)> visit) const {
    if (tree->m_root) {
        VisitRegion(*tree->m_root, ToVolume(region), visit);
    }
}

void BoundsTree::ForEachAlong(Vector3 origin, Vector3 direction, float radius, float distance,
                              FunctionView<float(void*)> visit) const {
    if (tree->m_root) {
        LineSearch{{ToBullet(origin), InverseOf(direction), radius + Slack, distance}, visit}.Descend(*tree->m_root);
    }
}

void BoundsTree::ForEachAlongEach(std::span<Cast> casts, FunctionView<float(int, void*)> visit) const {
    if (!tree->m_root || casts.empty()) {
        return;
    }
    // A leaf that a cast meets lies in the region. The walk of `ForEachAlong` visits it exactly when the cast meets its
    // box with the distance left by then, since every box above it holds it and was met with a distance no shorter;
    // and it visits the leaves in the order of this gathering.
    LeafList leaves;
    GatherRegion(*tree->m_root, RegionOf(casts), leaves);
    for (int index = 0; index < static_cast<int>(casts.size()); ++index) {
        Cast& cast = casts[index];
        const auto visitCast = [&](void* item) { return visit(index, item); };
        LineSearch search{{ToBullet(cast.Origin), InverseOf(cast.Direction), cast.Radius + Slack, cast.Distance},
                          visitCast};
        leaves.ForEach([&](const btDbvtNode& leaf) {
            if (search.Meets(leaf.volume)) {
                search.Distance = search.Visit(leaf.data);
                cast.Distance = search.Distance;
            }
        });
    }
}

bool BoundsTree::Meets(const Cast& cast, const Bounds& box) {
    return LinePath{ToBullet(cast.Origin), InverseOf(cast.Direction), cast.Radius + Slack, cast.Distance}.Meets(
        ToVolume(box));
}

}  // namespace Engine::Physics
