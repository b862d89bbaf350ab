/*
 * Keeps running revenue totals and ad counts in the saved game, and publishes each one as a user
 * property right after changing it. The two entry points are independent: recording ad revenue
 * does not add to the overall total.
 */
#include "game/services/analytics/LifetimeRevenue.h"

#include "game/core/saved/DataManager.h"
#include "game/services/analytics/AnalyticsServiceManager.h"

using namespace Engine;

namespace Game::LifetimeRevenue {

namespace {

void Publish(const std::string& property, const std::string& value) {
    AnalyticsServiceManager::Instance()->SetUserPropertiesChanged(property, value);
}

}  // namespace

void SetAndLog_LTVRevenue_All(double value) {
    // The sum is stored and its result published in one expression, so the saved and the reported
    // total agree.
    Publish("ltv", ToDecimalToString(DataManager::Instance()->LTVRevenuePrefs().ltv += value));
}

void SetAndLog_LTVRevenue_AD(double value, AdsTypeTracking kind) {
    LTVRevenuePrefs& record = DataManager::Instance()->LTVRevenuePrefs();
    Publish("ltv_ad", ToDecimalToString(record.ltv_ad += value));
    switch (kind) {
        case AdsTypeTracking::banner:
            return Publish("ad_banner_count", std::to_string(++record.ad_banner_count));
        case AdsTypeTracking::interstitial:
            return Publish("ad_interstitial_count", std::to_string(++record.ad_interstitial_count));
        case AdsTypeTracking::rewarded:
            return Publish("ad_rewarded_count", std::to_string(++record.ad_rewarded_count));
        case AdsTypeTracking::open_ads:
            return Publish("ad_app_open_count", std::to_string(++record.ad_app_open_count));
        // These kinds have no counter; their value has still been added to ltv_ad above.
        case AdsTypeTracking::native:
        case AdsTypeTracking::IAP:
            return;
    }
}

std::string ToDecimalToString(double value) {
    constexpr int SignificantDigits = 15;
    constexpr int MostDecimals = 28;
    // Zero must not reach log10, whose infinite result cannot be turned into an int, so it counts
    // as one digit. 12.5 has two whole digits and gets 13 decimals; 0.00012 gives -3 and gets 18.
    const int wholeDigits = std::isnormal(value) ? static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1 : 1;
    std::string text = fmt::format("{:.{}f}", value, std::clamp(SignificantDigits - wholeDigits, 1, MostDecimals));
    // At least one decimal is always printed, so for finite values the trimming stops at the
    // point: 100 goes from "100.000000000000" to "100." and then "100". Without a point it would
    // shrink to "1".
    text.erase(text.find_last_not_of('0') + 1);
    return text.ends_with('.') ? text.substr(0, text.size() - 1) : text;
}

}  // namespace Game::LifetimeRevenue
