/*
 * Builds a tree from JSON in two passes that share the queue `fieldsToRead`. ApplyFile,
 * ApplyObject and ApplyKey call each other down through files and children, making objects and
 * components and queueing the fields of each component. Finish then hands down layers, reads the
 * queue, destroys what was removed and tells the remaining components that their content is
 * loaded. The queue, the removals and the layer marks are not reset between builds, so each build
 * takes a new TreeBuilder.
 */
#include "engine/scene/content/TreeBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Hooks.h"
#include "engine/scene/Layers.h"
#include "engine/scene/content/Content.h"
#include "engine/scene/runtime/Lifecycle.h"

namespace Engine {

namespace {

template <class Visit>
void ForEachKey(const Json& json, Visit visit) {
    // A list or null is refused, even an empty list, instead of passing for an object without
    // keys.
    if (!json.is_object()) {
        throw Error("expected an object but found {}", json.type_name());
    }
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        AtKey(entry.key(), [&] { visit(entry.key(), entry.value()); });
    }
}

std::string ReadTag(const Json& json) {
    auto tag = ReadJson<std::string>(json);
    if (!Layers::IsKnownTag(tag)) {
        throw Error("there is no tag \"{}\"", tag);
    }
    return tag;
}

}  // namespace

void TreeBuilder::BuildScene(SceneObject& anchor, const std::string& path) {
    const Json& document = Content::Document(path);
    InFile(path, [&] {
        ForEachKey(document, [&](const std::string& key, const Json& value) {
            if (key != "objects") {
                throw Error("a scene has only \"objects\"");
            }
            // The objects of a scene are built as children of the anchor, which is also the top
            // that their references start from.
            ApplyKey(anchor, "children", value, {path, anchor});
        });
    });
    Finish(anchor);
}

void TreeBuilder::BuildTemplate(SceneObject& top, const std::string& path) {
    ApplyFile(top, path);
    // The name is taken from the outermost file alone. One in a file that is extended is accepted
    // by ApplyKey but not applied.
    if (const Json& document = Content::Document(path); document.contains("name")) {
        InFile(path, [&] { top.SetName(ReadJson<std::string>(document["name"])); });
    }
    Finish(top);
}

void TreeBuilder::ApplyFile(SceneObject& top, const std::string& path) {
    // Counts the files open inside each other: the 32nd is still accepted and the 33rd throws,
    // which ends a file that extends itself.
    if (++depth > DeepestNesting) {
        throw Error("\"{}\" extends or nests itself", path);
    }
    const Json& document = Content::Document(path);
    // The object the file is laid over becomes the top for that file's references, even when it is
    // a child deep in another file.
    InFile(path, [&] { ApplyObject(top, document, {path, top}); });
    --depth;
}

void TreeBuilder::ApplyObject(SceneObject& object, const Json& json, const ReferenceReader::Place& place) {
    // The base goes first wherever "extends" stands in the file, so that the file's own keys
    // overwrite what the base has set.
    if (json.contains("extends")) {
        AtKey("extends", [&] { ApplyFile(object, ReadJson<std::string>(json["extends"])); });
    }
    ForEachKey(json, [&](const std::string& key, const Json& value) { ApplyKey(object, key, value, place); });
}

void TreeBuilder::ApplyKey(SceneObject& object, const std::string& key, const Json& value,
                           const ReferenceReader::Place& place) {
    if (key == "components") {
        ForEachKey(value,
                   [&](const std::string& name, const Json& json) { ApplyComponent(object, name, json, place); });
    } else if (key == "children") {
        ForEachKey(value, [&](const std::string& name, const Json& json) { ApplyChild(object, name, json, place); });
    } else if (key == "position") {
        object.GetTransform().SetLocalPosition(ReadJson<Vector3>(value));
    } else if (key == "rotation") {
        object.GetTransform().SetLocalRotation(ReadJson<Quaternion>(value));
    } else if (key == "scale") {
        object.GetTransform().SetLocalScale(ReadJson<Vector3>(value));
    } else if (key == "active") {
        object.SetActive(ReadJson<bool>(value));
    } else if (key == "tag") {
        object.SetTag(ReadTag(value));
    } else if (key == "layer") {
        object.SetLayer(Layers::Index(ReadJson<std::string>(value)));
        // The mark keeps InheritLayers from replacing this layer with the parent's.
        hasOwnLayer.insert(object.Id());
    } else if (key != "extends" && !(key == "name" && place.Top == &object)) {
        // "extends" was dealt with in ApplyObject and the top's "name" is read in BuildTemplate,
        // so both pass without effect. Other objects are named by their key in "children".
        throw Error("an object has no such key");
    }
}

void TreeBuilder::ApplyComponent(SceneObject& object, const std::string& key, const Json& json,
                                 ReferenceReader::Place place) {
    // A component that a base has made is found again here. Its fields are then queued a second
    // time and read after the base's, so the later values win.
    Ref<Component> component = FindNumberedComponent(object, key);
    if (component.Is<Transform>()) {
        throw Error("a pose is written as \"position\", \"rotation\" and \"scale\"");
    }
    if (json.is_null()) {
        return Remove(component);
    }
    if (!component) {
        component = object.Add(ClassRegistry::Get(NumberedName(key).Name, &TypeOf<Component>()));
    }
    // `place` is a copy because each component has its own holder, from which paths with a leading
    // dot start.
    place.Holder = object;
    // The queue points into the JSON instead of copying it, so the documents must stay in the
    // cache until Finish is done.
    fieldsToRead.push_back({component, &json, std::move(place)});
}

void TreeBuilder::ApplyChild(SceneObject& parent, std::string_view key, const Json& json,
                             const ReferenceReader::Place& place) {
    // "Body/Lamp#2" steps into "Body" and calls itself with "Lamp#2". Every step but the last must
    // exist already; only the last may make a child or, with null, remove one.
    const std::size_t slash = key.find('/');
    Ref<SceneObject> child = FindNumberedChild(parent, key.substr(0, slash));
    if (slash != std::string_view::npos) {
        if (!child) {
            throw Error("there is no \"{}\" to reach into", key.substr(0, slash));
        }
        return ApplyChild(*child, key.substr(slash + 1), json, place);
    }
    if (json.is_null()) {
        return Remove(child);
    }
    if (!child) {
        child = SceneObject::Create(std::string(NumberedName(key).Name), parent.GetTransform());
    }
    ApplyObject(*child, json, place);
}

void TreeBuilder::Remove(Ref<Object> target) {
    if (!target) {
        throw Error("there is nothing of this name to remove");
    }
    // Until Finish the target stays in the tree, so it can still be found by its name and by
    // references.
    removed.push_back(target);
}

void TreeBuilder::InheritLayers(SceneObject& top) const {
    // Parents must be visited before their children, so that a layer passes down through several
    // levels that have none of their own.
    VisitSubtree(top, [&](SceneObject& object) {
        const Ref<Transform> parent = object.GetTransform().Parent();
        if (parent && !hasOwnLayer.contains(object.Id())) {
            object.SetLayer(parent->GetObject().Layer());
        }
        return true;
    });
}

void TreeBuilder::Finish(SceneObject& top) {
    InheritLayers(top);
    // The fields are read in the order they were queued, which puts those of a base before those
    // of the file that extends it.
    for (const FieldsToRead& entry : fieldsToRead) {
        InFile(entry.Where.File, [&] {
            try {
                ReferenceReader(entry.Where).Read(*entry.Fields, Value::Of(*entry.Target));
            } catch (const std::exception& error) {
                throw PlacedError(entry.Target->Whereabouts(), error);
            }
        });
    }
    // Removal waits until now, because the fields of a base may name what is removed.
    SystemOf<Lifecycle>().DestroyNow(removed);
    AnnounceLoaded();
}

void TreeBuilder::AnnounceLoaded() {
    std::unordered_set<ObjectId> told;
    // Drops components that the removal has destroyed, and all but the first entry of each other
    // one, so that a component set by both a base and its extension is told once. This must come
    // before the sort, which follows each target.
    fieldsToRead.RemoveIf(
        [&](const FieldsToRead& entry) { return !entry.Target || !told.insert(entry.Target.Id()).second; });
    // Lower priorities are told first. The sort is stable, so components of equal priority keep
    // the order in which they were built.
    std::ranges::stable_sort(fieldsToRead, {},
                             [](const FieldsToRead& entry) { return entry.Target->Class().Description().Priority; });
    for (const FieldsToRead& entry : fieldsToRead) {
        InFile(entry.Where.File,
               [&] { AtKey(entry.Target->Whereabouts(), [&] { Hooks::DeliverContentLoaded(*entry.Target); }); });
    }
}

}  // namespace Engine
