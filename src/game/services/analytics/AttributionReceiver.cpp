/*
 * Starts the attribution service and turns the JSON it reports about the installation into plain
 * static texts. Being static, they can be read without finding the component, as
 * AnalyticsServiceManager does when it sets user properties. Of the four listener callbacks only
 * OnConversionData changes them; the others just write to the service's log.
 */
#include "game/services/analytics/AttributionReceiver.h"

#include <nlohmann/json.hpp>

#include "engine/phone/Device.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

REGISTER_CLASS(AttributionReceiver);

void AttributionReceiver::Describe(TypeBuilder<AttributionReceiver>& type) {
    type.Field("isDebug", &AttributionReceiver::isDebug);
    type.Field("getConversionData", &AttributionReceiver::getConversionData);
    type.State("trafficSource", &AttributionReceiver::trafficSource);
    type.State("trafficMedium", &AttributionReceiver::trafficMedium);
}

OrderedMap<std::string, std::string> AttributionReceiver::TrafficValues() {
    return {{"traffic_source", trafficSource},  {"traffic_campaign", trafficCampaign},
            {"traffic_ad_type", trafficAdType}, {"traffic_ad_id", trafficAdId},
            {"traffic_medium", trafficMedium},  {"traffic_cost", trafficCost}};
}

void AttributionReceiver::OnStart() {
    Phone::Attribution().SetDebug(isDebug);
    // Without a listener no conversion data reaches this class, and the static texts keep their
    // empty values.
    Phone::Attribution().Initialise(Phone::Setting("AttributionKey"), getConversionData ? this : nullptr);
    Phone::Attribution().Start();
}

void AttributionReceiver::OnConversionData(const std::string& data) {
    Phone::Attribution().WriteLog("conversion data received");
    // With exceptions turned off, malformed text gives a discarded value instead of a throw. Such
    // a value contains no key, so each text read from it below becomes empty.
    const Json values = Json::parse(data, nullptr, false);
    const auto text = [&](const char* key) -> std::string {
        if (!values.contains(key) || values[key].is_null()) {
            return "";
        }
        // A string is taken by value because dump would keep its quotes. Other kinds are written
        // as JSON, so the number 12.5 becomes "12.5".
        return values[key].is_string() ? values[key].get<std::string>() : values[key].dump();
    };
    installDate = text("install_time");
    trafficSource = text("media_source");
    trafficCampaign = text("campaign");
    trafficAdType = text("ad_type");
    trafficAdId = text("adset");
    trafficMedium = text("status");
    trafficCost = text("cost_cents_USD");
    // Comes from the service and not from the JSON, so it is set even when the data could not be
    // parsed.
    attributionDeviceId = Phone::Attribution().DeviceId();
}

void AttributionReceiver::OnConversionDataFailed(const std::string&) {
    Phone::Attribution().WriteLog("conversion data failed");
}

void AttributionReceiver::OnAppOpenAttribution(const std::string&) {
    Phone::Attribution().WriteLog("app-open attribution received");
}

void AttributionReceiver::OnAppOpenAttributionFailed(const std::string&) {
    Phone::Attribution().WriteLog("app-open attribution failed");
}

}  // namespace Game
