#pragma once

#include "engine/scene/Component.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Game::Quests {

/// Shows a HUD button while a help offer is ready, which trades an advertisement for money or gems.
class FreeMoneyManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FreeMoneyManager>& type);

    bool ByGems = false;
    Engine::Ref<Engine::SceneObject> MoneyButton;  ///< bind its click to `ButtonClick`

    void ButtonClick() const;

    /// Seconds from one offer to the next.
    float UpdateTime() const;

protected:
    void OnPhysicsStep() override { refresh.ProceedOnFixedUpdate(); }

private:
    static constexpr float RefreshSeconds = 1.0f;

    void RefreshButton();

    SlowUpdateProc refresh{[this] { RefreshButton(); }, RefreshSeconds};
};

}  // namespace Game::Quests
