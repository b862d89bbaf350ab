#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

class ClassType;
class Component;
struct Member;
class SceneObject;

/// A component's described number, flag, vector or colour, or a part of one, read and written as a channel's value.
class AnimatedMember {
public:
    /// Throws unless "Class.Member" or "Class.Member.Part" names something that can be animated.
    static void Check(std::string_view name) { AnimatedMember{name}; }

    AnimatedMember() = default;
    AnimatedMember(std::string_view name, const SceneObject& object);

    /// False when the object has no such component.
    explicit operator bool() const { return static_cast<bool>(owner); }

    Vector4 Get() const;
    void Set(Vector4 value) const;

private:
    explicit AnimatedMember(std::string_view name);

    Ref<Component> owner;
    const ClassType* ownerClass = nullptr;
    const Member* member = nullptr;
    std::ptrdiff_t partOffset = 0;
    std::size_t byteCount = 0;  ///< of its floats; 0 for a flag
};

}  // namespace Engine
