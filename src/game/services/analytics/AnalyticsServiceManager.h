#pragma once

#include <functional>
#include <string>

#include "engine/phone/Reporting.h"
#include "game/core/managers/Singleton.h"

namespace Game {

/// What the purchase events say of a product.
struct PurchaseDetails {
    std::string transaction_id;
    std::string sku;
    std::string product_id;
    std::string price;
    std::string currency;
};

/// Fetches the remote configuration into the saved game, and sends the game's analytics events and user properties.
/// Events are dropped until the service's dependency check has answered.
class AnalyticsServiceManager final : public SingletonDontDestroy<AnalyticsServiceManager> {
public:
    static void Describe(Engine::TypeBuilder<AnalyticsServiceManager>& type);

    bool isLogEvent = false;
    bool isDebug = false;                    ///< also writes each event's name to the log
    std::function<void()> onGetDataSuccess;  ///< after the remote values have been applied
    bool enable_force_update = false;
    std::string version;  ///< the oldest version that may be played

    void LogEventRewarded(const std::string& where);
    void LogEvent_Inter_Show_Success() { Send("a_ads_inter_show_success"); }
    void LogEvent_QuestStart(const std::string& where) { Send("quest_start_" + where); }
    void LogEvent_QuestComplete(const std::string& where) { Send("quest_complete_" + where); }
    void LogEvent_AdsImpression() { Send("ads_impression"); }

    /// A placement skipped after ad removal is not worth an event, so this sends nothing.
    void LogEvent_Inter_Fail_RemoveAds() {}

    /// Both read the saved game's `GameCheckingPrefs`; the end also reads the wallet.
    void LogEvent_EventStageStart();
    void LogEvent_EventStageEnd();

    void LogEvent_EventPurchaseClick(const PurchaseDetails& purchase);
    void LogEvent_EventPurchaseSuccess(const PurchaseDetails& purchase);
    void LogEvent_EventPurchaseFail(const PurchaseDetails& purchase, const std::string& errorcode,
                                    const std::string& description);

    void SetUserProperties();
    void SetUserPropertiesChanged(const std::string& name, const std::string& value);

protected:
    void OnStart() override;

private:
    void Send(const std::string& name, const Engine::Phone::Parameters& parameters = {}) const;
    void OnDependenciesChecked(Engine::Phone::DependencyStatus status);
    void OnFetched(Engine::Phone::FetchResult result);
    void RefrectProperties();
};

}  // namespace Game
