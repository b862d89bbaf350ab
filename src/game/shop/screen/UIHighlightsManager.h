#pragma once

#include "engine/scene/Component.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

class ShopCategory;
class ShopItem;

/// Leads the player to one item of the shop for a tutorial: to the shop's button, the tab, the entry and the buy
/// button.
class UIHighlightsManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIHighlightsManager>& type);

    static Engine::Ref<UIHighlightsManager> Instance() { return instance; }
    static bool InstanceExist() { return static_cast<bool>(instance); }

    Engine::List<Engine::Ref<Engine::SceneObject>> m_ShopButtons;  ///< the highlights on whatever opens the shop
    Engine::Ref<Engine::SceneObject> m_ExitShopButton;
    Engine::Ref<Engine::SceneObject> m_BuyShopButton;
    Engine::Ref<Engine::SceneObject> m_DinamicHighLights;  ///< moves to the tab or entry to tap next

    /// Also hides the tabs that would distract from it. None ends the tutorial.
    void SetTargetItem(Engine::Ref<Items::GameItem> item);

    void ActivateShopButtonsHighlights(bool isOn);
    void ActivateExitShopButtonsHighlights(bool isOn);
    void ActivateBuyShopButtonsHighlights(bool isOn);
    void ActivateDinamicHighLight(bool isOn);
    void SetPositionDinamicHighLight(Engine::Vector3 position);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static inline Engine::Ref<UIHighlightsManager> instance;

    Engine::Ref<ShopCategory> m_TargetShopCategory;
    Engine::Ref<ShopItem> m_TargetShopItem;
};

}  // namespace Game::Shop
