/*
 * Looks each advertising unit up in the phone's settings at every call, so no identifier is
 * written in the code.
 */
#include "game/services/ads/AdsUnitKeys.h"

#include "engine/phone/Device.h"

using namespace Engine;

namespace Game {

const std::string& AdsUnitKeys::bannerID() {
    return Phone::Setting("BannerUnit");
}

const std::string& AdsUnitKeys::interstitialID() {
    return Phone::Setting("InterstitialUnit");
}

const std::string& AdsUnitKeys::rewardedID() {
    return Phone::Setting("RewardedUnit");
}

}  // namespace Game
