#include "engine/base/Enumeration.h"
#include "engine/phone/Journal.h"
#include "engine/phone/Store.h"
#include "engine/phone/local/Cover.h"
#include "engine/phone/local/Switchboard.h"
#include "engine/storage/Preferences.h"

namespace Engine::Phone {

namespace {

/// A store that takes no money: its sheet only asks.
class LocalStore final : public System, public Purchasing {
public:
    LocalStore() : System("store") {}

    void Initialise(List<Product> catalogue, Ref<StoreListener> newListener) override {
        Journal::Write("store", "initialise", {{"products", catalogue.Count()}});
        listener = newListener;
        Later(*listener.GetAsObject(), [this, catalogue] { Stock(catalogue); });
    }

    const Product* FindProduct(const std::string& id) const override {
        const Product* product = products.FindIf([&](const Product& each) { return each.Id == id; });
        return IsInMode("store", "unavailable") ? nullptr : product;
    }

    void StartPurchase(const std::string& id) override {
        Journal::Write("store", "start purchase", {{"product", id}});
        const Product* product = FindProduct(id);
        if (!product) {
            Fail({id}, PurchaseFailureReason::ProductUnavailable);
        } else if (cover.IsUp()) {
            Fail(*product, PurchaseFailureReason::ExistingPurchasePending);
        } else if (IsInMode("store", "decline")) {
            Fail(*product, PurchaseFailureReason::PaymentDeclined);
        } else {
            Ask(*product);
        }
    }

private:
    void Stock(const List<Product>& catalogue) {
        if (IsInMode("store", "initialisation-fails")) {
            listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            return;
        }
        products = catalogue;
        for (Product& product : products) {
            product.StoreSpecificId = "local:" + product.Id;
            product.IsAvailable = true;
            product.PriceText = fmt::format("${:.2f}", product.Price);
            product.CurrencyCode = "USD";
        }
        listener->OnInitialized();
        if (IsInMode("store", "redeliver") && !products.empty()) {
            Confirm(products.back());
        }
    }

    void Ask(const Product& product) {
        cover.Raise("StoreSheet");
        cover.SetText("Price", product.PriceText);
        cover.OnClick("Buy", this, [this, product] {
            cover.Lower();
            Confirm(product);
        });
        cover.OnClick("Cancel", this, [this, product] {
            cover.Lower();
            Fail(product, PurchaseFailureReason::UserCancelled);
        });
    }

    void Confirm(Product product) {
        constexpr const char* CountKey = "phone.store.transactions";
        Preferences::SetInteger(CountKey, Preferences::GetInteger(CountKey) + 1);
        product.TransactionId = fmt::format("local-{}", Preferences::GetInteger(CountKey));
        Journal::Write("store", "confirmed", {{"product", product.Id}});
        Later(*this, [this, product] { listener->ProcessPurchase(product); });
    }

    void Fail(const Product& product, PurchaseFailureReason reason) {
        Journal::Write("store", "failed", {{"product", product.Id}, {"reason", EnumName(reason)}});
        Later(*this, [this, product, reason] { listener->OnPurchaseFailed(product, reason); });
    }

    Ref<StoreListener> listener;
    List<Product> products;
    Cover cover;
};

}  // namespace

Purchasing& Store() {
    return SystemOf<LocalStore>();
}

}  // namespace Engine::Phone
