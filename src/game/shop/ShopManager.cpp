/*
 * Runs the shop: it sets up the item systems, decides what can be bought, takes payment and hands
 * items over. Setup runs once and in a fixed order, because later steps rely on what earlier ones
 * loaded. A purchase goes from `BuySelectedItem` to `Buy`, which charges the player and calls
 * `Give`; `Give` adds the item, equips it where that is due, saves and refreshes the screen. When
 * the player cannot pay, the flow turns to a panel for more currency or to an offer of free gems
 * for a video.
 */
#include "game/shop/ShopManager.h"

#include "engine/audio/SoundSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/app/popups/PopupFreeGem.h"
#include "game/character/QuestLinks.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/pickups/feed/InGameLogManager.h"
#include "game/shop/SalesManager.h"
#include "game/shop/exchange/ExtendedExchangeController.h"
#include "game/shop/info/ShopInfoPanelManager.h"
#include "game/shop/items/GameItemAbility.h"
#include "game/shop/items/GameItemWeapon.h"
#include "game/shop/items/ItemsManager.h"
#include "game/shop/loadout/PlayerAbilityManager.h"
#include "game/shop/loadout/StuffManager.h"
#include "game/shop/screen/ShopElements.h"

using namespace Engine;

namespace Game::Shop {

using Character::PlayerAbilityManager;
using Character::PlayerInfoManager;

namespace {

constexpr const char* PreviewRoomScene = "ShopRoom";

/// What the exchange pays; the buy button reckons with it.
constexpr long long MoneyForOneGem = 80;

// Holds just for items limited to a single piece. An item with a `MaxAmount` of 0 or above 1 is
// never owned for good, so it can be given again.
bool IsOwnedForGood(ShopManager::Item item) {
    return item->ShopVariables.MaxAmount == 1 && ShopManager::BoughtAlredy(item);
}

// Prices are taken as negative additions. Spending money is also passed to `AddSpendMoney`, with
// the same negative sign; spending gems is not.
void Charge(const Items::GameItem& item) {
    const int price = ShopManager::SalePrice(item);
    if (item.ShopVariables.gemPrice) {
        PlayerInfoManager::AddGems(-price);
    } else {
        PlayerInfoManager::AddMoney(-price);
        PlayerInfoManager::Instance()->AddSpendMoney(-price);
    }
}

}  // namespace

REGISTER_CLASS(ShopManager);

void ShopManager::Describe(TypeBuilder<ShopManager>& type) {
    // It equips the hero when it is created, so he and his ammunition must exist by then.
    type.Priority(2 * Priority::Late);
    type.Field("ShowDebug", &ShopManager::ShowDebug);
    type.Field("Links", &ShopManager::Links);
    type.Field("ShopIcons", &ShopManager::ShopIcons);
    type.Field("StartingAbilities", &ShopManager::StartingAbilities);
    type.Field("GameItemsHierarhy", &ShopManager::GameItemsHierarhy);
    type.Field("BlankElement", &ShopManager::BlankElement);
    type.Field("BlankCategory", &ShopManager::BlankCategory);
    type.Field("BlankContainer", &ShopManager::BlankContainer);
    type.Field("BuyGemsPanel", &ShopManager::BuyGemsPanel);
    type.Field("BuyMoneyPanel", &ShopManager::BuyMoneyPanel);
    type.Field("BuyVipPanel", &ShopManager::BuyVipPanel);
    type.Field("BuyLevelPanel", &ShopManager::BuyLevelPanel);
    type.State("ActiveCategory", &ShopManager::ActiveCategory);
    type.State("CurrentSelectedItem", &ShopManager::CurrentSelectedItem);
    type.Property("IsOpen", &IsOpen);
    type.Method("Enable", &ShopManager::Enable);
    type.Method("Disable", &ShopManager::Disable);
    type.Method("BuySelectedItem", &ShopManager::BuySelectedItem);
    type.Method("BuyWeaponAmmoItem", &ShopManager::BuyWeaponAmmoItem);
    type.Method("Equip", [](ShopManager& shop) { shop.Equip(); });
    type.Method("UpdateInfo", &ShopManager::UpdateInfo);
    type.Method("CloseDialogPanel", &ShopManager::CloseDialogPanel);
    type.Method("ActivateGemsPanel", &ShopManager::ActivateGemsPanel);
    type.Method("ActivateVipPanel", &ShopManager::ActivateVipPanel);
    type.Method("ActivateLevelPanel", &ShopManager::ActivateLevelPanel);
    // Called by name, the panel opens without an item, unlike in `Buy`, which passes the one that
    // was too expensive.
    type.Method("ActivateMoneyPanel", [](ShopManager& shop, bool show) { shop.ActivateMoneyPanel(show, nullptr); });
    type.Method("BoughtAlredy", [](int id) { return BoughtAlredy(id); });
    // The methods called by ID look the item up first; `Buy` and `Give` turn a null item away with
    // a log entry.
    type.Method("Buy", [](ShopManager& shop, int id) { shop.Buy(Items::ItemsManager::Instance()->GetItem(id)); });
    type.Method("Give", [](ShopManager& shop, int id) { shop.Give(Items::ItemsManager::Instance()->GetItem(id)); });
    type.Method("EquipItem",
                [](ShopManager& shop, int id) { shop.Equip(Items::ItemsManager::Instance()->GetItem(id)); });
}

Ref<ShopManager> ShopManager::Instance() {
    if (!instance) {
        instance = FindInScene<ShopManager>();
    }
    return instance;
}

bool ShopManager::IsOpen() {
    // Uses the stored reference and does not search the scene, so the shop counts as closed until
    // the reference has been set.
    return instance && instance->Links.Categories->IsActive();
}

void ShopManager::OnCreate() {
    Init();
}

void ShopManager::Init() {
    // The flag is raised before the work starts, so a repeated call, even one made during the
    // steps below, returns at once.
    if (std::exchange(inited, true)) {
        return;
    }
    instance = this;
    LoadPreviewRoom();
    LoadBI();
    Items::ItemsManager::Instance()->Init();
    Items::StuffManager::Instance()->Init();
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableEbilities();
    // Comes after the abilities are loaded, because it looks for free slots and for abilities that
    // are already added.
    GiveStartingAbilities();
    Links.InfoPanelManager->Init();
    // Follows the starting abilities, so that the draw, which passes over bought items, takes
    // those just given into account. It precedes `GenerateUI`, so discounts are known by then.
    SalesManager::Instance()->Init();
    GenerateUI();
    FillShopStuffDictionary();
}

void ShopManager::LoadPreviewRoom() {
    Scenes::LoadInBackground(PreviewRoomScene, LoadMode::Additive);
}

void ShopManager::SavePlayerInfo() {
    if (ShowDebug) {
        Log::Info("Saving player info");
    }
    SaveBI();
}

void ShopManager::GiveStartingAbilities() {
    for (const Ref<Items::GameItemAbility>& ability : StartingAbilities) {
        if (!BoughtAlredy(ability)) {
            Give(ability);
            const auto slots = PlayerAbilityManager::Slots(ability->IsActive);
            // Finds the first empty slot among those for the ability's kind, active or not: with
            // slots 0 and 1 taken, the ability goes into slot 2.
            const auto freeSlot = std::ranges::find_if(slots, [](const auto& slot) { return !slot; });
            PlayerAbilityManager::AddAbility(ability, static_cast<int>(freeSlot - slots.begin()));
        } else if (!PlayerAbilityManager::IsAbilityAdded(ability)) {
            // The hero's template has it switched on.
            ability->Disable();
        }
    }
}

int ShopManager::SalePrice(const Items::GameItem& item) {
    constexpr float Percent = 100.0f;
    const auto price = static_cast<float>(item.ShopVariables.price);
    // The fraction is dropped, in the player's favour: a price of 99 at 10 percent off is 89.1 and
    // becomes 89. At 30 percent off, 250 becomes 175.
    return Math::TruncateToInt(price - SalesManager::GetSale(item.ID) * price / Percent);
}

bool ShopManager::ItemAvailableForBuy(Item item) {
    const Items::ShopVariables& offer = item->ShopVariables;
    // Player and VIP levels matter for the first purchase alone; for an item already bought, the
    // limit on its amount decides instead.
    if (!BoughtAlredy(item)) {
        return offer.playerLvl <= PlayerInfoManager::Level() && offer.VipLvl <= PlayerInfoManager::VipLevel() &&
               item->CanBeBought();
    }
    // A `MaxAmount` of 0 sets no limit, and 1 rules out a second purchase.
    const bool hasRoom =
        offer.MaxAmount == 0 || (offer.MaxAmount > 1 && GetBIValue(*item) < offer.MaxAmount - offer.PerStackAmount);
    return hasRoom && item->CanBeBought();
}

bool ShopManager::EnoughMoneyToBuyItem(Item item) {
    // Compares the discounted price with the same currency that `Charge` takes it from, so a
    // purchase that passes here does not overdraw the balance.
    return (item->ShopVariables.gemPrice ? PlayerInfoManager::Gems() : PlayerInfoManager::Money()) >= SalePrice(*item);
}

bool ShopManager::ItemAvailableForEquip(Item item) {
    // Items with `InstantEquip` are left out because `Give` equips them by itself.
    return BoughtAlredy(item) && !item->ShopVariables.InstantEquip && item->CanBeEquiped();
}

void ShopManager::Buy(Item item) {
    if (!item) {
        Log::Error("ShopManager: Buy fail!");
        return;
    }
    if (ShowDebug) {
        Log::Info("try buy item {}", item->GetObject().Name());
    }
    // An offer that was still open may ask for something that has arrived in the meantime.
    if (IsOwnedForGood(item)) {
        return;
    }
    if (EnoughMoneyToBuyItem(item)) {
        // The item, its price and whatever it grants are one write.
        Preferences::Group([&] {
            Charge(*item);
            Character::QuestLinks::ItemBought(item);
            Give(item, true);
        });
        // Plays after the grouped write, and not when the purchase was turned down.
        Find<SoundSource>()->Play();
    } else if (item->ShopVariables.gemPrice) {
        ActivateGemsPanel(true);
    } else {
        ActivateMoneyPanel(true, item);
    }
}

void ShopManager::BuySelectedItem() {
    const Item item = CurrentSelectedItem->GameItem;
    const Items::ShopVariables& offer = item->ShopVariables;
    const long long gems = PlayerInfoManager::Gems();
    // For a money price, the gems are valued at what they would fetch, and the larger of the two
    // sums counts, not their total. With a price of 1000, 300 money and 13 gems, the gems are
    // worth 1040, so `Buy` runs and, being short of money, opens the money panel. With 12 gems,
    // worth 960, the free gems are offered instead.
    const long long means =
        offer.gemPrice ? gems : std::max<long long>(PlayerInfoManager::Money(), gems * MoneyForOneGem);
    if (means >= offer.price) {
        Buy(item);
    } else {
        OfferFreeGems(item);
    }
}

void ShopManager::OfferFreeGems(Item item) {
    // Captures a reference to the shop instead of a bare `this`, since the shop may be gone by the
    // time the popup answers. Closing the popup without watching does nothing.
    PopupFreeGem::Show([shop = Ref<ShopManager>(this), item](bool wasWatched) {
        if (wasWatched) {
            // Once the gems are claimed, the item they were watched for is bought with them.
            PopupFreeGem::Reward(true, [shop, item] {
                if (shop) {
                    // `Buy` checks ownership and funds again, so if the reward is still not
                    // enough, a currency panel opens instead.
                    shop->Buy(item);
                }
            });
        }
    });
}

void ShopManager::BuyWeaponAmmoItem() {
    if (CurrentSelectedAmmoItem) {
        Buy(CurrentSelectedAmmoItem->GameItem);
    }
}

void ShopManager::Give(Item item, bool anySlot) {
    if (!item) {
        Log::Error("Game Item is Null 2");
        return;
    }
    // Giving an owned single item again ends here, before it is added, equipped or saved a second
    // time.
    if (IsOwnedForGood(item)) {
        return;
    }
    // The stack is added first, so that equipping and `OnBuy` already work with the new amount.
    AddStack(*item);
    if (item->ShopVariables.InstantEquip || Items::StuffManager::Instance()->CanEquipInstantly(item, anySlot)) {
        Equip(item, true);
    }
    item->OnBuy();
    // Saved after equipping and `OnBuy`, so changes they make to the same data are included.
    SavePlayerInfo();
    UpdateInfo();
}

void ShopManager::Equip(Item item, bool instantly) {
    // Without an argument, the item selected in the shop is used; an item that is passed in takes
    // precedence over the selection.
    if (!item && CurrentSelectedItem) {
        item = CurrentSelectedItem->GameItem;
    }
    Items::StuffManager::Instance()->EquipItem(item, instantly);
    UpdateInfo();
}

void GiveItemOrRefill(Items::GameItem& item) {
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::Item, item.ShopVariables.Name);
    // The cast gives null for anything but a weapon. A weapon already bought yields ammunition of
    // its type, while a new weapon or another kind of item goes through `Give`.
    const auto* weapon = dynamic_cast<const Items::GameItemWeapon*>(&item);
    if (weapon && ShopManager::BoughtAlredy(item)) {
        Weapons::AmmoManager::Instance()->AddAmmo(weapon->Weapon->AmmoType);
    } else {
        ShopManager::Instance()->Give(item);
    }
}

}  // namespace Game::Shop
