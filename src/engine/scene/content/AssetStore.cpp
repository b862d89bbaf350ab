/*
 * Makes assets and templates from JSON documents and keeps them by path, so that loading a path
 * again gives the same object. A path names a whole file or, after '#', one entry in a library's
 * "assets". For an asset, the definition and its class are found first, following "extends" where
 * needed; then an object is made, its fields are read from the base definition down, and it is
 * enabled. Templates go to the tree builder instead. The store owns its assets, while the maps
 * only refer to them.
 */
#include "engine/scene/content/AssetStore.h"

#include <nlohmann/json.hpp>

#include "engine/scene/content/Content.h"
#include "engine/scene/content/TreeBuilder.h"
#include "engine/scene/runtime/Copier.h"
#include "engine/scene/runtime/Lifecycle.h"

namespace Engine {

namespace {

std::string FileOf(std::string_view path) {
    // Without a '#' the search gives npos, and the whole path is the file.
    return std::string(path.substr(0, path.find('#')));
}

std::string LastPartOf(std::string_view path) {
    // "items/tools#axe" gives "axe". With no separator, npos plus 1 wraps to 0 and the whole path
    // is kept.
    return std::string(path.substr(path.find_last_of("/#") + 1));
}

std::string BasePathOf(const Json& definition, std::string_view file) {
    return AssetStore::FullPath(ReadJson<std::string>(definition["extends"]), file);
}

const Json* FindJson(std::string_view path) {
    const std::string file = FileOf(path);
    if (!Content::HasDocument(file)) {
        return nullptr;
    }
    const Json& document = Content::Document(file);
    if (file == path) {
        // A library as a whole is no definition; only its entries are.
        return document.contains("assets") ? nullptr : &document;
    }
    // Skips the file and the '#': for "items#axe" the file has 5 characters, so the entry starts
    // at 6.
    const std::string entry(path.substr(file.size() + 1));
    return document.contains("assets") && document["assets"].contains(entry) ? &document["assets"][entry] : nullptr;
}

/// The "class" that a definition gives, inherits, or shares with its library; null when it has none.
const Json* FindClassName(const Json& definition, std::string_view file, bool isLibraryEntry, int depth = 0) {
    if (definition.contains("class")) {
        return &definition["class"];
    }
    if (definition.contains("extends")) {
        const std::string basePath = BasePathOf(definition, file);
        const Json* base = FindJson(basePath);
        // The depth limit ends a chain of "extends" that leads back to itself.
        if (!base || depth > TreeBuilder::DeepestNesting) {
            throw Error("\"{}\" cannot be extended: it is missing, or extends itself", basePath);
        }
        // The base is judged in its own file, so a class shared by a library is that of the base's
        // library, not of the one that extends it.
        return FindClassName(*base, FileOf(basePath), FileOf(basePath) != basePath, depth + 1);
    }
    return isLibraryEntry && Content::Document(file).contains("class") ? &Content::Document(file)["class"] : nullptr;
}

const ClassType& AssetClassNamed(const Json& name) {
    return ClassRegistry::Get(ReadJson<std::string>(name), &TypeOf<DataAsset>());
}

/// Runs a step of reading the asset at this path; what it throws is given the file and the entry.
template <class Step>
void InAsset(std::string_view path, Step step) {
    const std::string file = FileOf(path);
    // An entry's key is added inside its file; a path without an entry has only the file to
    // report.
    InFile(file, [&] { file == path ? step() : AtKey(path.substr(file.size() + 1), step); });
}

void ReadFields(const Value& asset, const Json& definition, const std::string& file, int depth = 0) {
    if (definition.contains("extends")) {
        const std::string basePath = BasePathOf(definition, file);
        const Json* base = FindJson(basePath);
        if (!base || depth > TreeBuilder::DeepestNesting) {
            throw Error("\"{}\" cannot be extended: it is missing, or extends itself", basePath);
        }
        // The base is read first, so that this definition's own fields replace what they share
        // with it. References in the base are read against the base's file.
        InAsset(basePath, [&] { ReadFields(asset, *base, FileOf(basePath), depth + 1); });
    }
    ReferenceReader reader({.File = file});
    if (definition.is_object()) {
        // These two keys steer the loading and are not fields. A definition that is not an object
        // is read as the asset's value as a whole.
        reader.ReadMembers(definition, asset, {"class", "extends"});
    } else {
        reader.Read(definition, asset);
    }
}

}  // namespace

std::string AssetStore::FullPath(std::string_view path, std::string_view file) {
    // Within the file "items", "#axe" becomes "items#axe"; a path that does not start with '#'
    // stays as it is.
    return fmt::format("{}{}", path.starts_with('#') ? file : "", path);
}

const Json* AssetStore::FindDefinition(std::string_view path) {
    const Json* definition = FindJson(path);
    bool hasClass = false;
    if (definition) {
        InAsset(path, [&] { hasClass = FindClassName(*definition, FileOf(path), FileOf(path) != path) != nullptr; });
    }
    // A document without a class is not taken for an asset, even though it exists.
    return hasClass ? definition : nullptr;
}

DataAsset& AssetStore::LoadAsset(std::string_view path) {
    // An entry may be there with an empty reference, for instance when making the asset threw. It
    // counts as not loaded, and the asset is read anew.
    if (const auto found = assetsByPath.find(path); found != assetsByPath.end() && found->second) {
        return *found->second;
    }
    const Json* definition = FindDefinition(path);
    if (!definition) {
        throw Error("there is no asset \"{}\"", path);
    }
    Ref<DataAsset>& asset = assetsByPath[std::string(path)];
    InAsset(path, [&] {
        // Stored under its path before its fields are read, so assets that refer to each other in
        // a circle find the one already begun instead of loading it without end.
        asset = Make(AssetClassNamed(*FindClassName(*definition, FileOf(path), FileOf(path) != path)));
        asset->assetPath = path;
        asset->assetName = LastPartOf(path);
        Fill(*asset, *definition, FileOf(path));
    });
    return *asset;
}

DataAsset& AssetStore::LoadInline(const Json& definition, const ClassType& defaultClass, const std::string& file) {
    // Only a file's JSON stays at one address.
    Ref<DataAsset> unshared;
    // Within a file, the same piece of JSON gives one shared asset however often it is read. JSON
    // without a file gives a new asset each time.
    Ref<DataAsset>& asset = file.empty() ? unshared : inlineAssets[&definition];
    if (!asset) {
        // Passed as no library entry, so a class that the surrounding library shares is not
        // applied, and the default class stands in.
        const Json* className = FindClassName(definition, file, false);
        asset = Make(className ? AssetClassNamed(*className) : defaultClass);
        Fill(*asset, definition, file);
    }
    return *asset;
}

DataAsset& AssetStore::Create(const ClassType& type, const Value& original) {
    DataAsset& asset = Make(type);
    if (original) {
        // Copied before OnEnable, which thus sees the final values.
        Copier().CopyFields(original, Value::Of(asset));
    }
    asset.OnEnable();
    return asset;
}

DataAsset& AssetStore::Make(const ClassType& type) {
    // The cast below relies on this check of the base class.
    if (!type.MakeObject || !type.IsA(TypeOf<DataAsset>())) {
        throw Error("{} is not a class of which an asset can be made", type.Name);
    }
    return *assets.emplace_back(static_cast<DataAsset*>(type.MakeObject().release()));
}

void AssetStore::Fill(DataAsset& asset, const Json& definition, const std::string& file) {
    try {
        ReadFields(Value::Of(asset), definition, file);
        asset.OnEnable();
    } catch (...) {
        // An asset that fails to read or to enable is destroyed before the error goes on, so the
        // store keeps no half-read one.
        Release(asset);
        throw;
    }
}

void AssetStore::Release(DataAsset& asset) {
    const auto place = std::ranges::find(assets, &asset, &std::unique_ptr<DataAsset>::get);
    if (place != assets.end()) {
        // Taken out of the list first and destroyed at the end of this block, so the list is
        // already in order when the destructor runs.
        const std::unique_ptr<DataAsset> leaving = std::move(*place);
        assets.erase(place);
    }
}

void AssetStore::FreeAssets() {
    // One at a time from the end, so the list stays whole while each asset is destroyed.
    while (!assets.empty()) {
        assets.TakeLast();
    }
}

SceneObject& AssetStore::LoadTemplate(std::string_view path) {
    if (const auto found = templates.find(path); found != templates.end()) {
        return *found->second;
    }
    Lifecycle& lifecycle = SystemOf<Lifecycle>();
    SceneObject& top = lifecycle.MakeObject(LastPartOf(path), lifecycle.TemplateAnchor().GetTransform(), true);
    // Entered before it is built, so a reference back to this path from inside the template finds
    // this object. A failed build takes the entry out again, and the next load starts over.
    const auto entry = templates.emplace(path, top).first;
    try {
        TreeBuilder().BuildTemplate(top, entry->first);
    } catch (...) {
        templates.erase(entry);
        throw;
    }
    return top;
}

}  // namespace Engine
