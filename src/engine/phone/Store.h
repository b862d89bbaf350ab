#pragma once

#include <string>

#include "engine/base/List.h"
#include "engine/base/Ref.h"

namespace Engine::Phone {

struct Product {
    // The game says these.
    std::string Id;
    bool IsConsumable = true;
    double Price = 0.0;  ///< its list price; the store replaces it with the one in the player's currency

    // The store adds these.
    std::string StoreSpecificId;
    bool IsAvailable = false;
    std::string PriceText;
    std::string CurrencyCode;
    std::string TransactionId;  ///< of its last purchase
    bool IsRestored = false;    ///< delivered again by `RestorePurchases`, not bought now
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailureReason { UserCancelled, ExistingPurchasePending, ProductUnavailable, PaymentDeclined };

/// Pending: the game will grant it later, and then tells the store with `ConfirmPendingPurchase`.
enum class PurchaseProcessingResult { Complete, Pending };

class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;

    /// A purchase that was confirmed and not yet complete when the game was killed is delivered again after the next
    /// `Initialise`, with the same transaction.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;

protected:
    ~StoreListener() = default;
};

/// The phone's store. Its sheet covers the game and holds the world until the player has answered.
class Purchasing {
public:
    virtual ~Purchasing() = default;

    virtual void Initialise(List<Product> catalogue, Ref<StoreListener> listener) = 0;

    /// Null for a product that the store does not know.
    virtual const Product* FindProduct(const std::string& id) const = 0;
    virtual void StartPurchase(const std::string& id) = 0;

    /// Delivers again, through `ProcessPurchase`, each durable product that the player has bought, with the
    /// transaction that bought it.
    virtual void RestorePurchases() = 0;

    /// Completes a purchase that `ProcessPurchase` left pending.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

Purchasing& Store();

}  // namespace Engine::Phone
