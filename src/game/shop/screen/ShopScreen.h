#pragma once

#include "engine/scene/Component.h"

namespace Game::Shop {

/// The shop's panel in the game's interface. Whichever way the panel is shown or hidden, the shop hears of it, and the
/// game stands still in between.
class ShopScreen final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopScreen>& type);

    /// The dialogs that may lie over the screen; they close with it.
    Engine::List<Engine::Ref<Engine::SceneObject>> Overlays;

    /// Pauses the game and shows the panel.
    void Open();

    /// Returns to the game.
    void Close();

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
};

}  // namespace Game::Shop
