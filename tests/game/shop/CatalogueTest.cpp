/*
 * Checks the shop data that ships with the game, not the code that sells it. The tests load the
 * catalogue template and walk its items without spawning them, and compare them with the hero
 * template, the weapons template, the exchange rate and the upgrade table. Each rule guards an
 * assumption of other code, such as unique ids, tabs that come first, or one ammunition item for
 * each kind. SCOPED_TRACE puts the path of the object into a failure, so the offending entry can
 * be found in the data.
 */
#include <set>

#include "engine/scene/Assets.h"
#include "game/character/progress/PlayerInfoType.h"
#include "game/character/progress/StatsList.h"
#include "game/character/progress/UpgradeList.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/weapons/Weapon.h"
#include "game/shop/exchange/ExchangeCurrency.h"
#include "game/shop/items/GameItemAmmo.h"
#include "game/shop/items/GameItemBonus.h"
#include "game/shop/items/GameItemProperty.h"
#include "game/shop/items/GameItemSkin.h"
#include "game/shop/items/GameItemWeapon.h"
#include "game/shop/loadout/StuffHelper.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Game;
using namespace Game::Items;

namespace {

class ShippedCatalogue : public GameTest {
protected:
    // Finds the items of one kind anywhere below the catalogue. Inactive objects are included,
    // since an item that is switched off in the template still has to keep the rules.
    template <class Kind>
    static List<Ref<Kind>> All() {
        return Template::Load("templates/shop/Catalogue").FindAllInChildren<Kind>(Inactive::Include);
    }

    /// The tab that lists an item: the division that its object stands under, none outside every tab.
    static Ref<GameItem> DivisionOf(const GameItem& item) {
        // The walk starts at the parent, so a tab is never its own division. Items on the way up
        // that are not divisions are passed over.
        for (Ref<Transform> above = item.GetTransform().Parent(); above; above = above->Parent()) {
            if (const Ref<GameItem> division = above->Find<GameItem>();
                division && division->ShopVariables.isDivision) {
                return division;
            }
        }
        return nullptr;
    }
};

TEST_F(ShippedCatalogue, EveryItemCanBeToldApartShownAndUsed) {
    // The set starts with 0, so an item whose id was left at 0 fails in the same way as one whose
    // id is taken.
    std::set<int> ids{0};
    for (const Ref<GameItem>& item : All<GameItem>()) {
        SCOPED_TRACE(item->GetObject().Path());
        const ShopVariables& offer = item->ShopVariables;
        EXPECT_TRUE(ids.insert(item->ID).second);
        EXPECT_TRUE(offer.ItemIcon && !offer.Name.empty());
        // A tab needs only an id, an icon and a name; the rules below are for things that are
        // sold.
        if (offer.isDivision) {
            continue;
        }
        EXPECT_FALSE(offer.Description.empty());

        // The equip button shows only once an item cannot be bought again; all others must act when they are bought.
        const bool isGranted = item.Is<GameItemBonus>() || item.Is<GameItemPack>() || item.Is<GameItemAmmo>();
        EXPECT_EQ(offer.InstantEquip, isGranted);
        // Whatever is not granted at once may be owned exactly once, which is what brings up its
        // equip button.
        EXPECT_TRUE(isGranted || offer.MaxAmount == 1);

        // Anything else would be put on sale where nobody sees it.
        EXPECT_TRUE(offer.HideInShop || DivisionOf(*item));
    }
}

TEST_F(ShippedCatalogue, TheTabsComeFirstAreFlatAndOfKindsThatTheScreenCanShow) {
    const List<ItemsTypes> tabKinds{ItemsTypes::Weapon,  ItemsTypes::PatronContainer, ItemsTypes::Clothes,
                                    ItemsTypes::Ability, ItemsTypes::Bonus,           ItemsTypes::Vehicle,
                                    ItemsTypes::Money};
    const List<Ref<GameItem>> items = All<GameItem>();
    // An assertion that stops the test, because front() must not be called on an empty list.
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(items.front()->ShopVariables.isDivision);
    for (const Ref<GameItem>& item : items) {
        if (item->ShopVariables.isDivision) {
            SCOPED_TRACE(item->GetObject().Path());
            EXPECT_TRUE(tabKinds.Contains(item->Type));
            // No tab stands under another tab, so the list of tabs has a single level.
            EXPECT_FALSE(DivisionOf(*item));
        }
    }
}

TEST_F(ShippedCatalogue, TheWardrobeIsWideEnoughToChangeTheHero) {
    // These are lower bounds, so adding clothes or accessories to the catalogue does not break the
    // test.
    EXPECT_GE(All<GameItemClothes>().Count(), 16);
    int accessories = 0;
    for (const Ref<GameItemAccessory>& accessory : All<GameItemAccessory>()) {
        EXPECT_TRUE(accessory->ModelPrefab);
        EXPECT_EQ(DivisionOf(*accessory)->Type, ItemsTypes::Clothes);
        ++accessories;
    }
    EXPECT_GE(accessories, 6);

    // A default with two slots would stay off while either is taken.
    for (const Ref<GameItemClothes>& clothes :
         Template::Load("templates/hero/Hero").Find<StuffHelper>()->DefaultClotheses) {
        EXPECT_EQ(clothes->OccupiedSlots.Count(), 1) << clothes->GetObject().Name();
    }
}

TEST_F(ShippedCatalogue, EveryGunHasOneAmmunitionThatTheReserveCanStore) {
    // Filled while the ammunition is checked: it shows whether a kind is taken already, and later
    // answers which item feeds a gun.
    OrderedMap<Weapons::AmmoTypes, int> idsByType;
    for (const Ref<GameItemAmmo>& ammunition : All<GameItemAmmo>()) {
        SCOPED_TRACE(ammunition->GetObject().Path());
        const ShopVariables& offer = ammunition->ShopVariables;
        // Ammunition is not priced in gems, and no kind may be there yet. The entry is therefore
        // made only at the end of the loop body; made earlier, every item would collide with
        // itself.
        EXPECT_FALSE(offer.gemPrice || idsByType.Contains(ammunition->AmmoType));
        // These items are used at once when bought and carry a MaxAmount of 0, where weapons and
        // clothes have 1.
        EXPECT_TRUE(offer.InstantEquip && offer.MaxAmount == 0);
        // The gun's info panel looks its ammunition up by the kind of the tab.
        EXPECT_EQ(DivisionOf(*ammunition)->Type, ItemsTypes::PatronContainer);
        idsByType[ammunition->AmmoType] = ammunition->ID;
    }
    // A kind without a container of its own in the city would get a new one at each start, which forgets the count.
    std::set<std::string> containers;
    for (const Ref<Weapons::JointAmmoContainer>& container :
         Template::Load("templates/game/Weapons").FindAllInChildren<Weapons::JointAmmoContainer>()) {
        // Containers are matched to their kind by object name, so renaming one in the template
        // breaks the link.
        containers.insert(container->GetObject().Name());
    }
    for (const Weapons::AmmoTypes type : EnumValues<Weapons::AmmoTypes>()) {
        // Comparing the two truth values checks both directions: each real kind must be present,
        // and None must not be.
        EXPECT_EQ(idsByType.Contains(type), type != Weapons::AmmoTypes::None) << EnumName(type);
        EXPECT_EQ(containers.contains(std::string(EnumName(type))), type != Weapons::AmmoTypes::None) << EnumName(type);
    }
    bool hasGift = false;
    for (const Ref<GameItemWeapon>& item : All<GameItemWeapon>()) {
        SCOPED_TRACE(item->GetObject().Path());
        const Weapons::Weapon& weapon = *item->Weapon;
        // A weapon whose kind is None needs no ammunition; for any other there must be an item
        // that feeds it.
        EXPECT_TRUE(weapon.AmmoType == Weapons::AmmoTypes::None || idsByType.Contains(weapon.AmmoType));
        EXPECT_TRUE(weapon.AttackDelay > 0.0f && item->PreviewVariables.PreviewModel);
        // The catalogue must hold this one gun together with this one ammunition. The ammunition
        // is looked up only for the gun with that id.
        hasGift = hasGift || (item->ID == 7016080 && idsByType.At(weapon.AmmoType) == 7032086);
    }
    EXPECT_TRUE(hasGift);
}

TEST_F(ShippedCatalogue, WhatIsSoldOutsideTheTabsIsPricedAsItsOffersSay) {
    int vipLevel = 0;
    for (const Ref<GameItemBonus>& bonus : All<GameItemBonus>()) {
        SCOPED_TRACE(bonus->GetObject().Path());
        if (bonus->BonusType == BonusTypes::WeaponSlot) {
            // The offer to unlock a slot speaks of gems.
            EXPECT_TRUE(bonus->ShopVariables.gemPrice);
        } else if (bonus->BonusType == BonusTypes::VIP) {
            // The VIP screen reads its items by level.
            EXPECT_EQ(bonus->BonusValue, vipLevel++);
        }
    }
    EXPECT_EQ(vipLevel, 6);

    const auto& rate = Assets::Load<Exchange::ExchangeConfig>("data/shop/Exchange#Rate");
    EXPECT_EQ(rate.CurrencyMultiplier(), 1);
    EXPECT_EQ(rate.ExchangeRate(), 80);
}

TEST_F(ShippedCatalogue, APropertyIsNamedApartFromEveryOtherStoredValue) {
    // Property names share one space with these stored values and with the names of the two enums
    // below. A property of the same name would read and overwrite the other value.
    std::set<std::string> takenNames{"Loadout", "CurrentSales", "SalesUpdateTime", "MainVehicle", "Collections"};
    for (const auto type : EnumValues<Character::PlayerInfoType>()) {
        takenNames.insert(EnumName(type));
    }
    for (const auto stat : EnumValues<Character::StatsList>()) {
        takenNames.insert(EnumName(stat));
    }
    for (const Ref<GameItemProperty>& property : All<GameItemProperty>()) {
        // Each name joins the set as it is checked, so two properties of the same name are caught
        // as well.
        EXPECT_TRUE(takenNames.insert(property->ShopVariables.Name).second) << property->ShopVariables.Name;
    }
}

TEST_F(ShippedCatalogue, EverySkinRaisesAStatThatTheHeroHas) {
    auto& table = Assets::Load<Character::UpgradeList>("data/progress/Upgrades");
    for (const Ref<GameItemSkin>& skin : All<GameItemSkin>()) {
        SCOPED_TRACE(skin->GetObject().Path());
        // A skin without bonuses would pass the loop below unchecked, so empty lists are refused
        // first.
        EXPECT_FALSE(skin->OccupiedSlots.empty() || skin->StatAttributes.empty());
        for (const Character::StatAttribute& bonus : skin->StatAttributes) {
            EXPECT_TRUE(table.GetStatMas(bonus.StatType()));
        }
    }
}

}  // namespace
