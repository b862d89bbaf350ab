#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A template is a tree of scene objects that is readable without being live: no hook runs on it.
/// A field refers to one as it does to any object, `Ref<SceneObject>` or `Ref<SomeComponent>`; content writes "@path".
class Template {
public:
    /// The top object of the content file at this path ("templates/Crate"), read at first use. Throws on any fault.
    static SceneObject& Load(std::string_view path);
};

/// Copies a template or a live object, as its name plus "(Clone)", with the original's local pose. References inside
/// the copy point at the copy, and records are copied deeply. An active copy has run its creation hooks on return.
SceneObject& Instantiate(const SceneObject& original, Ref<Transform> parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Ref<Transform> parent = nullptr);

/// A copy that is switched off, to be set up before any of its hooks run.
SceneObject& InstantiateInactive(const SceneObject& original, Ref<Transform> parent = nullptr);

/// The component that stands in `copy` where `original` stands on its own object.
Component& CounterpartIn(const SceneObject& copy, const Component& original);

/// Copies a component's whole object, with the same further arguments, and gives the copy's component.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement&&... placement) {
    return static_cast<T&>(CounterpartIn(Instantiate(original.GetObject(), placement...), original));
}

}  // namespace Engine
