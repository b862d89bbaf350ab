/*
 * Gives the rest of the engine plain functions for loading, making, copying and freeing data
 * assets. They keep no state: nearly all pass straight on to the `AssetStore` system, and reading
 * JSON goes to a `ReferenceReader`.
 */
#include "engine/scene/Assets.h"

#include "engine/reflection/Describe.h"
#include "engine/scene/content/AssetStore.h"
#include "engine/scene/content/ReferenceReader.h"

namespace Engine {

void DataAsset::Describe(TypeBuilder<DataAsset>& type) {
    type.Property("name", &DataAsset::AssetName, &DataAsset::SetAssetName);
    // Described without a setter, so the path can be read through the description but not changed.
    type.Property("path", &DataAsset::AssetPath);
}

DataAsset& Assets::Load(std::string_view path) {
    return SystemOf<AssetStore>().LoadAsset(path);
}

bool Assets::Exists(std::string_view path) {
    return AssetStore::FindDefinition(path) != nullptr;
}

DataAsset& Assets::Create(const ClassType& type) {
    return SystemOf<AssetStore>().Create(type, {});
}

DataAsset& Assets::CopyUntyped(const DataAsset& original) {
    // `Value::Of` is given a mutable reference, hence the cast; the view supplies both the class
    // and the fields to copy.
    const Value view = Value::Of(const_cast<DataAsset&>(original));
    return SystemOf<AssetStore>().Create(view.ValueType->As<ClassType>(), view);
}

void Assets::Release(Ref<DataAsset> asset) {
    if (asset) {
        SystemOf<AssetStore>().Release(*asset);
    }
}

void Assets::Read(const Json& json, const Value& target) {
    ReferenceReader(ReferenceReader::Place{}).Read(json, target);
}

}  // namespace Engine
