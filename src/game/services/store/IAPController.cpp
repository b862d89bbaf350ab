/*
 * Holds the table of products and turns a purchase into its effect. Buy looks the item up and
 * gives the store manager an action that runs the product's Callback, which does nothing until a
 * grant is installed. OnCreate installs the one for ad removal, which turns the ads off, saves the
 * choice and takes down the banners.
 */
#include "game/services/store/IAPController.h"

#include "engine/phone/Device.h"
#include "engine/scene/Essentials.h"
#include "game/core/saved/DataManager.h"
#include "game/services/ads/AdsMediationManager.h"
#include "game/services/ads/AdsUnitKeys.h"
#include "game/services/legacy/AdsManager_Old.h"
#include "game/services/store/IAPManager.h"

using namespace Engine;

namespace Game {

namespace {

// The identifier is the application's own plus a suffix, so "gem1" under com.example.game becomes
// com.example.game.gem1.
IAPItem ListedProduct(const char* suffix, double price, IAPItem::IAPItemType kind = IAPItem::IAPItemType::Consumable) {
    return {.Id = fmt::format("{}.{}", Phone::Setting("Identifier"), suffix), .price = price, .IapItemType = kind};
}

}  // namespace

REGISTER_CLASS(IAPController);

void IAPController::Describe(TypeBuilder<IAPController>& type) {
    type.Method("Buy", &IAPController::Buy);
}

OrderedMap<IAPController::Item, IAPItem>& IAPController::Items() {
    // Built on the first call and shared from then on; callers change its callbacks and formatted
    // prices in place.
    static OrderedMap<Item, IAPItem> items{
        {Item::NoAds, ListedProduct("removeads", 2.99, IAPItem::IAPItemType::Durable)},
        {Item::Money100, ListedProduct("money100", 0.99)},
        {Item::Money200, ListedProduct("money200", 1.99)},
        {Item::Gems1, ListedProduct("gem1", 0.99)},
        {Item::Gems2, ListedProduct("gem2", 1.99)},
        {Item::Gems3, ListedProduct("gem3", 3.99)},
        {Item::Gems4, ListedProduct("gem4", 39.99)},
    };
    return items;
}

void IAPController::ForgetGrants() {
    for (auto& [item, product] : Items()) {
        // An empty function object would throw when called, and the callers do not check, so a
        // lambda that does nothing takes its place.
        product.Callback = [](const std::string&, bool) {};
    }
    // From here the store manager again holds back confirmed purchases that this run did not
    // start.
    areGrantsInstalled = false;
}

void IAPController::Buy(Item item) {
    if (const IAPItem* product = Items().Find(item)) {
        // The callback is read when the purchase is confirmed, not now, so a grant installed in
        // between is the one that runs. The pointer stays good because the table is static.
        IAPManager::Instance()->BuyProduct(product->Id, [product] { product->Callback("", true); });
    }
}

void IAPController::OnCreate() {
    Items().At(Item::NoAds).Callback = [](const std::string&, bool success) {
        if (success) {
            AdsProfiler::SetAdsEnabled(false);
            AdsManager_Old::UpdateBanner();
            RemoveAds();
        }
    };
}

void IAPController::RemoveAds() {
    DataManager::Instance()->GameInfoPrefs().SetRemoveAds();
    // It is paid for, so it must not wait for a pause or a quit to be written.
    DataManager::Instance()->OnSaveData();
    // The older ad layer may have no instance, and each layer has its own banner to take down.
    if (AdsManager_Old::Instance) {
        AdsManager_Old::Instance->RemoveBanner();
    }
    AdsMediationManager::Instance()->HideBanner(AdsUnitKeys::bannerID());
}

REGISTER_CLASS(BuyIAPButtonController);

void BuyIAPButtonController::Describe(TypeBuilder<BuyIAPButtonController>& type) {
    type.Field("Item", &BuyIAPButtonController::Item);
    type.Method("Click", &BuyIAPButtonController::Click);
}

}  // namespace Game
