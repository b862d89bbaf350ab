/*
 * Keeps items in a list laid out as a binary tree, so that the least by `Less` comes to the front.
 * The children of index i are at 2i + 1 and 2i + 2.
 */
#pragma once

#include <algorithm>

#include "engine/base/List.h"

namespace Game::Kit::Strategy {

/// A min-heap. The keys of what it holds may be lowered meanwhile; such an item merely leaves later than it should.
template <class T, class Less>
class BinaryHeap {
public:
    int Count() const { return items.Count(); }
    bool Contains(const T& item) const { return std::ranges::find(items, item) != items.end(); }
    // Needs a heap that is not empty, as does `RemoveRoot`.
    const T& Peek() const { return items[0]; }
    void Clear() { items.clear(); }
    void TrimExcess() { items.shrink_to_fit(); }

    void Insert(T item) {
        items.push_back(std::move(item));
        for (int at = Count() - 1; at > 0 && isLess(items[at], items[(at - 1) / 2]); at = (at - 1) / 2) {
            std::swap(items[at], items[(at - 1) / 2]);
        }
    }

    T RemoveRoot() {
        // The last item fills the gap as a copy, which also works when it is the root itself.
        T root = std::exchange(items[0], T(items[Count() - 1]));
        items.pop_back();
        for (int at = 0, child = 1; child < Count(); at = child, child = 2 * at + 1) {
            // Adds 1 when the right child exists and is less, so the smaller child moves up; a tie
            // takes the left.
            child += child + 1 < Count() && isLess(items[child + 1], items[child]);
            if (!isLess(items[child], items[at])) {
                break;
            }
            std::swap(items[at], items[child]);
        }
        return root;
    }

private:
    Engine::List<T> items;
    Less isLess;
};

}  // namespace Game::Kit::Strategy
