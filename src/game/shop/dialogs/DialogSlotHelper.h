#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/shop/items/SkinSlot.h"

namespace Engine {
class Button;
class Picture;
class Sprite;
}  // namespace Engine

namespace Game::Weapons {
struct WeaponSlot;
}

namespace Game::Shop {

class ShopDialogPanel;

/// The button of one slot in a slot dialog.
class DialogSlotHelper : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DialogSlotHelper>& type);

    Engine::Ref<ShopDialogPanel> DialogPanel;  ///< by default the one above it
    bool BuyFirst = false;                     ///< the slot is locked, and a click offers it for sale
    int SlotIndex = 0;
    Engine::Ref<Engine::Button> Button;       ///< by default the one on this object
    Engine::Ref<Engine::Picture> ButtonIcon;  ///< takes the three colours; by default the one on this object
    Engine::Ref<Engine::Picture> ItemIcon;
    Engine::Ref<Engine::SceneObject> bgItemIcon;  ///< shown in a slot that suits the item
    Engine::Color AvailavleColor = Engine::Color::White;
    Engine::Color NotAvailavleColor = Engine::Color::Grey;
    Engine::Color HighlightedColor = Engine::Color::White;
    Engine::Ref<Engine::SceneObject> objAdd;     ///< may be none
    Engine::Ref<Engine::SceneObject> objLocked;  ///< may be none; shown while the slot must be bought first

    void UpdateSlot(bool isAvailable, Engine::Ref<Engine::Sprite> sprite, bool isHighlighted);
    void OnClick();

protected:
    void OnCreate() override;
};

class DialogWeaponSlotHelper final : public DialogSlotHelper {
public:
    /// The hero's own slot of this index.
    const Weapons::WeaponSlot& RelatedSlot() const;
};

class DialogSkinSlotHelper final : public DialogSlotHelper {
public:
    static void Describe(Engine::TypeBuilder<DialogSkinSlotHelper>& type);

    Items::SkinSlot SlotType = Items::SkinSlot::Head;
};

class DialogSuperpowerSlotHelper final : public DialogSlotHelper {
public:
    static void Describe(Engine::TypeBuilder<DialogSuperpowerSlotHelper>& type);

    bool Active = false;  ///< a slot for active abilities rather than passive ones
};

}  // namespace Game::Shop
