#pragma once

#include <string>

namespace Game {

/// The mediation service's advertising units, from the phone's settings.
namespace AdsUnitKeys {

const std::string& bannerID();
const std::string& interstitialID();
const std::string& rewardedID();

}  // namespace AdsUnitKeys

}  // namespace Game
