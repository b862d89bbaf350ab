/*
 * Chooses the day's discounted items and answers what discount an item has. On the first start of
 * a calendar day it draws items and percentages at random and stores them with that day's
 * midnight; later starts on the same day read them back, so restarting does not change the offers.
 * The shop's price calculation asks the static `GetSale`, which looks an item up in the current
 * map.
 */
#include "game/shop/SalesManager.h"

#include "engine/base/WallClock.h"
#include "engine/scene/Essentials.h"
#include "game/core/profile/BaseProfile.h"
#include "game/services/time/TimeManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/ItemsManager.h"

using namespace Engine;

namespace Game::Shop {

namespace {

// Leaves out divisions, hidden items, items with a price of 0, which have nothing to discount, and
// those already bought.
bool MayGoOnSale(Ref<Items::GameItem> item) {
    const Items::ShopVariables& offer = item->ShopVariables;
    return !offer.isDivision && !offer.HideInShop && offer.price != 0 && !ShopManager::BoughtAlredy(item);
}

}  // namespace

REGISTER_CLASS(SalesManager);

void SalesManager::Describe(TypeBuilder<SalesManager>& type) {
    type.Field("DebugLog", &SalesManager::DebugLog);
    type.Field("SalesText", &SalesManager::SalesText);
    type.Field("SalesCount", &SalesManager::SalesCount);
    type.Field("SalesValues", &SalesManager::SalesValues);
    type.State("currentSales", &SalesManager::currentSales);
    type.Method("EndSales", [](SalesManager& sales) { sales.currentSales.clear(); });
}

Ref<SalesManager> SalesManager::Instance() {
    if (!instance) {
        instance = FindInScene<SalesManager>();
    }
    return instance;
}

void SalesManager::Init() {
    if (std::exchange(inited, true)) {
        return;
    }
    instance = this;
    // Without a stored time this is 0, a date centuries ago, so the first launch counts as another
    // day and draws.
    lastSalesUpdateTime = BaseProfile::ResolveValue<std::int64_t>(lastSalesUpdateKey, 0);
    UpdateSales();
}

void SalesManager::UpdateSales() {
    if (TimeManager::AnotherDay(lastSalesUpdateTime)) {
        currentSales = DrawSales();
        lastSalesUpdateTime = WallClock::Today().ToFileTime();
        BaseProfile::StoreValue(currentSales, currentSalesKey);
        BaseProfile::StoreValue(lastSalesUpdateTime, lastSalesUpdateKey);
    } else {
        currentSales = BaseProfile::ResolveValue(currentSalesKey, Sales());
    }
    for (const auto& [id, percent] : currentSales) {
        if (const auto item = Items::ItemsManager::Instance()->GetItem(id); item && DebugLog) {
            Log::Info("{} sale for item {}", percent, item->ShopVariables.Name);
        }
    }
}

SalesManager::Sales SalesManager::DrawSales() const {
    // The catalogue's first entry is never drawn.
    List<int> candidates;
    bool isFirst = true;
    for (const auto& [id, item] : Items::ItemsManager::Instance()->Items) {
        // The exchange yields true once, on the first pass, which skips that entry before it is
        // tested.
        if (!std::exchange(isFirst, false) && MayGoOnSale(item)) {
            candidates.push_back(id);
        }
    }
    Sales sales;
    // Stops early when the candidates run out: with one candidate and a `SalesCount` of 2, one
    // item goes on sale. Removing the picked ID keeps it from being drawn twice, while two items
    // may get the same percentage.
    while (sales.Count() < SalesCount && !candidates.empty()) {
        const int id = Random::Shared().Pick(candidates);
        candidates.Remove(id);
        sales[id] = Random::Shared().Pick(SalesValues);
    }
    return sales;
}

float SalesManager::GetSale(int id) {
    // Reads the stored reference without searching the scene; while it is unset, items count as
    // undiscounted.
    const int* percent = instance ? instance->currentSales.Find(id) : nullptr;
    return percent ? static_cast<float>(*percent) : 0.0f;
}

int SalesManager::GetSale(int id, std::string& text) const {
    static const List<int> DiscountsWithBadge{10, 20, 30};
    const int percent = Math::TruncateToInt(GetSale(id));
    const int badge = DiscountsWithBadge.IndexOf(percent);
    // The position in the list of discounts is also the position in `SalesText`: 20 is at index 1
    // and takes the second text. A discount of 25 is not found, so the text is empty, but 25 is
    // still returned.
    text = badge >= 0 ? SalesText.at(static_cast<std::size_t>(badge)) : "";
    return percent;
}

}  // namespace Game::Shop
