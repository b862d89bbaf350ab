#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Game::MiniMap2 {
class MetroMarkForMiniMap;
}

namespace Game::GlobalComponent {

class CutsceneManager;

/// A metro station. Its trigger covers the top of the stairs, where the hero is offered the button, and their foot,
/// where he enters by walking on.
class Metro final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Metro>& type);

    static constexpr float MetroHight = -2.0f;  ///< metres from the station's origin below which the hero has entered

    Engine::Ref<Engine::Transform> EnterPoint;  ///< where he stands when he arrives here
    Engine::Ref<CutsceneManager> MainEnterCutsceneManager;
    Engine::Ref<CutsceneManager> MainExitCutsceneManager;
    Engine::Ref<MiniMap2::MetroMarkForMiniMap> MetroMark;  ///< by default the first below the station

    /// Plays the entry, and calls back unless that is cut short.
    void EnterInMetro(std::function<void()> callback);

    /// Brings the hero here and plays the exit.
    void ExitFromMetro();
    static void ExitMetroCallback();

protected:
    void OnStart() override;
    void OnTriggerStay(Engine::Collider& other) override;
};

}  // namespace Game::GlobalComponent
