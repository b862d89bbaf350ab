#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace Pellum::Framework {

/// Shows one item's model to a camera of its own, which draws into a texture for the interface.
class ItemUIBase : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ItemUIBase>& type);

    Engine::Ref<Engine::Camera> camera;
    int countShow = 0;       ///< the widgets that show it now
    bool isLoadData = true;  ///< off when the template brings its own model
    Engine::Ref<Engine::RenderTexture> renderTexture;
    Engine::Ref<Engine::Transform> objBase;    ///< where the model stands
    Engine::Ref<Engine::SceneObject> objItem;  ///< the model

    /// Puts a copy of the template at this path on `objBase`; a missing one logs an error.
    void LoadData(const std::string& path);

    /// What the camera draws into.
    Engine::Ref<Engine::RenderTexture> GetRenderTexture() const;
    Engine::Ref<Engine::RenderTexture> SetRenderTexture(Engine::Ref<Engine::RenderTexture> texture);

    /// Forgets the texture; the camera keeps it.
    void ResetRenderTexture() { renderTexture = nullptr; }

    void AddCountShow() { ++countShow; }

    /// The last viewer switches the preview off.
    void RemoveCountShow();
};

}  // namespace Pellum::Framework

namespace Game {
using Pellum::Framework::ItemUIBase;
}
