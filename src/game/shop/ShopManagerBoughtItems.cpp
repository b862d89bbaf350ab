// The part of ShopManager that knows what the player owns.

#include <algorithm>
#include <climits>

#include "engine/scene/Essentials.h"
#include "game/core/CoreLinks.h"
#include "game/core/profile/BaseProfile.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/ItemsManager.h"

using namespace Engine;

namespace Game::Shop {

namespace {

constexpr std::string_view BIKeysArrayName = "BoughtItemsKeys";
constexpr std::string_view BIValuesArrayName = "BoughtItemsValues";
constexpr std::string_view GemsPrefix = "Gems";

using AmountTable = ShopManager::AmountTable;

struct BoughtItems {
    AmountTable Coins;
    AmountTable Gems;
    /// How many entries of `Coins`, from the first, the store holds in the same places, so that the amount of one of
    /// them can be written alone. None until the table has been written whole.
    int storedCoins = 0;
};

/// None until its first use.
std::optional<BoughtItems> boughtItems;

std::string ArrayKey(std::string_view name, bool gems) {
    return fmt::format("{}{}", gems ? GemsPrefix : "", name);
}

AmountTable ReadAmounts(bool gems) {
    const auto stored =
        BaseProfile::SalvagePairs<int, int>(ArrayKey(BIKeysArrayName, gems), ArrayKey(BIValuesArrayName, gems));
    AmountTable table;
    for (const auto& [id, amount] : stored) {
        if (!table.Contains(id)) {
            table[id] = amount;
        }
    }
    return table;
}

AmountTable& OwnedAmounts(bool gems) {
    if (!boughtItems) {
        ShopManager::LoadBI();
    }
    return gems ? boughtItems->Gems : boughtItems->Coins;
}

int PlaceOf(const AmountTable& table, int id) {
    const auto entry = std::ranges::find(table, id, &AmountTable::Entry::first);
    return static_cast<int>(std::distance(table.begin(), entry));
}

void WriteAmounts(bool gems) {
    List<int> ids;
    List<int> amounts;
    for (const auto& [id, amount] : OwnedAmounts(gems)) {
        ids.push_back(id);
        amounts.push_back(amount);
    }
    BaseProfile::StoreArray(ids, ArrayKey(BIKeysArrayName, gems));
    BaseProfile::StoreArray(amounts, ArrayKey(BIValuesArrayName, gems));
}

const bool areBoughtItemsLinked = CoreLinks::Register(
    [](CoreLinks& links) { links.ResetProgress[ProgressOwner::Shop] = [] { ShopManager::ClearBI(false); }; });

}  // namespace

void ShopManager::LoadBI() {
    boughtItems = BoughtItems{ReadAmounts(false), ReadAmounts(true)};
}

const ShopManager::AmountTable& ShopManager::BoughtItemsCoins() {
    return OwnedAmounts(false);
}

const ShopManager::AmountTable& ShopManager::BoughtItemsGems() {
    return OwnedAmounts(true);
}

void ShopManager::SaveBI() {
    OwnedAmounts(false);  // read first, if it has not been
    boughtItems->storedCoins = 0;
    Preferences::Group([] {
        WriteAmounts(false);
        WriteAmounts(true);
    });
    boughtItems->storedCoins = boughtItems->Coins.Count();
}

void ShopManager::ClearBI(bool keepGemItems) {
    BaseProfile::ClearArray(ArrayKey(BIKeysArrayName, false));
    if (!keepGemItems) {
        BaseProfile::ClearArray(ArrayKey(BIKeysArrayName, true));
    }
    boughtItems.reset();
}

bool ShopManager::BoughtAlredy(Item item) {
    if (!item) {
        Log::Error("Game Item is Null");
        return false;
    }
    return OwnedAmounts(item->ShopVariables.gemPrice).Contains(item->ID);
}

bool ShopManager::BoughtAlredy(int id) {
    return BoughtAlredy(Items::ItemsManager::Instance()->GetItem(id));
}

int ShopManager::GetBIValue(int id, bool gems) {
    const int* amount = OwnedAmounts(gems).Find(id);
    return amount ? *amount : 0;
}

void ShopManager::SetBIValue(int id, int amount) {
    AmountTable& coins = OwnedAmounts(false);
    coins[id] = amount;
    // The hero's rounds are set at every shot, which must not cost a write of everything he owns.
    if (const int place = PlaceOf(coins, id); place < boughtItems->storedCoins) {
        BaseProfile::StoreArrayElement(amount, ArrayKey(BIValuesArrayName, false), place);
    } else {
        SaveBI();
    }
}

void ShopManager::DeleteFromBI(int id, bool gems) {
    OwnedAmounts(gems).Remove(id);
    SaveBI();
}

void ShopManager::AddStack(const Items::GameItem& item) {
    int& amount = OwnedAmounts(item.ShopVariables.gemPrice)[item.ID];
    const long long sum = static_cast<long long>(amount) + item.ShopVariables.PerStackAmount;
    amount = static_cast<int>(std::min<long long>(sum, INT_MAX));
}

}  // namespace Game::Shop
