/*
 * Runs a background scene load as a routine and shows its progress on a bar and a label. The
 * routine writes `progress` and the frame update draws it, so the two share nothing else.
 */
#include "game/core/scenes/AsyncSceneLoader.h"

#include "engine/scene/Essentials.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/core/keys/StringKeys.h"

using namespace Engine;

namespace Game {

void AsyncSceneLoader::Describe(TypeBuilder<AsyncSceneLoader>& type) {
    type.Field("m_Slider", &AsyncSceneLoader::m_Slider);
    type.Field("txtProgress", &AsyncSceneLoader::txtProgress);
    type.Field("m_Panel", &AsyncSceneLoader::m_Panel);
    type.State("progress", &AsyncSceneLoader::progress);
    type.State("loading", &AsyncSceneLoader::loading);
    type.Method("LoadScene", &AsyncSceneLoader::LoadScene);
}
REGISTER_CLASS(AsyncSceneLoader);

void AsyncSceneLoader::LoadScene(const std::string& sceneName) {
    // Starts the bar afresh, so that a second load does not show where the last one ended.
    progress = 0.0f;
    SetLoading(true);
    StartRoutine(Load(sceneName));
}

// Takes the name by value because the routine goes on after the caller's string may be gone.
Routine AsyncSceneLoader::Load(std::string sceneName) {
    constexpr float PanelSettleSeconds = 0.5f;
    // The panel is already up during this pause; the load itself begins only afterwards.
    co_await Seconds(PanelSettleSeconds);
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(sceneName);
    while (!load->IsDone) {
        progress = load->Progress;
        co_await NextFrame();
    }
    SetLoading(false);
}

void AsyncSceneLoader::SetLoading(bool isLoading) {
    loading = isLoading;
    if (m_Panel) {
        m_Panel->SetActive(isLoading);
    }
}

// The bar and the label must both be set, as they are used in every frame. If `ReadyProgress` were
// 0.9, a progress of 0.45 would show as 55 percent.
void AsyncSceneLoader::OnFrame() {
    // A load stops short of 1 until its scene takes over, so the bar runs ahead by the difference.
    const float shown = progress + (1.0f - SceneLoad::ReadyProgress);
    m_Slider->SetFillAmount(shown);
    txtProgress->SetText(fmt::format(StringKeys::percent, Math::RoundToInt(shown * 100.0f)));
}

}  // namespace Game
