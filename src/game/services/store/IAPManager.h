#pragma once

#include <functional>

#include "engine/phone/Store.h"
#include "game/core/managers/Singleton.h"
#include "game/services/store/IAPController.h"

namespace Game {

/// Talks to the store: starts purchases, grants each confirmed transaction once, and reports each step to analytics.
class IAPManager final : public SingletonDontDestroy<IAPManager>, public Engine::Phone::StoreListener {
public:
    static void Describe(Engine::TypeBuilder<IAPManager>& type);

    std::string noAds = "2.99$";  ///< the price of ad removal; the store's own text once it has answered

    bool IsInitialized() const { return isInitialized; }

    /// `grant` runs when the store confirms this product. Only one purchase is pending: a new one replaces it.
    void BuyProduct(const std::string& productId, std::function<void()> grant);
    void BuyProductID(const std::string& productId);

    /// Each transaction that has been granted is marked under this prefix and its identifier.
    static constexpr const char* GrantedTransactionPrefix = "GrantedPurchase_";

    /// Asks the store to deliver again the durable products that the player owns: ad removal on a new installation.
    void RestoreIAP();
    // The store validates purchases itself.
    bool RestoreIAP_RemoveAds() const { return false; }
    void InappPurchase(double, const std::string&, const std::string&) {}
    void ValidateAndSendInAppPurchase(const Engine::Phone::Product&) {}

    void OnInitialized() override;
    void OnInitializeFailed(Engine::Phone::InitializationFailureReason reason) override;
    /// Pending, until the scene's grants are installed, for a purchase that this run did not start.
    Engine::Phone::PurchaseProcessingResult ProcessPurchase(const Engine::Phone::Product& product) override;

    /// Grants the purchases that waited for the grants, and completes them; `IAPSuldoManager` calls it.
    void GrantWaitingPurchases();
    void OnPurchaseFailed(const Engine::Phone::Product& product, Engine::Phone::PurchaseFailureReason reason) override;

protected:
    void OnStart() override;

private:
    void Handle(const Engine::Phone::Product& product);
    void Grant(const Engine::Phone::Product& product, const IAPItem* listed);
    static const IAPItem* ListedItem(const std::string& productId);
    static bool WasGranted(const std::string& transactionId);
    static void RecordGranted(const std::string& transactionId);
    static std::string GrantedKey(const std::string& transactionId);

    bool isInitialized = false;
    std::string pendingProductId;
    std::function<void()> actBuy;
    Engine::List<Engine::Phone::Product> waitingPurchases;
};

/// Bind a button to `Click`.
class RestoreInAppButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RestoreInAppButton>& type);

    void Click() { IAPManager::Instance()->RestoreIAP(); }
};

}  // namespace Game
