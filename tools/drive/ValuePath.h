#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Drive {

/// "Class.member.member", or "Object/Path:Class.member[2]": a way from a component, or from a class's static members,
/// to a value. Each operation looks the root up anew, and throws when the way leads nowhere.
class ValuePath {
public:
    explicit ValuePath(std::string_view text);

    /// Whether a word names an object's component or begins with a registered class.
    static bool IsMeantAsPath(std::string_view word);

    /// The value at the end, with references followed. Empty for a reference that is none.
    Engine::Value Get() const;

    /// Lets `change` work on the value at the end, and writes it back through any properties on the way.
    void Change(const std::function<void(const Engine::Value&)>& change) const;

    /// Takes the last step as a method's name, and has `makeArgument` supply each of its arguments.
    Engine::Value Call(int argumentCount,
                       const std::function<Engine::Value(int, const Engine::Type&)>& makeArgument) const;

private:
    Engine::Value Root() const;
    Engine::Value Walk(int stepCount) const;

    std::string objectPath;
    std::string className;
    Engine::List<std::string> steps;  ///< an index keeps its opening bracket
};

/// The first object whose path ends so: an active one if there is any. Throws when there is none.
Engine::SceneObject& FindObject(std::string_view pathTail);

/// The first component of this class or a subclass on an active object, in hierarchy order; none when there is none.
Engine::Ref<Engine::Component> FirstActiveComponent(const Engine::ClassType& type);

/// The components of this class or a subclass on active objects, in hierarchy order.
Engine::List<Engine::Ref<Engine::Component>> ActiveComponents(const Engine::ClassType& type);

}  // namespace Drive
