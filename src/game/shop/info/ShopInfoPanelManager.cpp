/*
 * Keeps one of the shop's info panels active at a time. ShowItemInfo looks up the panel for the
 * item's Type, lets SwitchTo turn off the previous panel and record the new one, and then hands
 * the item to it.
 */
#include "game/shop/info/ShopInfoPanelManager.h"

#include "engine/scene/Essentials.h"
#include "game/shop/info/ShopInfoPanel.h"
#include "game/shop/items/GameItem.h"

using namespace Engine;

namespace Game::Shop {

REGISTER_CLASS(ShopInfoPanelManager);

void ShopInfoPanelManager::Describe(TypeBuilder<ShopInfoPanelManager>& type) {
    type.Field("DefaultInfoPanelPrefab", &ShopInfoPanelManager::DefaultInfoPanelPrefab);
    type.Field("InfoPanelsPrefabs", &ShopInfoPanelManager::InfoPanelsPrefabs);
}

void ShopInfoPanelManager::Init() {
    // Later calls do nothing, so they do not replace an item's panel with the default one.
    if (!std::exchange(inited, true)) {
        SwitchTo(DefaultInfoPanelPrefab);
    }
}

void ShopInfoPanelManager::ShowItemInfo(Ref<Items::GameItem> item) {
    SwitchTo(GetPanelByType(item->Type));
    currInfoPanel->ShowInfo(item);
}

Ref<ShopInfoPanel> ShopInfoPanelManager::GetPanelByType(Items::ItemsTypes kind) const {
    // Null here means that no listed panel has this kind.
    const Ref<ShopInfoPanel>* own =
        InfoPanelsPrefabs.FindIf([kind](const Ref<ShopInfoPanel>& panel) { return panel->Type == kind; });
    return own ? *own : DefaultInfoPanelPrefab;
}

void ShopInfoPanelManager::SwitchTo(Ref<ShopInfoPanel> panel) {
    // Choosing the current panel again skips the switch-off, so it stays active between two items
    // of one kind.
    if (currPanelGO && currInfoPanel != panel) {
        currPanelGO->SetActive(false);
    }
    currInfoPanel = panel;
    currPanelGO = &panel->GetObject();
    currPanelGO->SetActive(true);
}

}  // namespace Game::Shop
