/*
 * Runs component queries over an object, its descendants, its ancestors or all scenes. `First` and
 * `All` differ only in the callback they give to `Search`: a true answer from it travels back up
 * through the nested walks and ends them. The class test of a query made by the templates goes
 * through a `KinshipCache`, which remembers the answer for each class.
 */
#include "engine/scene/ComponentSearch.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <tuple>

#include "engine/scene/runtime/Lifecycle.h"

namespace Engine {

// Each class has one possible entry, and a clash overwrites it; as the class is compared, that
// costs another cast but never gives a wrong answer. Entries do not record `cast`, so one cache
// must always be asked with the same one.
bool KinshipCache::IsA(Component* component, bool (*cast)(Component* component)) {
    // Class descriptions lie at regular strides, which a plain remainder of their address would crowd into a few
    // entries; the high bits of a multiplicative hash spread them.
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15u;
    constexpr std::size_t Size = std::tuple_size_v<decltype(entries)>;
    static_assert(std::has_single_bit(Size));
    constexpr int IndexBits = std::countr_zero(Size);
    const ClassType* type = &component->Class();
    const std::uint64_t hash = static_cast<std::uint64_t>(std::bit_cast<std::uintptr_t>(type)) * Spread;
    // With 64 entries `IndexBits` is 6, and the shift by 58 leaves an index from 0 to 63.
    Entry& entry = entries[hash >> (std::numeric_limits<std::uint64_t>::digits - IndexBits)];
    if (entry.Class != type) {
        entry = {type, cast(component)};
    }
    return entry.IsA;
}

namespace {

/// Offers each match to `take`, which answers whether the search is over; so do these functions.
template <class Take>
bool SearchObject(const ComponentQuery& query, const SceneObject& object, Take& take) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.ComponentAt(index);
        if (query.Matches(&component) && take(component)) {
            return true;
        }
    }
    return false;
}

template <class Take>
bool SearchBelow(const ComponentQuery& query, const Transform& parent, Take& take) {
    // Visits a child's own components before its descendants. A child that is skipped takes
    // everything below it along, even objects that are themselves switched on.
    for (int index = 0; index < parent.ChildCount(); ++index) {
        const Transform& child = parent.Child(index);
        const bool isSearched = query.Inactives == Inactive::Include || child.GetObject().IsSwitchedOn();
        if (isSearched && (SearchObject(query, child.GetObject(), take) || SearchBelow(query, child, take))) {
            return true;
        }
    }
    return false;
}

template <class Take>
bool SearchScenes(const ComponentQuery& query, Take& take) {
    const Transform& world = SystemOf<Lifecycle>().WorldAnchor().GetTransform();
    for (int index = 0; index < world.ChildCount(); ++index) {
        const Transform& scene = world.Child(index);
        const bool isSearched = query.Inactives == Inactive::Include || scene.GetObject().IsActive();
        // Starts below the scene's object, whose own components are not offered.
        if (isSearched && SearchBelow(query, scene, take)) {
            return true;
        }
    }
    return false;
}

template <class Take>
void Search(const ComponentQuery& query, Take take) {
    using Scope = ComponentQuery::Scope;
    // Handled first because a world search has no `Start`, which the next branch dereferences.
    if (query.Where == Scope::World) {
        SearchScenes(query, take);
    } else if (SearchObject(query, *query.Start, take)) {
        return;
    } else if (query.Where == Scope::Children) {
        SearchBelow(query, query.Start->GetTransform(), take);
    } else if (query.Where == Scope::Parents) {
        Ref<Transform> above = query.Start->GetTransform().Parent();
        // Climbs until there is no parent or the callback is satisfied. `Inactives` plays no part
        // here.
        while (above && !SearchObject(query, above->GetObject(), take)) {
            above = above->Parent();
        }
    }
}

}  // namespace

Component* ComponentQuery::First() const {
    Component* first = nullptr;
    Search(*this, [&](Component& match) {
        first = &match;
        // Ends the search at the first match; without one the result stays null.
        return true;
    });
    return first;
}

List<Component*> ComponentQuery::All() const {
    List<Component*> all;
    Search(*this, [&](Component& match) {
        all.push_back(&match);
        // Never satisfied, so the walk covers the whole scope and the list keeps its order.
        return false;
    });
    return all;
}

}  // namespace Engine
