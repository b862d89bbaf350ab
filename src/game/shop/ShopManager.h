#pragma once

#include "engine/base/OrderedMap.h"
#include "game/shop/items/GameItem.h"
#include "game/shop/screen/ShopIcons.h"
#include "game/shop/screen/ShopLinks.h"

namespace Game::Exchange {
class ExtendedExchangeController;
}

namespace Game::Items {
class GameItemAbility;
}

namespace Game::Shop {

class ShopCategory;
class ShopItem;

/// The shop: what the player owns, buying and giving, and the screen on which he chooses.
/// It stands on an object that is always active, apart from its screen.
class ShopManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopManager>& type);

    using Item = Engine::Ref<Items::GameItem>;
    using Entries = Engine::List<Engine::Ref<ShopItem>>;

    /// An entry of the screen with its tab; both none when there is no such entry.
    struct Listing {
        Engine::Ref<ShopCategory> Category;
        Engine::Ref<ShopItem> Entry;
    };

    /// None in a scene without one.
    static Engine::Ref<ShopManager> Instance();
    static bool IsOpen();
    /// True while a dialog asks where an item goes.
    static bool IsChoosingSlot();

    // What the player owns. These need no instance, and every change is stored at once.
    static bool BoughtAlredy(Item item);
    static bool BoughtAlredy(int id);

    /// The units owned, from the table of items priced in gems or that of those priced in money.
    static int GetBIValue(int id, bool gems = false);
    static int GetBIValue(const Items::GameItem& item) { return GetBIValue(item.ID, item.ShopVariables.gemPrice); }

    /// Always in the table of items priced in money.
    static void SetBIValue(int id, int amount);
    static void DeleteFromBI(int id, bool gems);
    static void ClearBI(bool keepGemItems);
    static void LoadBI();
    static void SaveBI();

    /// Units owned by item ID: of the items priced in money, and of those priced in gems.
    using AmountTable = Engine::OrderedMap<int, int>;
    static const AmountTable& BoughtItemsCoins();
    static const AmountTable& BoughtItemsGems();

    /// The price with today's discount: what is shown, checked and charged.
    static int SalePrice(const Items::GameItem& item);
    static bool ItemAvailableForBuy(Item item);
    static bool EnoughMoneyToBuyItem(Item item);
    static bool ItemAvailableForEquip(Item item);

    bool ShowDebug = false;
    ShopLinks Links;
    Shop::ShopIcons ShopIcons;
    Engine::List<Engine::Ref<Items::GameItemAbility>> StartingAbilities;  ///< a new hero owns and wears these
    Engine::Ref<Engine::SceneObject> GameItemsHierarhy;                   ///< the catalogue's root, for authors
    Engine::Ref<Engine::SceneObject> BlankElement;  ///< the templates of an entry, a tab and a tab's list
    Engine::Ref<Engine::SceneObject> BlankCategory;
    Engine::Ref<Engine::SceneObject> BlankContainer;
    Engine::Ref<Engine::SceneObject> BuyGemsPanel;
    Engine::Ref<Exchange::ExtendedExchangeController> BuyMoneyPanel;
    Engine::Ref<Engine::SceneObject> BuyVipPanel;
    Engine::Ref<Engine::SceneObject> BuyLevelPanel;
    Engine::Signal<> ShopOpeningEvent;
    Engine::Signal<> ShopCloseningEvent;

    Engine::Ref<ShopCategory> ActiveCategory;
    Engine::Ref<ShopItem> CurrentSelectedItem;
    Engine::Ref<ShopItem> CurrentSelectedAmmoItem;  ///< offered beside a selected gun

    /// Builds the catalogue and the screen, and equips the hero; once. The scene has it done at creation.
    void Init();

    /// The screen has been opened, or closed.
    void Enable();
    void Disable();
    /// The screen is back after a line that took its place: on the tab, the entry and the try-on the player left.
    void EnableAsLeft();

    // Buying and giving.

    /// Charges the sale price and gives the item; when the player cannot pay, opens the panel that sells the currency.
    void Buy(Item item);

    /// Adds a stack for free, and equips it where that needs no choice. With `anySlot` a weapon needs no free slot.
    void Give(Item item, bool anySlot = false);

    /// Without an item, the selected one.
    void Equip(Item item = nullptr, bool instantly = false);
    void BuySelectedItem();
    void BuyWeaponAmmoItem();

    // The screen.
    void ChangeCategory(Engine::Ref<ShopCategory> category);
    void SelectItem(Engine::Ref<ShopItem> entry);

    /// Refreshes the buttons and panels for the selected entry.
    void UpdateInfo();

    void ActivateGemsPanel(bool show);
    void ActivateVipPanel(bool show);
    void ActivateLevelPanel(bool show);

    /// Opens the exchange at the amount that the item lacks, to buy it afterwards.
    void ActivateMoneyPanel(bool show, Item item);

    /// Lets the player choose the slot for the item, if its kind has a dialog.
    void OpenDialogPanel(Item item);
    void UpdateDialogPanel(Item item);
    void CloseDialogPanel();

    // Finding entries.
    Engine::Ref<ShopCategory> GetFirstCategory() const;
    Engine::Ref<ShopItem> GetFirstItemInCategory(Engine::Ref<ShopCategory> category) const;
    Engine::List<Engine::Ref<ShopCategory>> GetShopCategores() const;
    Engine::List<Listing> AllListings() const;  ///< every entry of every tab, in the catalogue's order
    Listing GetShopItem(int id) const;
    Entries GetShopItemsByVip(int vipLevel) const;
    Entries GetShopItemsByLevel(int playerLevel) const;

    /// The entry of the ammunition that a weapon fires; none for any other item.
    Engine::Ref<ShopItem> GetAmmoEntry(Item item) const;

    /// The first entry under a tab of this kind whose item is a `Wanted` with these parameters.
    template <class Wanted>
    Engine::Ref<ShopItem> GetShopItemByType(Items::ItemsTypes kind, const Items::ItemParameters& values) const {
        return FindEntry(kind, values, [](Item item) { return item.Is<Wanted>(); });
    }

    /// Makes a tab for each division of the catalogue, and an entry for each item below it.
    void GenerateUI();

    // For authors of the screen.
    void ClearCategories();
    void ClearElements();
    static void ClearPlaceholder(Engine::Ref<Engine::Transform> placeholder);
    static Engine::Ref<Engine::Transform> getProtoParent(Engine::Ref<Engine::Transform> transform);
    /// The tabs and entries stay copies of their templates, so there is nothing to write back.
    void ApplyPrefab() {}

protected:
    void OnCreate() override;

private:
    static void AddStack(const Items::GameItem& item);

    void LoadPreviewRoom();
    void SavePlayerInfo();
    void GiveStartingAbilities();
    void OfferFreeGems(Item item);
    void ShowPreview(Engine::Ref<ShopItem> entry, bool isSelectedAgain);
    void ManageBuyButton(UI::BuyButtonView& button, const ShopItem& entry) const;
    void ManageEquipButton(bool show, bool equipped) const;

    void FillShopStuffDictionary();
    Engine::Ref<ShopCategory> CreateShopCategory(Item division) const;
    void CreateShopItem(Item item, Engine::SceneObject& list) const;
    Engine::Ref<ShopItem> FindEntry(Items::ItemsTypes kind, const Items::ItemParameters& values,
                                    bool (*isWanted)(Item)) const;
    Entries EntriesRequiring(int Items::ShopVariables::*requirement, int level) const;

    static inline Engine::Ref<ShopManager> instance;

    bool inited = false;
    bool selected = false;  ///< the selected entry is being tried on, so that selecting it again takes it off
    Engine::Ref<ShopDialogPanel> currDialogPanel;
    Engine::OrderedMap<Items::ItemsTypes, Engine::OrderedMap<Engine::Ref<ShopCategory>, Entries>> ShopStuff;
};

/// Gives an item of the catalogue, with a line in the feed. A weapon that the hero owns is worth a refill instead.
void GiveItemOrRefill(Items::GameItem& item);

}  // namespace Game::Shop
