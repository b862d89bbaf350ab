/*
 * Guides the player through the shop to one target item. SetTargetItem looks up the target's tab
 * and entry, stores them and hides the tabs that are not needed; OnFrame then compares the target
 * with the current selection and moves or switches the highlights to match. The highlights on the
 * shop and exit buttons stand apart from this and change only when their own methods are called.
 */
#include "game/shop/screen/UIHighlightsManager.h"

#include "engine/scene/Essentials.h"
#include "game/shop/ShopManager.h"
#include "game/shop/screen/ShopElements.h"

using namespace Engine;

namespace Game::Shop {

REGISTER_CLASS(UIHighlightsManager);

void UIHighlightsManager::Describe(TypeBuilder<UIHighlightsManager>& type) {
    type.Field("m_ShopButtons", &UIHighlightsManager::m_ShopButtons);
    type.Field("m_ExitShopButton", &UIHighlightsManager::m_ExitShopButton);
    type.Field("m_BuyShopButton", &UIHighlightsManager::m_BuyShopButton);
    type.Field("m_DinamicHighLights", &UIHighlightsManager::m_DinamicHighLights);
    type.Method("SetTargetItem", &UIHighlightsManager::SetTargetItem);
    type.Method("ActivateShopButtonsHighlights", &UIHighlightsManager::ActivateShopButtonsHighlights);
}

void UIHighlightsManager::OnCreate() {
    // Instance gives nothing until this has run, and a component created later takes the place of
    // an earlier one.
    instance = this;
}

void UIHighlightsManager::SetTargetItem(Ref<Items::GameItem> item) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    // Without a shop or an item the listing is empty, which clears both targets below and so stops
    // the highlighting in OnFrame.
    const ShopManager::Listing target = shop && item ? shop->GetShopItem(item->ID) : ShopManager::Listing();
    m_TargetShopCategory = target.Category;
    m_TargetShopItem = target.Entry;
    if (!shop) {
        return;
    }
    for (const Ref<ShopCategory>& tab : shop->GetShopCategores()) {
        const Items::ItemsTypes kind = tab->GameItem->Type;
        const bool sellsMeans = kind == Items::ItemsTypes::Bonus || kind == Items::ItemsTypes::Money;
        // Without an item every tab comes back. With a weapon as the target, its own tab and the
        // Bonus and Money tabs stay, while a tab of abilities goes.
        tab->GetObject().SetActive(!item || sellsMeans || tab == m_TargetShopCategory);
        // Every list is closed, the target's too, so that no list of a hidden tab stays on the
        // screen. When the tutorial ends, the open list is left as it is.
        if (item) {
            tab->Container->SetActive(false);
        }
    }
}

void UIHighlightsManager::OnFrame() {
    // Without a target or with the shop closed this is null, then so is the selection, and both
    // highlights below go off.
    const Ref<ShopManager> shop = m_TargetShopItem && ShopManager::IsOpen() ? ShopManager::Instance() : nullptr;
    const Ref<ShopItem> selected = shop ? shop->CurrentSelectedItem : nullptr;
    // Compared by ID, so the target counts as selected whichever entry stands for it.
    const bool isTargetSelected = selected && selected->GameItem->ID == m_TargetShopItem->GameItem->ID;
    ActivateBuyShopButtonsHighlights(isTargetSelected);
    // At most one of the two highlights is on: the buy button's when the target is selected, the
    // moving one when something else is, and neither when nothing is.
    ActivateDinamicHighLight(selected && !isTargetSelected);
    if (selected && !isTargetSelected) {
        const bool isInTargetTab = shop->ActiveCategory == m_TargetShopCategory;
        // In the target's tab the highlight goes to the first child of its entry, which must
        // therefore have one; from another tab it goes to the target's tab.
        SetPositionDinamicHighLight(isInTargetTab ? m_TargetShopItem->GetTransform().Child(0).Position()
                                                  : m_TargetShopCategory->GetTransform().Position());
    }
}

void UIHighlightsManager::ActivateShopButtonsHighlights(bool isOn) {
    for (const Ref<SceneObject>& highlight : m_ShopButtons) {
        highlight->SetActive(isOn);
    }
}

void UIHighlightsManager::ActivateExitShopButtonsHighlights(bool isOn) {
    m_ExitShopButton->SetActive(isOn);
}

// OnFrame sets this highlight and the moving one on every frame, so a call from elsewhere lasts
// only until the next.
void UIHighlightsManager::ActivateBuyShopButtonsHighlights(bool isOn) {
    m_BuyShopButton->SetActive(isOn);
}

void UIHighlightsManager::ActivateDinamicHighLight(bool isOn) {
    m_DinamicHighLights->SetActive(isOn);
}

void UIHighlightsManager::SetPositionDinamicHighLight(Vector3 position) {
    m_DinamicHighLights->GetTransform().SetPosition(position);
}

}  // namespace Game::Shop
