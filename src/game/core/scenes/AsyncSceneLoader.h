#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
}  // namespace Engine

namespace Game {

/// Loads a scene in the background, behind a panel with a progress bar.
class AsyncSceneLoader final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AsyncSceneLoader>& type);

    Engine::Ref<Engine::Picture> m_Slider;  ///< filled as far as the progress
    Engine::Ref<Engine::Label> txtProgress;
    Engine::Ref<Engine::SceneObject> m_Panel;  ///< shown while loading; optional

    void LoadScene(const std::string& sceneName);

protected:
    void OnFrame() override;

private:
    Engine::Routine Load(std::string sceneName);
    void SetLoading(bool isLoading);

    float progress = 0.0f;
    bool loading = false;
};

}  // namespace Game
