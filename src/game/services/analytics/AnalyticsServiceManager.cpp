/*
 * Carries the game's events and user properties to the phone's analytics service, and copies
 * remote configuration into the saved game. OnStart begins a chain in which each answer starts the
 * next step: dependency check, fetch, activation, then RefrectProperties. The stage and purchase
 * events build their parameters with the two helpers below and leave through Send, which drops
 * them until isLogEvent is set. User properties do not pass that gate.
 */
#include "game/services/analytics/AnalyticsServiceManager.h"

#include "engine/phone/Device.h"
#include "engine/scene/Essentials.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/saved/DataManager.h"
#include "game/services/ads/AdsMediationManager.h"
#include "game/services/analytics/AttributionReceiver.h"

using namespace Engine;

namespace Game {

namespace {

// Reads the saved stage at the moment of the call, so the stage, mode and play count must already
// be up to date when a stage event is logged.
Phone::Parameters StageParameters() {
    const GameCheckingPrefs& stage = DataManager::Instance()->GameCheckingPrefs();
    return {{"stage", stage.stage}, {"mode", stage.mode}, {"stage_play_count", stage.stage_play_count}};
}

Phone::Parameters PurchaseParameters(const PurchaseDetails& purchase) {
    return {{"transaction_id", purchase.transaction_id},
            {"sku", purchase.sku},
            {"product_id", purchase.product_id},
            {"price", purchase.price},
            {"currency", purchase.currency}};
}

// Each remote key has the same name as the field it fills. The intervals are whole seconds: a
// remote 12.9 is stored as 12. Every field is overwritten, so the caller must first make sure that
// there are active values to read.
void CopyRemotePacing(RemotePrefs& prefs) {
    const auto seconds = [](const char* key) {
        return Math::TruncateToInt(static_cast<float>(Phone::RemoteConfig().Number(key)));
    };
    prefs.time_show_inter_quest_start = seconds("time_show_inter_quest_start");
    prefs.time_show_inter_quest_passed = seconds("time_show_inter_quest_passed");
    prefs.time_show_inter_interval = seconds("time_show_inter_interval");
    prefs.time_show_inter_default = seconds("time_show_inter_default");
    prefs.time_delay_first_ads = seconds("time_delay_first_ads");
    prefs.time_show_open_ads_interval = seconds("time_show_open_ads_interval");
    prefs.disable_interstitial = Phone::RemoteConfig().Flag("disable_interstitial");
}

}  // namespace

REGISTER_CLASS(AnalyticsServiceManager);

void AnalyticsServiceManager::Describe(TypeBuilder<AnalyticsServiceManager>& type) {
    type.Field("isDebug", &AnalyticsServiceManager::isDebug);
    type.State("isLogEvent", &AnalyticsServiceManager::isLogEvent);
    type.State("enable_force_update", &AnalyticsServiceManager::enable_force_update);
    type.State("version", &AnalyticsServiceManager::version);
}

void AnalyticsServiceManager::OnStart() {
    Phone::Analytics().CheckDependencies(*this,
                                         [this](Phone::DependencyStatus status) { OnDependenciesChecked(status); });
}

// Only an available service is asked for the remote configuration. After any other status
// OnFetched never runs from here, so the saved pacing stays as it was and onGetDataSuccess is not
// called.
void AnalyticsServiceManager::OnDependenciesChecked(Phone::DependencyStatus status) {
    if (status == Phone::DependencyStatus::Available) {
        Phone::RemoteConfig().Fetch(*this, [this](Phone::FetchResult result) { OnFetched(result); });
    } else {
        Log::Error("Could not resolve all of the analytics service's dependencies: {}", EnumName(status));
    }
    // Set for either answer and without looking at the fetch result, so the flag means that the
    // check has answered, not that it succeeded.
    isLogEvent = true;
}

void AnalyticsServiceManager::OnFetched(Phone::FetchResult result) {
    Log::Info("Log::: Fetch Remote Config: {}........",
              result == Phone::FetchResult::Completed ? "Completed" : "Failed");
    // Activation and the steps after it follow a failed fetch too, so the callback and the ad
    // delay do not depend on the network.
    Phone::RemoteConfig().Activate();
    RefrectProperties();
}

void AnalyticsServiceManager::RefrectProperties() {
    // With nothing ever fetched every interval would read as 0, and be saved so.
    if (Phone::RemoteConfig().HasActiveValues()) {
        CopyRemotePacing(DataManager::Instance()->RemotePrefs());
    }
    // These two are read outside the check above and kept only in this object, not in the saved
    // game.
    enable_force_update = Phone::RemoteConfig().Flag("enable_force_update");
    version = Phone::RemoteConfig().Text("version");
    // An empty std::function throws when called, so having no listener must be tested for.
    if (onGetDataSuccess) {
        onGetDataSuccess();
    }
    // Comes last, so that the pacing values have already been copied when the ad manager is
    // called.
    AdsMediationManager::Instance()->DelayFirstAds();
}

// The gate comes first, so with isDebug on, a name in the log means that the event was handed to
// the service. A dropped event is neither queued nor logged.
void AnalyticsServiceManager::Send(const std::string& name, const Phone::Parameters& parameters) const {
    if (!isLogEvent) {
        return;
    }
    Phone::Analytics().LogEvent(name, parameters);
    if (isDebug) {
        Log::Error("{}", name);
    }
}

// Tests isLogEvent itself instead of going through Send, so isDebug does not write this name to
// the log. A place called "shop" gives "ads_rewarded_shop".
void AnalyticsServiceManager::LogEventRewarded(const std::string& where) {
    if (isLogEvent) {
        Phone::Analytics().LogEvent("ads_rewarded_" + where, {});
    }
}

void AnalyticsServiceManager::LogEvent_EventStageStart() {
    Send("stage_start", StageParameters());
}

// Sends the three stage values of the start event, with the money and gems held at the time of the
// call added to them.
void AnalyticsServiceManager::LogEvent_EventStageEnd() {
    Phone::Parameters parameters = StageParameters();
    parameters["coin"] = Character::PlayerInfoManager::Money();
    parameters["gem"] = Character::PlayerInfoManager::Gems();
    Send("stage_end", parameters);
}

void AnalyticsServiceManager::LogEvent_EventPurchaseClick(const PurchaseDetails& purchase) {
    Phone::Parameters parameters = PurchaseParameters(purchase);
    // A click comes before any transaction, so the id is taken out and the other four purchase
    // values are sent.
    parameters.Remove("transaction_id");
    Send("purchase_click", parameters);
}

void AnalyticsServiceManager::LogEvent_EventPurchaseSuccess(const PurchaseDetails& purchase) {
    Send("purchase_success", PurchaseParameters(purchase));
}

void AnalyticsServiceManager::LogEvent_EventPurchaseFail(const PurchaseDetails& purchase, const std::string& errorcode,
                                                         const std::string& description) {
    Phone::Parameters parameters = PurchaseParameters(purchase);
    parameters["errorcode"] = errorcode;
    parameters["description"] = description;
    Send("purchase_fail", parameters);
}

// The attribution texts are statics that stay empty until the conversion data arrives. Calling
// this earlier sends them empty, and nothing here sends them again later.
void AnalyticsServiceManager::SetUserProperties() {
    SetUserPropertiesChanged("user_id", Phone::Device().DeviceId());
    SetUserPropertiesChanged("attribution_id", AttributionReceiver::attributionDeviceId);
    SetUserPropertiesChanged("device_id", Phone::Device().DeviceId());
    SetUserPropertiesChanged("first_app_version", Phone::Setting("Version"));
    SetUserPropertiesChanged("install_date", AttributionReceiver::installDate);
    for (const auto& [name, value] : AttributionReceiver::TrafficValues()) {
        SetUserPropertiesChanged(name, value);
    }
    SetUserPropertiesChanged("first_open_date", DataManager::Instance()->GameCheckingPrefs().first_open_date);
}

// Not held back by isLogEvent. LifetimeRevenue publishes its totals through here as well, so a
// change affects more than SetUserProperties.
void AnalyticsServiceManager::SetUserPropertiesChanged(const std::string& name, const std::string& value) {
    Phone::Analytics().SetUserProperty(name, value);
}

}  // namespace Game
