#include <set>

#include "engine/scene/Assets.h"
#include "game/character/progress/UpgradeList.h"
#include "game/combat/weapons/Weapon.h"
#include "game/shop/items/GameItemAmmo.h"
#include "game/shop/items/GameItemBonus.h"
#include "game/shop/items/GameItemSkin.h"
#include "game/shop/items/GameItemWeapon.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Game;
using namespace Game::Items;

namespace {

class ShippedCatalogue : public GameTest {
protected:
    template <class Kind>
    static List<Ref<Kind>> All() {
        return Template::Load("templates/shop/Catalogue").FindAllInChildren<Kind>(Inactive::Include);
    }
};

TEST_F(ShippedCatalogue, EveryItemCanBeToldApartShownAndUsed) {
    std::set<int> ids{0};
    for (const Ref<GameItem>& item : All<GameItem>()) {
        SCOPED_TRACE(item->GetObject().Path());
        const ShopVariables& offer = item->ShopVariables;
        EXPECT_TRUE(ids.insert(item->ID).second);
        EXPECT_TRUE(offer.ItemIcon && !offer.Name.empty());
        if (offer.isDivision) {
            continue;
        }
        EXPECT_FALSE(offer.Description.empty());

        // The equip button shows only once an item cannot be bought again; all others must act when they are bought.
        const bool isGranted = item.Is<GameItemBonus>() || item.Is<GameItemPack>() || item.Is<GameItemAmmo>();
        EXPECT_EQ(offer.InstantEquip, isGranted);
        EXPECT_TRUE(isGranted || offer.MaxAmount == 1);

        // Anything else would be put on sale where nobody sees it.
        const Ref<GameItem> division = item->GetTransform().Parent()->Find<GameItem>();
        EXPECT_EQ(offer.HideInShop, !division);
    }
}

TEST_F(ShippedCatalogue, EveryGunHasOneAmmunitionThatTheReserveCanStore) {
    OrderedMap<Weapons::AmmoTypes, int> idsByType;
    for (const Ref<GameItemAmmo>& ammunition : All<GameItemAmmo>()) {
        EXPECT_FALSE(ammunition->ShopVariables.gemPrice || idsByType.Contains(ammunition->AmmoType));
        idsByType[ammunition->AmmoType] = ammunition->ID;
    }
    bool hasGift = false;
    for (const Ref<GameItemWeapon>& item : All<GameItemWeapon>()) {
        SCOPED_TRACE(item->GetObject().Path());
        const Weapons::Weapon& weapon = *item->Weapon;
        EXPECT_TRUE(weapon.AmmoType == Weapons::AmmoTypes::None || idsByType.Contains(weapon.AmmoType));
        EXPECT_TRUE(weapon.AttackDelay > 0.0f && item->PreviewVariables.PreviewModel);
        hasGift = hasGift || (item->ID == 7016080 && idsByType.At(weapon.AmmoType) == 7032086);
    }
    EXPECT_TRUE(hasGift);
}

TEST_F(ShippedCatalogue, EverySkinRaisesAStatThatTheHeroHas) {
    auto& table = Assets::Load<Character::UpgradeList>("data/progress/Upgrades");
    for (const Ref<GameItemSkin>& skin : All<GameItemSkin>()) {
        SCOPED_TRACE(skin->GetObject().Path());
        EXPECT_FALSE(skin->OccupiedSlots.empty() || skin->StatAttributes.empty());
        for (const Character::StatAttribute& bonus : skin->StatAttributes) {
            EXPECT_TRUE(table.GetStatMas(bonus.StatType()));
        }
    }
}

}  // namespace
