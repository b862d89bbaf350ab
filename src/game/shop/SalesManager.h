#pragma once

#include <array>

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Game::Shop {

/// Puts a few items that the player does not own on sale, for one calendar day and across restarts.
class SalesManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SalesManager>& type);

    static constexpr const char* currentSalesKey = "CurrentSales";
    static constexpr const char* lastSalesUpdateKey = "SalesUpdateTime";

    /// None in a scene without one.
    static Engine::Ref<SalesManager> Instance();

    /// The discount in percent; 0 for an item that is not on sale.
    static float GetSale(int id);

    bool DebugLog = false;
    std::array<std::string, 3> SalesText;       ///< the badges of 10, 20 and 30 percent
    int SalesCount = 2;                         ///< items a day
    Engine::List<int> SalesValues{10, 20, 30};  ///< the discounts to draw from, in percent

    /// Draws today's sales, or reads them if they have been drawn; once.
    void Init();

    /// Also gives the badge's text, which is empty for a discount without one.
    int GetSale(int id, std::string& text) const;

private:
    using Sales = Engine::OrderedMap<int, int>;

    void UpdateSales();
    Sales DrawSales() const;

    static inline Engine::Ref<SalesManager> instance;

    Sales currentSales;                    ///< percent, by item ID
    std::int64_t lastSalesUpdateTime = 0;  ///< the midnight before the last draw, as a file time
    bool inited = false;
};

}  // namespace Game::Shop
