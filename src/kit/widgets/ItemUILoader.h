#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Picture;
class RenderTexture;
}  // namespace Engine

namespace Pellum::Framework {

class ItemUIBase;

/// Shows a live model in a list's cell, and only while the cell can be seen.
class ItemUILoader final : public Engine::Component {
public:
    using Loaded = std::function<void(Engine::Ref<ItemUIBase> preview, bool isFirstSpawn)>;

    static void Describe(Engine::TypeBuilder<ItemUILoader>& type);

    /// With `force` it loads at once, seen or not.
    void Init(std::string newItemPath, std::string newPath, int newId, Engine::Ref<Engine::Picture> image, bool force,
              Loaded callback);

    Engine::Ref<Engine::RenderTexture> GetRenderTexture() const { return renderTexture; }

protected:
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    bool IsInSight() const;
    void OnBecameVisible();
    void OnBecameInvisible();

    Engine::Ref<Engine::RenderTexture> renderTexture;
    std::string itemPath;
    std::string path;
    int id = 0;
    Engine::Ref<Engine::Picture> rawImage;
    bool isVisible = false;
    bool wasInSight = false;
    Loaded onLoaded;
};

class BaseItem : public Engine::Component {
public:
    void SetDefault();
};

class ItemEquipment final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ItemEquipment>& type);

    Engine::Ref<Engine::SceneObject> equipmentReferent;
};

}  // namespace Pellum::Framework
