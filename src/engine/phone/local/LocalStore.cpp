#include <nlohmann/json.hpp>

#include "engine/base/Enumeration.h"
#include "engine/phone/Journal.h"
#include "engine/phone/Store.h"
#include "engine/phone/local/Cover.h"
#include "engine/phone/local/Switchboard.h"
#include "engine/scene/content/Content.h"
#include "engine/storage/SaveFile.h"

#include <sstream>

namespace Engine::Phone {

namespace {

/// What the store keeps of the player's purchases, as a real one keeps it on its servers: how many transactions it has
/// confirmed, which the game has not yet completed, and the durable products bought. One "kind product transaction"
/// a line ("confirmed all N" for the count), in a file of its own beside the game's saves, so that clearing them keeps
/// it. Read anew for each use.
class Account {
public:
    struct Transaction {
        std::string ProductId;
        std::string Id;
    };

    static constexpr const char* Identifier = "store-account";

    Account() {
        std::istringstream lines(SaveFile::Load(Identifier).value_or(""));
        // A damaged line is skipped: the store forgets that one transaction, as it would lose a message.
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string kind;
            Transaction transaction;
            if (!(words >> kind >> transaction.ProductId >> transaction.Id)) {
                continue;
            }
            if (kind == "owned") {
                owned.push_back(transaction);
            } else if (kind == "unfinished") {
                unfinished.push_back(transaction);
            } else if (kind == "confirmed") {
                confirmed = std::max(confirmed, std::atoi(transaction.Id.c_str()));
            }
        }
    }

    const List<Transaction>& Unfinished() const { return unfinished; }
    const List<Transaction>& Owned() const { return owned; }

    /// Each confirmation is a new transaction, whatever became of the game's saves.
    std::string Confirm(const std::string& productId, bool isDurable) {
        const Transaction transaction{productId, fmt::format("local-{}", ++confirmed)};
        unfinished.push_back(transaction);
        if (isDurable) {
            owned.push_back(transaction);
        }
        Write();
        return transaction.Id;
    }

    void Complete(const std::string& transactionId) {
        unfinished.RemoveIf([&](const Transaction& each) { return each.Id == transactionId; });
        Write();
    }

private:
    void Write() const {
        std::string text = fmt::format("confirmed all {}\n", confirmed);
        for (const auto& [kind, transactions] : {std::pair{"unfinished", &unfinished}, std::pair{"owned", &owned}}) {
            for (const Transaction& transaction : *transactions) {
                text += fmt::format("{} {} {}\n", kind, transaction.ProductId, transaction.Id);
            }
        }
        SaveFile::Save(Identifier, text);
    }

    int confirmed = 0;
    List<Transaction> unfinished;
    List<Transaction> owned;
};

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

    void ConfirmPendingPurchase(const Product& product) override {
        Journal::Write("store", "completed", {{"product", product.Id}, {"transaction", product.TransactionId}});
        Account().Complete(product.TransactionId);
    }

    void RestorePurchases() override {
        const Account account;
        Journal::Write("store", "restore", {{"products", account.Owned().Count()}});
        for (const Account::Transaction& transaction : account.Owned()) {
            if (const Product* product = FindProduct(transaction.ProductId)) {
                Product restored = *product;
                restored.IsRestored = true;
                Deliver(restored, transaction.Id, false);
            }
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
        const Account account;
        for (const Account::Transaction& transaction : account.Unfinished()) {
            if (const Product* product = FindProduct(transaction.ProductId)) {
                Deliver(*product, transaction.Id, true);
            }
        }
        if (IsInMode("store", "redeliver") && !products.empty()) {
            Confirm(products.back());
        }
    }

    /// The product's name in the store's own listing, as the sheet shows it; the game never sees it.
    static std::string TitleOf(const Product& product) {
        const Json& listing = Content::Document("config/Phone").at("StoreListing");
        const auto title = listing.find(product.Id);
        return title != listing.end() ? title->get<std::string>() : product.Id;
    }

    void Ask(const Product& product) {
        cover.Raise("StoreSheet");
        cover.SetText("Product", TitleOf(product));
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

    void Confirm(const Product& product) {
        const std::string transactionId = Account().Confirm(product.Id, !product.IsConsumable);
        Journal::Write("store", "confirmed", {{"product", product.Id}, {"transaction", transactionId}});
        Deliver(product, transactionId, true);
    }

    /// After a frame, or after the seconds that the mode "slow" gives, as a store that waits for its server.
    void Deliver(Product product, const std::string& transactionId, bool isUnfinished) {
        product.TransactionId = transactionId;
        const Switchboard::Mode& mode = SystemOf<Switchboard>().Modes.At("store");
        const double seconds = mode.Name == "slow" ? mode.Number : 0.0;
        Later(
            *this,
            [this, product, isUnfinished] {
                if (listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete && isUnfinished) {
                    Account().Complete(product.TransactionId);
                }
            },
            seconds);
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
