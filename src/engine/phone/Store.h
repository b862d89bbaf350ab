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
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailureReason { UserCancelled, ExistingPurchasePending, ProductUnavailable, PaymentDeclined };

class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;

    /// The purchase counts as complete when this returns.
    virtual void ProcessPurchase(const Product& product) = 0;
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
};

Purchasing& Store();

}  // namespace Engine::Phone
