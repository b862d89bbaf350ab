#pragma once

#include <functional>

#include "engine/phone/Store.h"
#include "game/core/managers/Singleton.h"

namespace Game {

/// Talks to the store: starts purchases, grants them when they are confirmed, and reports each step to analytics.
class IAPManager final : public SingletonDontDestroy<IAPManager>, public Engine::Phone::StoreListener {
public:
    static void Describe(Engine::TypeBuilder<IAPManager>& type);

    std::string noAds = "2.99$";  ///< the price of ad removal; the store's own text once it has answered

    bool IsInitialized() const { return isInitialized; }

    /// `grant` runs when the store confirms this product. Only one purchase is pending: a new one replaces it.
    void BuyProduct(const std::string& productId, std::function<void()> grant);
    void BuyProductID(const std::string& productId);

    // The store keeps no purchases to restore, and validates them itself.
    void RestoreIAP() {}
    bool RestoreIAP_RemoveAds() const { return false; }
    void InappPurchase(double, const std::string&, const std::string&) {}
    void ValidateAndSendInAppPurchase(const Engine::Phone::Product&) {}

    void OnInitialized() override;
    void OnInitializeFailed(Engine::Phone::InitializationFailureReason reason) override;
    void ProcessPurchase(const Engine::Phone::Product& product) override;
    void OnPurchaseFailed(const Engine::Phone::Product& product, Engine::Phone::PurchaseFailureReason reason) override;

protected:
    void OnStart() override;

private:
    bool isInitialized = false;
    std::string pendingProductId;
    std::function<void()> actBuy;
};

/// Bind a button to `Click`.
class RestoreInAppButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RestoreInAppButton>& type);

    void Click() { IAPManager::Instance()->RestoreIAP(); }
};

}  // namespace Game
