/*
 * Tests the rules of the shop on a small catalogue built in the fixture: what can be bought, how
 * purchases are stored, how sales are drawn, and how a loadout is loaded and worn. Bought amounts,
 * the wallet, the loadout and the sales are reached through static functions backed by the stored
 * profile. A test therefore writes the profile directly where it needs damaged or older data, and
 * then calls the same functions as the game. Making a manager anew plays the part of a game start,
 * and the wall clock is moved by hand.
 */
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Assets.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/shop/SalesManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/exchange/ExchangeCurrency.h"
#include "game/shop/items/GameItemAbility.h"
#include "game/shop/items/GameItemSkin.h"
#include "game/shop/items/ItemsManager.h"
#include "game/shop/loadout/PlayerAbilityManager.h"
#include "game/shop/loadout/PlayerStoreProfile.h"
#include "game/shop/loadout/StuffHelper.h"
#include "game/shop/loadout/StuffManager.h"
#include "game/shop/powerups/GameItemPowerUp.h"
#include "tests/support/GameTest.h"

using namespace Engine;
using namespace Game;
using namespace Game::Items;
using namespace Game::Shop;

namespace {

class ShopRulesTest : public GameTest {
protected:
    // The catalogue is a member with its own initializer, so it has been spawned before this body
    // runs. The bought amounts are static and are emptied here, so that no test sees the purchases
    // of another.
    ShopRulesTest() {
        Make<Character::PlayerInfoManager>();
        ShopManager::ClearBI(false);
        catalogue->Init();
    }

    /// The discounts that a newly started game finds, by item.
    std::map<int, int> SalesAfterAStart() {
        // A new manager has nothing in memory, so whatever stays the same between two calls comes
        // from the store.
        Make<SalesManager>().Init();
        std::map<int, int> sales;
        for (const auto& [id, item] : catalogue->Items) {
            if (SalesManager::GetSale(id) > 0.0f) {
                sales[id] = static_cast<int>(SalesManager::GetSale(id));
            }
        }
        return sales;
    }

    // Each entry is there for one rule. Twin repeats the id of Stack, and the later tests rely on
    // the first of the two being kept.
    const Ref<ItemsManager> catalogue = Spawn(R"({"components": {"ItemsManager": {}}, "children": {
        "First": {"components": {"GameItem": {"ID": 1, "ShopVariables": {"price": 10}}}},
        "Stack": {"components": {"GameItem": {"ID": 2, "ShopVariables": {"price": 35, "MaxAmount": 4, "PerStackAmount": 2}}}},
        "Twin": {"components": {"GameItem": {"ID": 2}}},
        "Gated": {"components": {"GameItem": {"ID": 3, "ShopVariables": {"price": 99, "playerLvl": 2}}}},
        "Hidden": {"components": {"GameItem": {"ID": 4, "ShopVariables": {"price": 5, "HideInShop": true}}}},
        "Cash": {"components": {"GameItemBonus": {"ID": 5, "BonusType": "Money", "BonusValue": 1000000}}},
        "Power": {"components": {"GameItemAbility": {"ID": 6, "IsActive": true}}},
        "Boost": {"components": {"GameItemPowerUp": {"ID": 7, "Duration": 5}}}
    }})")
                                            .Find<ItemsManager>();
};

TEST_F(ShopRulesTest, WhatCanBeBoughtFollowsLevelStackAndRoomInTheWallet) {
    using Wallet = Character::PlayerInfoManager;
    const auto isAvailable = [&](int id) { return ShopManager::ItemAvailableForBuy(catalogue->GetItem(id)); };
    // Of two items with one id the first in the catalogue wins; the twin is left out.
    EXPECT_EQ(catalogue->GetItem(2)->GetObject().Name(), "Stack");

    EXPECT_FALSE(isAvailable(3));
    Wallet::SetLevel(2);
    EXPECT_TRUE(isAvailable(3));
    ShopManager::SetBIValue(3, 1);
    EXPECT_FALSE(isAvailable(3));

    // The stored number counts stacks, not pieces: one stack is 1 * 2 = 2 of at most 4, so another
    // fits, and two stacks make 2 * 2 = 4, which is full.
    ShopManager::SetBIValue(2, 1);
    EXPECT_TRUE(isAvailable(2));
    ShopManager::SetBIValue(2, 2);
    EXPECT_FALSE(isAvailable(2));

    // The item brings 1,000,000, which just fits below the limit here. With one coin more the
    // purchase would overflow the wallet and is refused.
    Wallet::SetMoney(Wallet::MoneyMaxValue - 1'000'000);
    EXPECT_TRUE(isAvailable(5));
    Wallet::AddMoney(1);
    EXPECT_FALSE(isAvailable(5));
}

TEST_F(ShopRulesTest, AChangeBeforeTheShopStartsKeepsEarlierPurchasesEvenFromDamagedArrays) {
    BaseProfile::StoreArray(List<int>{1, 1, 2, 3}, "BoughtItemsKeys");
    BaseProfile::StoreArray(List<int>{7, 8, 9}, "BoughtItemsValues");
    // The stored arrays are read before the new amount goes in. The first entry for item 1 counts,
    // so it keeps 7 and the 8 is dropped; item 2 has 9, and item 3 has no value to go with it and
    // is left out.
    ShopManager::SetBIValue(4, 30);
    EXPECT_EQ(BaseProfile::ResolveArray<int>("BoughtItemsKeys"), (List<int>{1, 2, 4}));
    EXPECT_EQ(BaseProfile::ResolveArray<int>("BoughtItemsValues"), (List<int>{7, 9, 30}));

    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    // With the profile cleared, the amounts read earlier must be gone as well; otherwise this
    // write would bring items 1, 2 and 4 back.
    ShopManager::SetBIValue(3, 1);
    EXPECT_EQ(BaseProfile::ResolveArray<int>("BoughtItemsKeys"), List<int>{3});
}

TEST_F(ShopRulesTest, AnAmountSetAgainIsStoredInItsPlaceOnlyWhereTheStoreListsItThere) {
    const auto storedAmounts = [] { return BaseProfile::ResolveArray<int>("BoughtItemsValues"); };
    ShopManager::SetBIValue(1, 5);
    ShopManager::SetBIValue(2, 6);
    // The second amount for item 1 replaces the 5 where it stood, so the order of the keys stays
    // that of the first purchases.
    ShopManager::SetBIValue(1, 7);
    EXPECT_EQ(BaseProfile::ResolveArray<int>("BoughtItemsKeys"), (List<int>{1, 2}));
    EXPECT_EQ(storedAmounts(), (List<int>{7, 6}));

    // The first of two entries for one item is the one that is read, so the table is written whole before an amount
    // is written alone: in its place the store holds the other item.
    BaseProfile::StoreArray(List<int>{1, 1, 2}, "BoughtItemsKeys");
    BaseProfile::StoreArray(List<int>{5, 6, 7}, "BoughtItemsValues");
    ShopManager::LoadBI();
    // Loaded, the table is 1 with 5 and 2 with 7. Item 2 is second there, but second in the store
    // is still the repeated 1, so the 9 makes the whole table be written. After that the places
    // agree, and the 10 can be written alone.
    ShopManager::SetBIValue(2, 9);
    ShopManager::SetBIValue(2, 10);
    ShopManager::LoadBI();
    EXPECT_EQ(ShopManager::GetBIValue(1), 5);
    EXPECT_EQ(ShopManager::GetBIValue(2), 10);
    EXPECT_EQ(storedAmounts(), (List<int>{5, 10}));
}

TEST_F(ShopRulesTest, SalesLastADayAndPassOverWhatIsOwnedHiddenOrFree) {
    const auto today = SalesAfterAStart();
    ASSERT_THAT(today, testing::ElementsAre(testing::Key(2), testing::Key(3)));
    // The price of 35 under the three possible discounts, rounded down: 31.5 becomes 31, 28 stays,
    // and 24.5 becomes 24.
    const OrderedMap<int, int> salePrices{{10, 31}, {20, 28}, {30, 24}};
    EXPECT_EQ(ShopManager::SalePrice(*catalogue->GetItem(2)), salePrices.At(today.at(2)));

    // Buying item 3 does not end its running sale, since the next start finds the stored sales.
    // Only when they are drawn again, 13 hours later, is the owned item passed over.
    ShopManager::SetBIValue(3, 1);
    EXPECT_EQ(SalesAfterAStart(), today);
    WallClock::Advance(TimeSpan::FromHours(13));
    EXPECT_THAT(SalesAfterAStart(), testing::ElementsAre(testing::Key(2)));
}

TEST_F(ShopRulesTest, ADamagedLoadoutIsFilledInAndItsBadEntriesAreLeftOut) {
    using Abilities = Character::PlayerAbilityManager;
    Loadout damaged;
    damaged.Skin = {{"BodyID", 12}};
    damaged.ActiveSuperpowers = {1, 6};
    damaged.PasiveSuperpowers = {};
    BaseProfile::StoreValue(damaged, "Loadout");
    // Stands for an ability left from an earlier game. The saved list has only two entries, so
    // loading must also empty this third slot.
    Abilities::ActiveAbilities[2] = catalogue->GetItem(6).As<GameItemAbility>();

    PlayerStoreProfile::LoadLoadout();
    Abilities::LoadAbilities();
    // Saving writes the abilities back into the current loadout, which makes visible what loading
    // accepted: item 1 is no ability and becomes 0, item 6 stays, and the third place is filled
    // with 0.
    Abilities::SaveAbilities();
    // A reference, so the checks at the end see the loadout that the second load puts in its
    // place.
    const Loadout& loaded = PlayerStoreProfile::CurrentLoadout;
    EXPECT_EQ(loaded.Skin.Count(), 23);
    EXPECT_EQ(loaded.GetEquipedSkinIDs(), List<int>{12});
    EXPECT_EQ(loaded.ActiveSuperpowers, (List<int>{0, 6, 0}));
    EXPECT_EQ(loaded.PasiveSuperpowers.Count(), 5);

    EXPECT_EQ(Loadout::WeaponSlotFromKey("WeaponSlot12"), 12);
    // A key must be the prefix followed by a number that is not negative and fits an int; a
    // missing number, a sign, a letter, too many digits or another prefix give no slot.
    for (const char* key : {"WeaponSlot", "WeaponSlot-1", "WeaponSlotX", "WeaponSlot99999999999", "MainWeaponID"}) {
        EXPECT_FALSE(Loadout::WeaponSlotFromKey(key)) << key;
    }

    // A stored value of quite another shape must lead to a loadout without skins, not to a failed
    // load.
    BaseProfile::StoreValue(5, "Loadout");
    PlayerStoreProfile::LoadLoadout();
    EXPECT_THAT(loaded.GetEquipedSkinIDs(), testing::IsEmpty());
}

TEST_F(ShopRulesTest, AccessoriesAreDressedHatMaskGlassesSoThatOfTwoOnOnePlaceTheGlassesShow) {
    for (const auto& [id, slot] : {std::pair{20, "Glass"}, std::pair{21, "Mask"}}) {
        SceneObject& item = Spawn(fmt::format(R"({{"name": "{}", "components": {{"GameItemAccessory": {{
            "ID": {}, "OccupiedSlots": ["{}"]}}}}}})",
                                              slot, id, slot));
        // The model is named after its slot, so the names under the face tell which accessory is
        // worn.
        item.Find<GameItemAccessory>()->ModelPrefab = TemplateNamed(slot);
        // Put into the table directly, because the catalogue was set up before these items
        // existed.
        catalogue->Items[id] = item.Find<GameItem>();
    }
    Transform& face = Spawn("{}").GetTransform();
    StuffHelper& helper = *Spawn(R"({"components": {"StuffHelper": {}}})").Find<StuffHelper>();
    // Both slots share one place, so whichever is dressed later replaces the other.
    helper.GlassPlaceholder = helper.MaskPlaceholder = face;
    const auto worn = [&] {
        List<std::string> names;
        for (const Ref<Transform>& model : face.Children()) {
            names.push_back(model->GetObject().Name());
        }
        return names;
    };

    Loadout loadout;
    loadout.Skin["GlassID"] = 20;
    const StuffManager& stuff = Make<StuffManager>();
    stuff.UpdateAllAccesories(helper, &loadout);
    EXPECT_THAT(worn(), testing::ElementsAre("Glass(Clone)"));
    loadout.Skin["MaskID"] = 21;
    stuff.UpdateAllAccesories(helper, &loadout);
    // The mask was added last, yet it does not show: the order of dressing is fixed and does not
    // follow the order in which things were put on.
    EXPECT_THAT(worn(), testing::ElementsAre("Glass(Clone)"));
}

TEST_F(ShopRulesTest, ClothesGiveEveryMaterialToTheirSlotsAndTheDefaultsTakeThemBackWhenTheyComeOff) {
    const auto material = [] { return Ref<Material>(Material::Create("Lit")); };
    const List<Ref<Material>> jacketMaterials{material(), material()};
    const List<Ref<Material>> ownMaterials{material()};
    const auto clothes = [&](int id, const List<Ref<Material>>& materials) {
        const Ref<GameItemClothes> item = Spawn(fmt::format(R"({{"components": {{"GameItemClothes": {{
            "ID": {}, "OccupiedSlots": ["Body", "Arms"]}}}}}})",
                                                            id))
                                              .Find<GameItemClothes>();
        item->SkinMaterials = materials;
        catalogue->Items[id] = item;
        return item;
    };
    clothes(30, jacketMaterials);
    StuffHelper& helper = *Spawn(R"({"components": {"StuffHelper": {}}, "children": {
        "Body": {"components": {"SkinnedMeshRenderer": {}}}, "Arms": {"components": {"SkinnedMeshRenderer": {}}}
    }})")
                               .Find<StuffHelper>();
    helper.SlotRenderers.BodyRenderer =
        helper.GetTransform().FindChild("Body")->GetObject().Find<SkinnedMeshRenderer>();
    helper.SlotRenderers.ArmsRenderer =
        helper.GetTransform().FindChild("Arms")->GetObject().Find<SkinnedMeshRenderer>();
    const Ref<GameItemClothes> own = clothes(31, ownMaterials);
    // The helper function gives both slots to each item. The default is narrowed to the body,
    // because one that needs two slots would stay off while either is taken.
    own->OccupiedSlots = {SkinSlot::Body};
    helper.DefaultClotheses = {own};
    const StuffManager& stuff = Make<StuffManager>();

    Loadout loadout;
    // A piece that covers two slots is entered under both keys.
    loadout.Skin["BodyID"] = loadout.Skin["ArmsID"] = 30;
    stuff.UpdateClothes(helper, &loadout);
    EXPECT_EQ(helper.SlotRenderers.BodyRenderer->Materials(), jacketMaterials);
    EXPECT_EQ(helper.SlotRenderers.ArmsRenderer->Materials(), jacketMaterials);

    // An id of 0 means that nothing is worn in the slot, which is when the default for the body
    // comes back.
    loadout.Skin["BodyID"] = loadout.Skin["ArmsID"] = 0;
    stuff.UpdateClothes(helper, &loadout);
    EXPECT_EQ(helper.SlotRenderers.BodyRenderer->Materials(), ownMaterials);
    EXPECT_TRUE(helper.SlotRenderers.BodyRenderer->IsEnabled());
}

TEST_F(ShopRulesTest, APowerUpRunsDownInStepsAndRefillsAfterItsCoolDown) {
    const auto boost = catalogue->GetItem(7).As<GameItemPowerUp>();
    ShopManager::SetBIValue(7, 1);
    boost->OnBuy();
    // The cool-down runs from the purchase, but the time it granted can be used at once.
    boost->UpdateItem();
    // The limit stays below the full cool-down, so that the little time since the purchase does
    // not matter.
    EXPECT_GT(boost->RemainingCooldawn, 590);
    EXPECT_TRUE(boost->CanBeEquiped());
    boost->Activate();
    world.RunFor(5.5f);
    // The remaining time falls in steps and not continuously: after 5.5 seconds it still reads 2,
    // and a second later the boost has ended.
    EXPECT_EQ(boost->RemainingDuration, 2);
    world.RunFor(1.0f);
    EXPECT_FALSE(boost->isActive);

    WallClock::Advance(TimeSpan::FromSeconds(599));
    // The item takes notice of the clock only when it is updated, so an update follows each
    // advance. After 599 seconds it is still cooling down; two more refill it to its full duration
    // of 5.
    boost->UpdateItem();
    EXPECT_FALSE(boost->CanBeEquiped());
    WallClock::Advance(TimeSpan::FromSeconds(2));
    boost->UpdateItem();
    EXPECT_EQ(boost->RemainingDuration, 5);
}

TEST_F(ShopRulesTest, AnExchangeUsesWholeStepsAndPresetsEnoughStepsForWhatIsMissing) {
    auto& rate = Assets::Create<Exchange::ExchangeConfig>();
    // A step costs 2 gems, so that an odd offer leaves a remainder: of 5 gems two steps use 4 and
    // bring 2 * 80 = 160, while 1 gem is no whole step and brings nothing.
    rate.currencyCount = 2;
    rate.rate = 80;
    auto& exchange = Assets::Create<Exchange::ExchangeCurrency>();
    exchange.m_Config = rate;

    // Gems offered → gems used, money received.
    for (const auto& [offered, used, money] : {std::tuple{5, 4, 160}, {1, 0, 0}, {-3, 0, 0}}) {
        exchange.SetCurrency(offered);
        EXPECT_EQ(exchange.GetCurrency(), used) << offered;
        EXPECT_EQ(exchange.GetExchangeCurrency(), money) << offered;
    }
    // Each step brings 80, whatever it costs in gems, so 100 missing needs two of them.
    for (const auto& [missing, steps] : {std::pair{100, 2}, {160, 2}, {161, 3}, {80, 1}, {0, 0}, {-5, 0}}) {
        EXPECT_EQ(exchange.GetCurrencyForSpecificOutCurrencyNumber(missing), steps) << missing;
    }
}
}  // namespace
