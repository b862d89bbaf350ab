#include "game/services/store/IAPManager.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/saved/DataManager.h"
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
    type.Method("RestoreIAP", &IAPManager::RestoreIAP);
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

Phone::PurchaseProcessingResult IAPManager::ProcessPurchase(const Phone::Product& product) {
    const bool isStarted = actBuy && product.Id == pendingProductId;
    if (!isStarted && !IAPController::AreGrantsInstalled()) {
        waitingPurchases.push_back(product);
        return Phone::PurchaseProcessingResult::Pending;
    }
    Handle(product);
    return Phone::PurchaseProcessingResult::Complete;
}

void IAPManager::GrantWaitingPurchases() {
    for (const Phone::Product& product : std::exchange(waitingPurchases, {})) {
        Handle(product);
        Phone::Store().ConfirmPendingPurchase(product);
    }
}

void IAPManager::Handle(const Phone::Product& product) {
    const IAPItem* listed = ListedItem(product.Id);
    const bool isNew = !WasGranted(product.TransactionId);
    // The grant, the record of its transaction and its revenue are one write. A transaction that the store delivers
    // again, because it was killed before it heard that this one was done, grants nothing more; a durable product is
    // granted whenever it comes, as a restore brings it, and a restore is no new revenue. The success is reported
    // between the grant and the revenue, in the order that analytics reads them.
    Preferences::Group([&] {
        if (isNew || (listed && listed->IapItemType == IAPItem::IAPItemType::Durable)) {
            Grant(product, listed);
        }
        AnalyticsServiceManager::Instance()->LogEvent_EventPurchaseSuccess(DetailsOf(product));
        AnalyticsServiceManager::Instance()->SetUserProperties();
        if (isNew) {
            RecordGranted(product.TransactionId);
            if (listed && !product.IsRestored) {
                LifetimeRevenue::SetAndLog_LTVRevenue_All(listed->price);
            }
        }
        DataManager::Instance()->StoreRecord();
    });
}

void IAPManager::Grant(const Phone::Product& product, const IAPItem* listed) {
    // The action of the purchase that was started, or else what the product grants: the store may confirm a purchase
    // that this run did not start, when the last one was killed while the store worked.
    if (actBuy && product.Id == pendingProductId) {
        std::exchange(actBuy, {})();
    } else if (listed) {
        listed->Callback(product.TransactionId, true);
    }
}

const IAPItem* IAPManager::ListedItem(const std::string& productId) {
    for (const auto& [key, item] : IAPController::Items()) {
        if (Text::Trim(item.Id) == productId) {
            return &item;
        }
    }
    return nullptr;
}

bool IAPManager::WasGranted(const std::string& transactionId) {
    // A store that names no transaction cannot deliver one twice.
    return !transactionId.empty() && BaseProfile::HasKey(GrantedKey(transactionId));
}

void IAPManager::RecordGranted(const std::string& transactionId) {
    if (!transactionId.empty()) {
        BaseProfile::StoreValue(true, GrantedKey(transactionId));
    }
}

std::string IAPManager::GrantedKey(const std::string& transactionId) {
    return GrantedTransactionPrefix + transactionId;
}

void IAPManager::RestoreIAP() {
    Phone::Store().RestorePurchases();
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
