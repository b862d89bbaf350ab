/*
 * Links scene components into a k-d tree so that a search for the nearest can skip branches that
 * lie too far away. Items and nodes are parallel lists: the node at an index belongs to the item
 * at that index, and links are indices too. Nodes hold no positions; splits are read from the live
 * transforms, so an item that has moved may stand on the wrong side of its ancestors until a
 * rebuild. Searches for the nearest share one scratch list, so they change the object.
 */
#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Pellum::Framework {

/// Components in insertion order, arranged for finding the nearest. The tree is never balanced, and components that
/// move need `UpdatePositions` now and then.
template <class T>
class KdTree {
public:
    using Item = Engine::Ref<T>;

    /// With `just2D`, heights are ignored.
    explicit KdTree(bool just2D = false) : _just2D(just2D) {}

    /// Running means over the last hundred or so searches: nodes visited, and the depth of the one found.
    float AverageSearchLength = 0.0f;
    float AverageSearchDeep = 0.0f;

    int Count() const { return items.Count(); }
    bool IsReadOnly() const { return false; }
    Item operator[](int index) const { return items[index]; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    Engine::List<Item> ToList() const { return items; }

    // Walks from the root to a free child slot and puts the new item there. An item level with a
    // split goes right, the same side that Search takes as near.
    void Add(Item item) {
        const Engine::Vector3 position = PositionOf(item);
        KdNode node;
        int* link = nullptr;
        for (int index = nodes.empty() ? None : 0; index != None; index = *link) {
            node.level = nodes[index].level + 1;
            link = OffsetFromSplit(position, index) < 0.0f ? &nodes[index].left : &nodes[index].right;
        }
        // The link points into the storage of `nodes`, so it must be written before the push,
        // which may move that storage. The count before the push is the index of the new node. In
        // an empty tree there is no link, and the node becomes the root at level 0.
        if (link) {
            *link = nodes.Count();
        }
        nodes.push_back(node);
        items.push_back(item);
    }

    void AddAll(const Engine::List<Item>& more) {
        for (const Item& item : more) {
            Add(item);
        }
    }

    template <class Test>
    Item Find(Test test) const {
        const Item* found = items.FindIf(test);
        return found ? *found : nullptr;
    }

    template <class Test>
    KdTree FindAll(Test test) const {
        // Only the items are copied, as their indices shift when some are dropped. RemoveAll
        // builds fresh links for those that stay.
        KdTree matches(_just2D);
        matches.items = items;
        matches.RemoveAll(std::not_fn(test));
        return matches;
    }

    template <class Test>
    int CountAll(Test test) const {
        return static_cast<int>(std::ranges::count_if(items, test));
    }

    // Removing an item shifts the indices behind it, which would leave links pointing at the wrong
    // nodes, so each removal costs a full rebuild.
    void RemoveAt(int index) {
        items.RemoveAt(index);
        UpdatePositions();
    }

    template <class Test>
    void RemoveAll(Test test) {
        items.RemoveIf(test);
        UpdatePositions();
    }

    void Clear() {
        items.clear();
        nodes.clear();
    }

    void UpdatePositions() {
        nodes.clear();
        // The items are moved out first because Add appends to the same list. Both lists then grow
        // again from empty, in the old order.
        AddAll(std::exchange(items, {}));
    }

    /// At most so many times in a second.
    void UpdatePositions(float rate) {
        // A rate of 2 rebuilds once half a second has passed. The last update starts at -1, so
        // with a rate of 1 or more the first call is let through.
        if (Engine::Scenes::SecondsSinceLoad() - _LastUpdate >= 1.0f / rate) {
            _LastUpdate = Engine::Scenes::SecondsSinceLoad();
            UpdatePositions();
        }
    }

    /// None when the tree is empty.
    Item FindClosest(Engine::Vector3 position) {
        const int best = Search(position);
        if (best == None) {
            return nullptr;
        }
        constexpr float ShareOfOne = 0.01f;
        // Each search moves the mean by one hundredth of the difference: from 0, a search over 50
        // nodes gives 0.5. Early values therefore read low.
        AverageSearchLength = Engine::Math::Lerp(AverageSearchLength, static_cast<float>(_open.Count()), ShareOfOne);
        AverageSearchDeep = Engine::Math::Lerp(AverageSearchDeep, static_cast<float>(nodes[best].level), ShareOfOne);
        return items[best];
    }

    /// Everything that the search for the nearest looked at.
    Engine::List<Item> FindClose(Engine::Vector3 position) {
        // Called for what it leaves in `_open`; the averages change as well. An empty tree leaves
        // the list empty.
        FindClosest(position);
        Engine::List<Item> visited;
        for (const int index : _open) {
            visited.push_back(items[index]);
        }
        return visited;
    }

private:
    static constexpr int None = -1;

    /// Belongs to the item of the same index; the first is the root.
    struct KdNode {
        int level = 0;
        int left = None;
        int right = None;
    };

    Engine::Vector3 PositionOf(const Item& item) const { return item->GetTransform().Position(); }

    float OffsetFromSplit(Engine::Vector3 position, int index) const {
        // Levels take turns at the axes: x and z in 2D (level 3 gives 3 % 2 * 2 = 2), x, y and z
        // otherwise (level 3 gives 0).
        const int axis = _just2D ? nodes[index].level % 2 * 2 : nodes[index].level % 3;
        return position[axis] - PositionOf(items[index])[axis];
    }

    /// Breadth first; `_open` is left holding the nodes visited.
    int Search(Engine::Vector3 position) {
        _open.assign(nodes.empty() ? 0 : 1, 0);
        int best = None;
        float bestDistance = Engine::Math::LargestFloat;
        // The list is both queue and record: children are appended while the loop runs and nothing
        // is taken out, so the count must be read anew each time.
        for (int slot = 0; slot < _open.Count(); ++slot) {
            const int index = _open[slot];
            const Engine::Vector3 way = PositionOf(items[index]) - position;
            if (const float distance = (_just2D ? way.WithY(0.0f) : way).LengthSquared(); distance < bestDistance) {
                bestDistance = distance;
                best = index;
            }
            const float offset = OffsetFromSplit(position, index);
            const int nearChild = offset < 0.0f ? nodes[index].left : nodes[index].right;
            const int farChild = offset < 0.0f ? nodes[index].right : nodes[index].left;
            if (nearChild != None) {
                _open.push_back(nearChild);
            }
            // The far side can hold something nearer only if the split itself is nearer than the
            // best so far. Both sides of the comparison are squared: with an offset of 3 and a
            // best of 4, 9 is not below 4 and the branch is skipped.
            if (farChild != None && offset * offset < bestDistance) {
                _open.push_back(farChild);
            }
        }
        return best;
    }

    Engine::List<Item> items;
    Engine::List<KdNode> nodes;
    Engine::List<int> _open;
    bool _just2D;
    float _LastUpdate = -1.0f;
};

}  // namespace Pellum::Framework
