#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

namespace Engine {

/// Reads each asset and template once, and keeps it. Both are listed before their fields are read, so that they may
/// refer to each other in circles.
class AssetStore final : public System {
public:
    AssetStore() : System("assets") {}

    /// Makes "#Entry" a path in the given file.
    static std::string FullPath(std::string_view path, std::string_view file);

    /// The JSON of the asset at this path; null when there is nothing, or something that is no asset.
    static const Json* FindDefinition(std::string_view path);

    DataAsset& LoadAsset(std::string_view path);

    /// An asset written in place is made once, however often its file is nested.
    DataAsset& LoadInline(const Json& definition, const ClassType& defaultClass, const std::string& file);

    /// With the fields of `original`, unless that is empty.
    DataAsset& Create(const ClassType& type, const Value& original);
    void Release(DataAsset& asset);
    void FreeAssets();

    SceneObject& LoadTemplate(std::string_view path);

private:
    DataAsset& Make(const ClassType& type);
    void Fill(DataAsset& asset, const Json& definition, const std::string& file);

    List<std::unique_ptr<DataAsset>> assets;
    std::map<std::string, Ref<DataAsset>, std::less<>> assetsByPath;
    std::unordered_map<const Json*, Ref<DataAsset>> inlineAssets;
    std::map<std::string, Ref<SceneObject>, std::less<>> templates;
};

}  // namespace Engine
