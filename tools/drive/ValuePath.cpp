/*
 * Finds values in the running game from a written path, by way of the engine's reflection. The
 * constructor splits the text into an object, a class and steps; Root turns the first two into a
 * starting value, and Walk or ChangeBelow takes the steps one at a time through Step, which picks
 * the rule for a class, list or map. References are followed between steps. A value may be a view
 * into its holder or a copy with storage of its own, and ChangeBelow depends on that difference to
 * write copies back.
 */
#include "tools/drive/ValuePath.h"

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/reflection/ContentReader.h"

using namespace Engine;

namespace Drive {

namespace {

/// The colon between an object and its class, which is not half of a namespace's "::".
std::size_t FindObjectEnd(std::string_view text) {
    // If the first colon begins a "::", or there is no colon, both searches agree and no object is
    // named. In "Street/Car:Art::Wheel" they give 10 and 14, so the object ends at 10.
    const std::size_t colon = text.find(':');
    return colon == text.find("::") ? std::string_view::npos : colon;
}

/// What a reference, pointer or optional holds; any other value as it is.
Value Followed(const Value& value) {
    const Type& type = *value.ValueType;
    if (type.Kind == TypeKind::Reference) {
        Object* object = value.As<UntypedRef>().GetAsObject();
        return object ? Value::Of(*object) : Value{};
    }
    if (type.Kind == TypeKind::Shared || type.Kind == TypeKind::Weak) {
        return type.As<PointerType>().Load(value.Address);
    }
    if (type.Kind == TypeKind::Optional) {
        const auto& optional = type.As<ListType>();
        return optional.Count(value.Address) > 0 ? Value{optional.Element, optional.At(value.Address, 0), value.Storage}
                                                 : Value{};
    }
    return value;
}

Value Number(int number) {
    Value value = Value::New(TypeOf<int>());
    value.As<int>() = number;
    return value;
}

Value StepIntoList(const Value& list, const std::string& step) {
    const auto& type = list.ValueType->As<ListType>();
    const int count = type.Count(list.Address);
    if (step == "count") {
        return Number(count);
    }
    // The step still has its bracket: "[2" becomes 2, while a bare word or an unreadable number
    // becomes -1 and is refused.
    const long long index = step.starts_with('[') ? Text::ParseInteger(step.substr(1)).value_or(-1) : -1;
    if (index < 0 || index >= count) {
        throw Error("a list of {} has no \"{}\"", count, step);
    }
    return {type.Element, type.At(list.Address, static_cast<int>(index))};
}

Value StepIntoMap(const Value& map, const std::string& step) {
    const auto& type = map.ValueType->As<MapType>();
    if (step == "count") {
        int count = 0;
        type.ForEach(map.Address, [&](const void*, void*) { ++count; });
        return Number(count);
    }
    // Both "[key" and a bare key work, but a key that is itself called count needs the bracket, as
    // the bare word asks for the size.
    const std::string name = step.starts_with('[') ? step.substr(1) : step;
    void* found = nullptr;
    type.ForEach(map.Address, [&](const void* key, void* element) {
        const bool isText = type.Key->Kind == TypeKind::Text;
        const bool isWhole = type.Key->Kind == TypeKind::Integer || type.Key->Kind == TypeKind::Enumeration;
        if (isText && *static_cast<const std::string*>(key) == name) {
            found = element;
        } else if (isWhole) {
            const auto& whole = type.Key->As<IntegerType>();
            const long long number = whole.Get(key);
            // Keys with names match by name, other whole ones by their decimal digits. A mismatch
            // must keep an earlier find, as the visit goes on to further entries.
            found = (whole.Names ? whole.Names().NameOf(number) : std::to_string(number)) == name ? element : found;
        }
    });
    if (!found) {
        throw Error("the map has no key \"{}\"", name);
    }
    return {type.Element, found};
}

const Member* MemberOf(const Value& holder, const std::string& step) {
    return holder.ValueType->Kind == TypeKind::Class ? holder.ValueType->As<ClassType>().FindMember(step) : nullptr;
}

Value StepIntoClass(const Value& holder, const std::string& step) {
    const auto& type = holder.ValueType->As<ClassType>();
    const Member* member = type.FindMember(step);
    // A member wins over a method of the same name, and a method counts only if it takes no
    // arguments and returns something.
    const Method* method = member ? nullptr : type.FindMethod(step, 0);
    if (!member && !(method && method->Result)) {
        throw Error("{} describes no \"{}\"", type.Name, step);
    }
    // Without an instance, only static members and methods can be reached.
    if (!holder.Address && !(member ? member->IsStatic() : method->IsStatic)) {
        throw Error("there is no active {}", type.Name);
    }
    return member ? member->Get(holder.Address) : method->Call(holder.Address, nullptr);
}

Value Step(const Value& holder, const std::string& step) {
    if (!holder.ValueType) {
        throw Error("there is nothing before \"{}\"", step);
    }
    Value next;
    switch (holder.ValueType->Kind) {
        case TypeKind::Class:
            next = StepIntoClass(holder, step);
            break;
        case TypeKind::List:
            next = StepIntoList(holder, step);
            break;
        case TypeKind::Map:
            next = StepIntoMap(holder, step);
            break;
        default:
            throw Error("a simple value has no \"{}\"", step);
    }
    // A view into a property's copy keeps that copy alive.
    next.Storage = next.Storage ? next.Storage : holder.Storage;
    return next;
}

void ChangeBelow(const Value& holder, std::span<const std::string> steps,
                 const std::function<void(const Value&)>& change) {
    const Value value = Step(holder, steps.front());
    const bool isLast = steps.size() == 1;
    // The last value is passed on unfollowed, so a reference itself can be replaced rather than
    // what it refers to.
    isLast ? change(value) : ChangeBelow(Followed(value), steps.subspan(1), change);
    // Storage of its own marks a copy, as from a property. Take Body.place.x, with place such a
    // property and x a plain field: x lies in the copy of place and is changed there, then place
    // is set from that copy on the way back. A step that led on to another object needs no writing
    // back, since the change was made in that object.
    const bool isCopy = value.Storage != holder.Storage && (isLast || Followed(value).Address == value.Address);
    // A method's result or a count is a copy too, but there is no member to store it in.
    if (isCopy && !MemberOf(holder, steps.front())) {
        throw Error("\"{}\" cannot be set", steps.front());
    }
    if (isCopy) {
        MemberOf(holder, steps.front())->Set(holder.Address, value);
    }
}

}  // namespace

ValuePath::ValuePath(std::string_view text) {
    if (const std::size_t colon = FindObjectEnd(text); colon != std::string_view::npos) {
        objectPath = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    // An index becomes a step of its own: "Wheel.sizes[2].x" turns into "Wheel.sizes.[2.x", thus
    // the class Wheel and the steps sizes, "[2" and x.
    steps = Text::Split(Text::Replace(Text::Replace(text, "[", ".["), "]", ""), '.');
    className = steps.front();
    steps.RemoveAt(0);
}

bool ValuePath::IsMeantAsPath(std::string_view word) {
    const ValuePath path(word);
    // A bare class name is no path, and neither is a number such as 3.5, for no class is called 3.
    const bool hasWay = !path.steps.empty() || !path.objectPath.empty();
    return hasWay && ClassRegistry::Find(path.className) != nullptr;
}

Value ValuePath::Root() const {
    const ClassType& type = ClassRegistry::Get(className);
    if (objectPath.empty()) {
        const Ref<Component> component = type.IsA(TypeOf<Component>()) ? FirstActiveComponent(type) : nullptr;
        // A type without an address still gives access to statics.
        return component ? Value::Of(*component) : Value{&type};
    }
    SceneObject& object = FindObject(objectPath);
    for (const Ref<Component>& component : object.FindAll<Component>()) {
        if (component->Class().IsA(type)) {
            return Value::Of(*component);
        }
    }
    // The class SceneObject stands for the object itself, which is not among its components.
    if (&type != &TypeOf<SceneObject>()) {
        throw Error("{} has no {}", object.Path(), className);
    }
    return Value::Of(object);
}

Value ValuePath::Walk(int stepCount) const {
    Value value = Root();
    for (int index = 0; index < stepCount; ++index) {
        const Value next = Followed(Step(value, steps[index]));
        // Dropping the type as well makes a further step fail in Step, instead of looking for
        // statics.
        value = next ? next : Value{};
    }
    return value;
}

Value ValuePath::Get() const {
    return Walk(steps.Count());
}

void ValuePath::Change(const std::function<void(const Value&)>& change) const {
    if (steps.empty()) {
        throw Error("{} needs a member to set", className);
    }
    ChangeBelow(Root(), steps, change);
}

Value ValuePath::Call(int argumentCount, const std::function<Value(int, const Type&)>& makeArgument) const {
    // With no steps this asks for -1, which walks nowhere; the test for a class below then refuses
    // the call.
    const Value self = Walk(steps.Count() - 1);
    const bool isClass = !steps.empty() && self.ValueType && self.ValueType->Kind == TypeKind::Class;
    const Method* method = isClass ? self.ValueType->As<ClassType>().FindMethod(steps.back(), argumentCount) : nullptr;
    if (!method) {
        throw Error("no method of that name with {} arguments is described", argumentCount);
    }
    List<Value> arguments;
    for (int index = 0; index < argumentCount; ++index) {
        arguments.push_back(makeArgument(index, *method->Parameters[index]));
    }
    return method->Call(self.Address, arguments);
}

SceneObject& FindObject(std::string_view pathTail) {
    Ref<SceneObject> found = SceneObject::FindByPath(pathTail);
    // The fallback also reaches inactive objects, and changes nothing if the first search
    // succeeded.
    VisitScenes([&](SceneObject& object) {
        if (!found && object.PathEndsWith(pathTail)) {
            found = object;
        }
        return !found;
    });
    if (!found) {
        throw Error("there is no object \"{}\"", pathTail);
    }
    return *found;
}

Ref<Component> FirstActiveComponent(const ClassType& type) {
    Ref<Component> found;
    VisitScenes([&](SceneObject& object) {
        for (int index = 0; !found && object.IsActive() && index < object.ComponentCount(); ++index) {
            if (object.ComponentAt(index).Class().IsA(type)) {
                found = object.ComponentAt(index);
            }
        }
        // Once it is found, nothing more is entered.
        return !found && object.IsActive();
    });
    return found;
}

List<Ref<Component>> ActiveComponents(const ClassType& type) {
    List<Ref<Component>> found;
    VisitScenes([&](SceneObject& object) {
        for (int index = 0; object.IsActive() && index < object.ComponentCount(); ++index) {
            if (object.ComponentAt(index).Class().IsA(type)) {
                found.push_back(object.ComponentAt(index));
            }
        }
        // Unlike the search for the first one, this goes on after a match; only what lies below
        // inactive objects is left out.
        return object.IsActive();
    });
    return found;
}

}  // namespace Drive
