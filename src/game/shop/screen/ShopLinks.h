#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
}  // namespace Engine

namespace Game::UI {
class BuyButtonView;
}

namespace Game::Shop {

class ShopDialogPanel;
class ShopInfoPanelManager;
class ShopInfoRequirementPanel;

/// The parts of the shop's screen.
struct ShopLinks {
    static void Describe(Engine::TypeBuilder<ShopLinks>& type);

    Engine::Ref<Engine::SceneObject> Categories;  ///< holds the tabs; the shop is open while this is active
    Engine::Ref<Engine::SceneObject> Elements;    ///< holds a list for each tab
    Engine::Ref<ShopInfoPanelManager> InfoPanelManager;
    Engine::Ref<ShopInfoRequirementPanel> InfoRequirementPanel;
    Engine::Ref<Engine::SceneObject> EquipButton;
    Engine::Ref<Engine::Label> EquipButtonLabel;
    Engine::Ref<UI::BuyButtonView> BuySelectedItemButton;
    Engine::Ref<UI::BuyButtonView> BuySelectedItemAmmoButton;
    Engine::Ref<Engine::Transform> DialogPanelPlaceholder;  ///< the backdrop of the slot dialogs
    Engine::List<Engine::Ref<ShopDialogPanel>> DialogPanelPrefabs;
    Engine::Ref<Engine::Picture> Background;  ///< the curtain that hides the room while its camera moves
    Engine::Ref<Engine::SceneObject> ResetVehicleButton;
};

}  // namespace Game::Shop
