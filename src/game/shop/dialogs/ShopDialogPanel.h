#pragma once

#include "engine/scene/Component.h"
#include "game/shop/items/ItemsTypes.h"

namespace Engine {
class Sprite;
}

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

class DialogSlotHelper;

/// Lets the player choose the slot for an item.
class ShopDialogPanel : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopDialogPanel>& type);

    Engine::List<Items::ItemsTypes> DialogPanelTypes;           ///< the kinds that it serves
    Engine::List<Engine::Ref<DialogSlotHelper>> DialogHelpers;  ///< by default all below it

    /// Shows the slots for this item; given none, for the item that it has.
    void UpdatePanel(Engine::Ref<Items::GameItem> item);

    /// Closes the dialog.
    void Deinit();

    /// The item whose slot is being chosen; none before the first.
    Engine::Ref<Items::GameItem> CurrentItem() const { return currItem; }

    /// A slot has been clicked: an open one, or a locked one.
    virtual void ProceedSlot(DialogSlotHelper&) {}
    virtual void BuySlot(DialogSlotHelper&) {}

protected:
    void OnCreate() override;

    virtual bool CheckAvailable(DialogSlotHelper&, Engine::Ref<Items::GameItem>) const { return true; }
    virtual bool CheckHighlighted(DialogSlotHelper&, Engine::Ref<Items::GameItem>) const { return false; }
    virtual Engine::Ref<Engine::Sprite> GetImage(DialogSlotHelper&) const { return nullptr; }

    Engine::Ref<Items::GameItem> currItem;
};

class WeaponDialogPanel final : public ShopDialogPanel {
public:
    void ProceedSlot(DialogSlotHelper& helper) override;
    void BuySlot(DialogSlotHelper& helper) override;

protected:
    bool CheckAvailable(DialogSlotHelper& helper, Engine::Ref<Items::GameItem> item) const override;
    Engine::Ref<Engine::Sprite> GetImage(DialogSlotHelper& helper) const override;

private:
    void BuyWeaponSlot(Engine::Ref<Items::GameItem> key);
};

/// Only shows what is worn: a skin's slots are not a choice.
class SkinDialogPanel final : public ShopDialogPanel {
protected:
    bool CheckAvailable(DialogSlotHelper&, Engine::Ref<Items::GameItem>) const override { return false; }
    Engine::Ref<Engine::Sprite> GetImage(DialogSlotHelper& helper) const override;
};

class SuperPowerDialogPanel final : public ShopDialogPanel {
public:
    void ProceedSlot(DialogSlotHelper& helper) override;

protected:
    bool CheckAvailable(DialogSlotHelper& helper, Engine::Ref<Items::GameItem> item) const override;
    Engine::Ref<Engine::Sprite> GetImage(DialogSlotHelper& helper) const override;
};

}  // namespace Game::Shop
