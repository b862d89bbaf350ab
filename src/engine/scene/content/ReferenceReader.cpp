/*
 * Turns the text of a reference into the object, component or asset that it means. Resolve serves
 * reference fields and ResolveListener looks for something with a given method; both pass assets
 * on to the AssetStore, and otherwise let FindObject follow the part before the colon and PickFrom
 * choose on the object found. Where a path starts depends on `place`. The numbered lookups also
 * serve TreeBuilder, which matches keys against what is already built.
 */
#include "engine/scene/content/ReferenceReader.h"

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/scene/Template.h"
#include "engine/scene/content/AssetStore.h"
#include "engine/scene/runtime/Lifecycle.h"

namespace Engine {

namespace {

// Empty steps and "." stay where they are, so an empty path gives `start` itself and "../Lamp" a
// sibling.
SceneObject& Follow(SceneObject& start, std::string_view path) {
    Ref<SceneObject> object = start;
    for (const std::string& step : Text::Split(path, '/')) {
        if (step == "..") {
            const Ref<Transform> parent = object->GetTransform().Parent();
            // When the transform reports no parent, the way up leads to the anchor.
            object = parent ? parent->GetObject() : Lifecycle::AnchorOf(*object);
        } else if (!step.empty() && step != ".") {
            object = FindNumberedChild(*object, step);
        }
        if (!object) {
            throw Error("the path \"{}\" finds no \"{}\"", path, step);
        }
    }
    return *object;
}

/// The component named after the colon, or else the first component that fits, or else the object.
template <class Test>
Object* PickFrom(SceneObject& object, std::string_view reference, Test fits) {
    // In "Lamp:Light#2" the part looked up is "Light#2". When there is no such component the
    // result is null, and the callers throw.
    if (const std::size_t colon = reference.find(':'); colon != std::string_view::npos) {
        return FindNumberedComponent(object, reference.substr(colon + 1)).Get();
    }
    // Components come before the object, so where both would fit, the first component wins.
    for (int index = 0; index < object.ComponentCount(); ++index) {
        if (fits(object.ComponentAt(index))) {
            return &object.ComponentAt(index);
        }
    }
    return fits(object) ? &object : nullptr;
}

}  // namespace

NumberedName::NumberedName(std::string_view text) : Name(text) {
    const std::size_t mark = text.rfind('#');
    // "Lamp#2" gives the name "Lamp" and skips 1. When no integer follows the mark, the whole text
    // stays the name, with nothing to skip. The name is a view, so the text must outlive it.
    if (const auto number = mark == std::string_view::npos ? std::nullopt : Text::ParseInteger(text.substr(mark + 1))) {
        Name = text.substr(0, mark);
        Skip = static_cast<int>(*number) - 1;
    }
}

Ref<SceneObject> FindNumberedChild(const SceneObject& parent, std::string_view key) {
    NumberedName wanted(key);
    for (int index = 0; index < parent.GetTransform().ChildCount(); ++index) {
        SceneObject& child = parent.GetTransform().Child(index).GetObject();
        // The name is compared first, so only namesakes count down: for "Lamp#2" the first Lamp
        // takes Skip from 1 to 0 and the second is returned.
        if (child.Name() == wanted.Name && wanted.Skip-- == 0) {
            return child;
        }
    }
    return nullptr;
}

Ref<Component> FindNumberedComponent(const SceneObject& object, std::string_view key) {
    NumberedName wanted(key);
    const ClassType& type = ClassRegistry::Get(wanted.Name, &TypeOf<Component>());
    for (int index = 0; index < object.ComponentCount(); ++index) {
        // The class must match exactly; a derived class does not count as a namesake.
        if (&object.ComponentAt(index).Class() == &type && wanted.Skip-- == 0) {
            return object.ComponentAt(index);
        }
    }
    return nullptr;
}

Object* ReferenceReader::Resolve(const Json& json, const RefType& type) {
    if (type.Target && type.Target->IsA(TypeOf<DataAsset>())) {
        return ResolveAsset(json, *type.Target);
    }
    const auto reference = ReadJson<std::string>(json);
    const Ref<SceneObject> object = FindObject(reference);
    // FindObject gives none only for a path from the top of a scene read inside a template. The
    // reference then stays empty instead of failing the load.
    if (!object) {
        return nullptr;
    }
    Object* target = PickFrom(*object, reference, [&](Object& candidate) { return type.Cast(&candidate) != nullptr; });
    if (!target) {
        throw Error("\"{}\" has no {}", reference, type.TargetName());
    }
    return target;
}

Object* ReferenceReader::ResolveListener(std::string_view target, std::string_view method) {
    // No field type tells here that an asset is meant, so the "$" does.
    if (target.starts_with('$')) {
        return ResolveAsset(target.substr(1), TypeOf<DataAsset>());
    }
    const Ref<SceneObject> object = FindObject(target);
    if (!object) {
        return nullptr;
    }
    Object* listener = PickFrom(*object, target, [&](Object& candidate) {
        return Value::Of(candidate).ValueType->As<ClassType>().FindMethod(method) != nullptr;
    });
    if (!listener) {
        throw Error("nothing on \"{}\" has a method \"{}\"", target, method);
    }
    return listener;
}

Object* ReferenceReader::ResolveAsset(const Json& json, const ClassType& type) const {
    AssetStore& store = SystemOf<AssetStore>();
    // A string is a path, and "#Entry" alone means the file being read. Anything else is a
    // definition written in place, with the field's class as its default.
    if (json.is_string()) {
        return &store.LoadAsset(AssetStore::FullPath(json.get_ref<const std::string&>(), place.File));
    }
    return &store.LoadInline(json, type, place.File);
}

Ref<SceneObject> ReferenceReader::FindObject(std::string_view reference) const {
    const std::string_view path = reference.substr(0, reference.find(':'));
    if (path.starts_with('@')) {
        // "@templates/Lamp|Bulb/Glow" loads "templates/Lamp" and follows "Bulb/Glow" from its top.
        // Without a bar both limits fall on the end of the text, so the inner path is empty and
        // the top itself is meant.
        const std::size_t bar = std::min(path.find('|'), path.size());
        return Follow(Template::Load(path.substr(1, bar - 1)), path.substr(std::min(bar + 1, path.size())));
    }
    if (!place.Top) {
        throw Error("only a template, \"@path\", can be named here, not \"{}\"", reference);
    }
    if (path.starts_with('/')) {
        return place.Top->IsTemplate() ? Ref<SceneObject>() : Follow(Lifecycle::AnchorOf(*place.Top), path);
    }
    // A leading dot starts at the object whose component is being read, any other path at the top
    // of the file.
    return Follow(path.starts_with('.') ? *place.Holder : *place.Top, path);
}

}  // namespace Engine
