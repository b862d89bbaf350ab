#pragma once

#include <string_view>

#include "engine/base/TypeName.h"
#include "engine/reflection/Describe.h"
#include "engine/scene/DataAsset.h"

/// Finds and makes data assets. A path is a content file's without ".json", or "file#Entry" for one of a library.
namespace Engine::Assets {

/// Read at first use. Throws when it is missing or faulty.
DataAsset& Load(std::string_view path);

template <class T>
T& Load(std::string_view path) {
    T* asset = dynamic_cast<T*>(&Load(path));
    if (!asset) {
        throw Error("the asset \"{}\" is not a {}", path, ShortTypeName(typeid(T)));
    }
    return *asset;
}

bool Exists(std::string_view path);

/// A new asset with default fields.
DataAsset& Create(const ClassType& type);

template <class T>
T& Create() {
    return static_cast<T&>(Create(TypeOf<T>()));
}

/// A new asset with the original's described fields.
DataAsset& CopyUntyped(const DataAsset& original);

template <class T>
T& Copy(const T& original) {
    return static_cast<T&>(CopyUntyped(original));
}

/// Frees, at once, an asset that `Create` or `Copy` made.
void Release(Ref<DataAsset> asset);

/// Reads JSON that may name assets and templates into a described value.
void Read(const Json& json, const Value& target);

}  // namespace Engine::Assets
