#pragma once

#include <functional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Game {

struct IAPItem {
    enum class IAPItemType { Consumable, Durable };

    std::string Id;
    std::string FormattedPrice;  ///< the store's own text, once it has answered
    double price = 0.0;          ///< the list price in US dollars
    std::function<void(const std::string& receipt, bool success)> Callback = [](const std::string&, bool) {};
    IAPItemType IapItemType = IAPItemType::Consumable;
};

/// The products that the game sells. A component of it installs the grant of ad removal.
class IAPController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<IAPController>& type);

    enum class Item { NoAds, Money100, Money200, Gems1, Gems2, Gems3, Gems4 };
    using BuyCallback = decltype(IAPItem::Callback);

    static Engine::OrderedMap<Item, IAPItem>& Items();

    /// Starts a purchase; the item's `Callback` runs when the store confirms it.
    static void Buy(Item item);

    /// Ends interstitials and banners for good.
    static void RemoveAds();

    /// Whether the scene's components have installed what each product grants; once they have, the grants last for
    /// the process.
    static bool AreGrantsInstalled() { return areGrantsInstalled; }
    static void MarkGrantsInstalled() { areGrantsInstalled = true; }
    /// Back to the table of a process that has just started: no product grants anything until a scene installs it.
    static void ForgetGrants();

protected:
    void OnCreate() override;

private:
    static inline bool areGrantsInstalled = false;
};

namespace IAPKeys {

inline constexpr const char* productID_Gem1 = "com.vantor.streetbrawl.gem1";
inline constexpr const char* productID_Gem2 = "com.vantor.streetbrawl.gem2";
inline constexpr const char* productID_Gem3 = "com.vantor.streetbrawl.gem3";
inline constexpr const char* productID_Gem4 = "com.vantor.streetbrawl.gem4";
inline constexpr const char* productID_Gem1_UI = "";
inline constexpr const char* productID_Gem2_UI = "";
inline constexpr const char* productID_Gem3_UI = "";
inline constexpr const char* productID_Gem4_UI = "";

}  // namespace IAPKeys

/// Bind a button to `Click`.
class BuyIAPButtonController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BuyIAPButtonController>& type);

    IAPController::Item Item = IAPController::Item::NoAds;

    void Click() { IAPController::Buy(Item); }
};

}  // namespace Game
