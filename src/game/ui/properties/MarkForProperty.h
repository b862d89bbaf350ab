#pragma once

#include "game/ui/map/MarkForMiniMap.h"

namespace Engine {
class Animator;
}

namespace Game::Items {
class GameItemProperty;
}

namespace Game {
class CheckInternet;
class InteractivePanelContainer;
}  // namespace Game

namespace Game::MiniMap2 {

/// A property on the map. A tap opens its panel, and its pose is where the panel's teleport leads.
class MarkForProperty final : public MarkForMiniMap {
public:
    static void Describe(Engine::TypeBuilder<MarkForProperty>& type);

    Engine::Ref<Items::GameItemProperty> GameItemProperty;
    Engine::Ref<Engine::SceneObject> PropertyPanel;     ///< carries the panel's `Animator` and a `CheckInternet`
    Engine::Ref<Engine::SceneObject> InteracitvePanel;  ///< carries the `InteractivePanelContainer`

    void DrawIcon() override;
    void MarckOnClick() override;

    /// True when there is **no** connection, which it then tells the player.
    bool ConnectInternet() const;

protected:
    void OnStart() override;

private:
    Engine::Ref<Engine::Animator> PropertyPanelAnimator;
    Engine::Ref<Game::CheckInternet> CheckInternet;
    Engine::Ref<InteractivePanelContainer> Container;
};

}  // namespace Game::MiniMap2
