#pragma once

#include "engine/scene/Component.h"

namespace Game::Shop {

/// The shop's panel in the game's interface. Whichever way the panel is shown or hidden, the shop hears of it, and the
/// game stands still in between. A line that comes while it is open, as one that a purchase brings, takes its place
/// and then gives it back as the player left it, with the slot chooser of what he just bought still open.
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

private:
    /// A line spoken to the player takes the screen's place for a while, and gives it back when it is over.
    bool IsGivingWayToLine() const;

    bool isUnderLine = false;  ///< closed for a line: the tab, the entry and the open dialogs wait for its end
};

}  // namespace Game::Shop
