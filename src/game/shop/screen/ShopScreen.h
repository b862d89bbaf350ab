#pragma once

#include "engine/scene/Component.h"

namespace Game::Shop {

/// The shop's panel in the game's interface. Whichever way the panel is shown or hidden, the shop hears of it, and the
/// game stands still in between.
class ShopScreen final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopScreen>& type);

    /// What lies over the screen, topmost first.
    Engine::List<Engine::Ref<Engine::SceneObject>> Overlays;

    /// Pauses the game and shows the panel.
    void Open();

    /// Returns to the game.
    void Close();

    /// Closes the topmost overlay, or else the shop.
    void Back();

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
};

}  // namespace Game::Shop
