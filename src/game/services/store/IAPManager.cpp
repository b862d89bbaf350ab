#include "game/services/store/IAPManager.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "game/services/analytics/AnalyticsServiceManager.h"
#include "game/services/analytics/LifetimeRevenue.h"
#include "game/services/store/IAPController.h"

using namespace Engine;

namespace Game {

namespace {

PurchaseDetails DetailsOf(const Phone::Product& product) {
    return {product.TransactionId, product.StoreSpecificId, product.Id, Text::FromNumber(product.Price),
            product.CurrencyCode};
}

}  // namespace

REGISTER_CLASS(IAPManager);

void IAPManager::Describe(TypeBuilder<IAPManager>& type) {
    type.State("noAds", &IAPManager::noAds);
    type.Property("IsInitialized", &IAPManager::IsInitialized);
}

void IAPManager::OnStart() {
    if (IsInitialized()) {
        return;
    }
    List<Phone::Product> catalogue;
    for (const auto& [key, item] : IAPController::Items()) {
        catalogue.push_back({item.Id, item.IapItemType == IAPItem::IAPItemType::Consumable, item.price});
    }
    Phone::Store().Initialise(std::move(catalogue), this);
}

void IAPManager::OnInitialized() {
    isInitialized = true;
    Log::Error("OnInitialized IAP");
    for (auto& [key, item] : IAPController::Items()) {
        const Phone::Product* product = Phone::Store().FindProduct(item.Id);
        item.FormattedPrice = product ? product->PriceText : "";
    }
    if (const std::string& price = IAPController::Items().At(IAPController::Item::NoAds).FormattedPrice;
        !price.empty()) {
        noAds = price;
    }
}

void IAPManager::OnInitializeFailed(Phone::InitializationFailureReason reason) {
    Log::Info("OnInitializeFailed InitializationFailureReason:{}", EnumName(reason));
}

void IAPManager::BuyProduct(const std::string& productId, std::function<void()> grant) {
    pendingProductId = productId;
    actBuy = std::move(grant);
    BuyProductID(productId);
}

void IAPManager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const Phone::Product* product = Phone::Store().FindProduct(productId);
    if (!product || !product->IsAvailable) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Log::Info("Purchasing product asychronously: '{0}'", productId);
    Phone::Store().StartPurchase(productId);
    AnalyticsServiceManager::Instance()->LogEvent_EventPurchaseClick(DetailsOf(*product));
    AnalyticsServiceManager::Instance()->SetUserProperties();
}

void IAPManager::ProcessPurchase(const Phone::Product& product) {
    if (actBuy && product.Id == pendingProductId) {
        std::exchange(actBuy, {})();
    }
    AnalyticsServiceManager::Instance()->LogEvent_EventPurchaseSuccess(DetailsOf(product));
    AnalyticsServiceManager::Instance()->SetUserProperties();
    for (const auto& [key, item] : IAPController::Items()) {
        if (Text::Trim(item.Id) == product.Id) {
            LifetimeRevenue::SetAndLog_LTVRevenue_All(item.price);
        }
    }
}

void IAPManager::OnPurchaseFailed(const Phone::Product& product, Phone::PurchaseFailureReason reason) {
    AnalyticsServiceManager::Instance()->LogEvent_EventPurchaseFail(DetailsOf(product), EnumName(reason),
                                                                    EnumName(reason));
    AnalyticsServiceManager::Instance()->SetUserProperties();
    actBuy = {};
}

REGISTER_CLASS(RestoreInAppButton);

void RestoreInAppButton::Describe(TypeBuilder<RestoreInAppButton>& type) {
    type.Method("Click", &RestoreInAppButton::Click);
}

}  // namespace Game
