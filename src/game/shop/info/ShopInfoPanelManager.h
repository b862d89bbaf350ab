#pragma once

#include "engine/scene/Component.h"
#include "game/shop/items/ItemsTypes.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

class ShopInfoPanel;

/// Shows the one info panel that suits the selected item.
class ShopInfoPanelManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopInfoPanelManager>& type);

    Engine::Ref<ShopInfoPanel> DefaultInfoPanelPrefab;  ///< for the kinds without a panel of their own
    Engine::List<Engine::Ref<ShopInfoPanel>> InfoPanelsPrefabs;

    void Init();
    void ShowItemInfo(Engine::Ref<Items::GameItem> item);
    Engine::Ref<ShopInfoPanel> GetPanelByType(Items::ItemsTypes kind) const;

private:
    void SwitchTo(Engine::Ref<ShopInfoPanel> panel);

    Engine::Ref<Engine::SceneObject> currPanelGO;  ///< the shown panel's object
    Engine::Ref<ShopInfoPanel> currInfoPanel;
    bool inited = false;
};

}  // namespace Game::Shop
