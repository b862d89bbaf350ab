#pragma once

#include <array>

#include "engine/base/List.h"
#include "engine/base/Ref.h"

namespace Engine {

class ClassType;
class Component;
class SceneObject;

/// Whether components are of one class or interface, asked of each class once: the answer is the same for every
/// component of a class, and a failing `dynamic_cast` costs far more than a look in a small table.
class KinshipCache {
public:
    bool IsA(Component* component, bool (*cast)(Component* component));

private:
    struct Entry {
        const ClassType* Class = nullptr;
        bool IsA = false;
    };

    std::array<Entry, 64> entries{};
};

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// A search for components in a form that needs no template.
struct ComponentQuery {
    enum class Scope { Self, Children, Parents, World };

    bool (*Matches)(Component* component) = nullptr;
    Scope Where = Scope::Self;
    Inactive Inactives = Inactive::Skip;
    const SceneObject* Start = nullptr;

    Component* First() const;
    List<Component*> All() const;

    template <class T>
    static Ref<T> First(Scope where, Inactive inactives, const SceneObject* start) {
        return Matched<T>(ComponentQuery{&IsA<T>, where, inactives, start}.First());
    }

    template <class T>
    static List<Ref<T>> All(Scope where, Inactive inactives, const SceneObject* start) {
        List<Ref<T>> found;
        for (Component* component : ComponentQuery{&IsA<T>, where, inactives, start}.All()) {
            found.push_back(Matched<T>(component));
        }
        return found;
    }

    /// A component that `IsA<T>` accepted: a class below `Component` needs no run-time cast, an interface does.
    template <class T>
    static T* Matched(Component* component) {
        if constexpr (requires { static_cast<T*>(component); }) {
            return static_cast<T*>(component);
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    template <class T>
    static bool IsA(Component* component) {
        static KinshipCache known;
        return known.IsA(component, [](Component* asked) { return dynamic_cast<T*>(asked) != nullptr; });
    }

    /// The component as a `T`, or none, with the answer for its class taken from the cache: for the many components
    /// that are not a `T`, this spares a failing `dynamic_cast`.
    template <class T>
    static const T* As(const Component& component) {
        // Neither the question nor the answer changes the component.
        Component* asked = const_cast<Component*>(&component);
        return IsA<T>(asked) ? Matched<T>(asked) : nullptr;
    }
};

/// The searches that scene objects and components both offer. `T` is a class, a base or an interface.
/// Each begins with the object itself, active or not, and goes depth first. Disabled components are found too.
class ComponentSearch {
    using Scope = ComponentQuery::Scope;

public:
    template <class T>
    Ref<T> Find() const {
        return ComponentQuery::First<T>(Scope::Self, Inactive::Include, home);
    }

    template <class T>
    List<Ref<T>> FindAll() const {
        return ComponentQuery::All<T>(Scope::Self, Inactive::Include, home);
    }

    template <class T>
    Ref<T> FindInChildren(Inactive inactives = Inactive::Skip) const {
        return ComponentQuery::First<T>(Scope::Children, inactives, home);
    }

    template <class T>
    List<Ref<T>> FindAllInChildren(Inactive inactives = Inactive::Skip) const {
        return ComponentQuery::All<T>(Scope::Children, inactives, home);
    }

    template <class T>
    Ref<T> FindInParents() const {
        return ComponentQuery::First<T>(Scope::Parents, Inactive::Include, home);
    }

    template <class T>
    List<Ref<T>> FindAllInParents() const {
        return ComponentQuery::All<T>(Scope::Parents, Inactive::Include, home);
    }

protected:
    SceneObject* home = nullptr;
};

/// Searches every loaded scene and the keep-alive objects. It walks them all: keep the result.
template <class T>
Ref<T> FindInScene(Inactive inactives = Inactive::Skip) {
    return ComponentQuery::First<T>(ComponentQuery::Scope::World, inactives, nullptr);
}

template <class T>
List<Ref<T>> FindAllInScene(Inactive inactives = Inactive::Skip) {
    return ComponentQuery::All<T>(ComponentQuery::Scope::World, inactives, nullptr);
}

}  // namespace Engine
