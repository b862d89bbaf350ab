#pragma once

#include <type_traits>

#include "engine/reflection/TypeOf.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The first component of the object that is of a class from which no class derives, or null. It compares each
/// component's class instead of asking about kinship: for the searches that run many times a frame.
template <class T>
requires std::is_final_v<T> T* FindFinal(const SceneObject& object) {
    const ClassType& type = TypeOf<T>();
    for (int index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.ComponentAt(index);
        if (&component.Class() == &type) {
            return static_cast<T*>(&component);
        }
    }
    return nullptr;
}

}  // namespace Engine
