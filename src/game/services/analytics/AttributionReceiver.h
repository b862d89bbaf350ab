#pragma once

#include "engine/phone/Reporting.h"
#include "engine/scene/Component.h"

namespace Game {

/// Starts the attribution service, and keeps what it says of the installation. The texts are empty until it has.
class AttributionReceiver final : public Engine::Component, public Engine::Phone::AttributionListener {
public:
    static void Describe(Engine::TypeBuilder<AttributionReceiver>& type);

    static inline std::string installDate;
    static inline std::string trafficSource;
    static inline std::string trafficCampaign;
    static inline std::string trafficAdType;
    static inline std::string trafficAdId;
    static inline std::string trafficMedium;
    static inline std::string trafficCost;
    static inline std::string attributionDeviceId;

    bool isDebug = false;
    bool getConversionData = true;

    /// The six traffic texts under their names in analytics.
    static Engine::OrderedMap<std::string, std::string> TrafficValues();

    void OnConversionData(const std::string& data) override;
    void OnConversionDataFailed(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& data) override;
    void OnAppOpenAttributionFailed(const std::string& error) override;

protected:
    void OnStart() override;
};

}  // namespace Game
