#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// Shared data that belongs to no scene: a mesh, a clip, a table of prices. Everyone who names it gets the same
/// object, may change it, and can count on it for the life of the process. `Assets` loads and makes them.
class DataAsset : public Object {
public:
    using DescribedRoot = DataAsset;
    static void Describe(TypeBuilder<DataAsset>& type);

    DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;

    /// "animation/Hero#Run". Empty for an asset written inline or made by code.
    const std::string& AssetPath() const { return assetPath; }

    /// The last part of the path, "Run", unless content ("name") or code has given another.
    const std::string& AssetName() const { return assetName; }
    void SetAssetName(std::string name) { assetName = std::move(name); }

protected:
    /// Once, after the fields have been read or copied. Throwing fails the load with the file's name.
    virtual void OnEnable() {}

private:
    friend class AssetStore;

    std::string assetPath;
    std::string assetName;
};

}  // namespace Engine
