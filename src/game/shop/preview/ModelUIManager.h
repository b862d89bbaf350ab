#pragma once

#include "engine/base/OrderedMap.h"
#include "game/core/managers/Singleton.h"
#include "game/core/popups/ItemUIBase.h"

namespace Game::Shop {

/// The model views that were made from one template.
class ModelUIList final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ModelUIList>& type);

    std::string itemPath = "ModelUI";                                   ///< the template, with an `ItemUIBase`
    Engine::OrderedMap<std::string, Engine::Ref<ItemUIBase>> dicModel;  ///< by model path and ID
};

/// Films live models for lists in the interface. Each stands apart from the others, far from the scene, and is made
/// once however often it is shown.
class ModelUIManager final : public SingletonNormal<ModelUIManager> {
public:
    static void Describe(Engine::TypeBuilder<ModelUIManager>& type);

    /// All none when the model cannot be shown.
    struct ShownModel {
        Engine::Ref<Engine::RenderTexture> Texture;
        Engine::Ref<ItemUIBase> View;
        bool IsFirstSpawn = false;
    };

    float padding = 10.0f;  ///< metres between models
    int offsetX = 1000;     ///< metres to the first
    Engine::List<Engine::Ref<Shop::ModelUIList>> lstModelUIList;

    Engine::Ref<Shop::ModelUIList> GetModelUIList(const std::string& itemPath) const;

    /// Counts one more viewer of the model.
    ShownModel GetRenderTexture(const std::string& itemPath, const std::string& modelPath, int id);

    /// Counts one viewer less, in the list that was used last.
    void HideModel(const std::string& modelPath, int id);

private:
    Engine::Ref<ItemUIBase> GetHeroUI(const std::string& modelPath, int id) const;
    Engine::Ref<ItemUIBase> Spawn(const std::string& modelPath, int id);

    Engine::Ref<Shop::ModelUIList> ModelUIList;
    int count = 0;
};

/// For authors: fills a set of holders with copies of one template.
class PrefabsSetuper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PrefabsSetuper>& type);

    Engine::Ref<Engine::SceneObject> Prefab;
    Engine::List<Engine::Ref<Engine::Transform>> Holders;

    void SetUp() const;
};

}  // namespace Game::Shop
