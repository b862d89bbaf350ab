#pragma once

#include "game/ui/map/MarkForMiniMap.h"

namespace Game::GlobalComponent {
class Metro;
}

namespace Game::MiniMap2 {

/// A station on the map. In the metro, one tap chooses it and a second travels there.
class MetroMarkForMiniMap final : public MarkForMiniMap {
public:
    static void Describe(Engine::TypeBuilder<MetroMarkForMiniMap>& type);

    Engine::Ref<GlobalComponent::Metro> MainMetro;

    void DrawIcon() override;
    void MarckOnClick() override;

    void Select();
    void SetCurrent();
    void DisableSelected();

    /// Goes back to the mark's own `IconImage`, whatever sprite is given.
    void SetNormalSprite(Engine::Ref<Engine::Sprite> sprite);
    void SetMetroSprite(Engine::Ref<Engine::Sprite> sprite);
};

}  // namespace Game::MiniMap2
