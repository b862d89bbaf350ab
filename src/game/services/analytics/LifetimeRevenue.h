#pragma once

#include <string>

namespace Game {

enum class AdsTypeTracking { banner, interstitial, rewarded, open_ads, native, IAP };

/// Adds to the saved game's `LTVRevenuePrefs`, and publishes each new total as a user property. Values are US dollars.
/// The record itself lies in game/core, which cannot reach the analytics service.
namespace LifetimeRevenue {

void SetAndLog_LTVRevenue_All(double value);
void SetAndLog_LTVRevenue_AD(double value, AdsTypeTracking kind);

/// Plain decimal text of up to 15 significant digits, with a point.
std::string ToDecimalToString(double value);

}  // namespace LifetimeRevenue

}  // namespace Game
