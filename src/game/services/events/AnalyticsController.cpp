/*
 * Runs the timed reporting of a game scene. Begin waits 20 seconds, sends the first batch and
 * then, if the profile holds no frame rates yet, measures them for a while. Meanwhile
 * OnPhysicsStep counts minutes played and, once the first batch is out, repeats the periodic
 * events every 300 seconds. Totals and measured rates live in the player's profile, and events
 * leave through BaseAnalyticsManager, whose instance must exist by then.
 */
#include "game/services/events/AnalyticsController.h"

#include "engine/scene/Essentials.h"
#include "engine/scene/Scenes.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/services/events/AnalyticsManager.h"
#include "game/services/events/RetentionChecker.h"

using namespace Engine;

namespace Common::Analytics {

using Game::BaseProfile;
using Game::Character::PlayerInfoManager;

namespace {

using Action = AnalyticEventActionType;

constexpr int Sixty = 60;

// A total of 5200 against thresholds 500, 5000 and 10000 sends "500" and "5k". The division drops
// the rest, so 1500 would be sent as "1k"; thresholds should differ in whole thousands to stay
// distinct.
void SendReachedSums(const char* valueName, const List<int>& thresholds, long long total) {
    constexpr int Thousand = 1000;
    for (const int threshold : thresholds) {
        if (total >= threshold) {
            const std::string text =
                threshold >= Thousand ? fmt::format("{}k", threshold / Thousand) : std::to_string(threshold);
            BaseAnalyticsManager::Instance()->SendEvent(Action::M, valueName, text);
        }
    }
}

// The checker may return several texts for the current hour count, or none, in which case nothing
// is sent.
void SendRetention() {
    for (const std::string& value : RetentionChecker::EventsAt(RetentionChecker::HoursFromFirstGame())) {
        BaseAnalyticsManager::Instance()->SendEvent(Action::T, AnalyticValueName::Retention, value);
    }
}

}  // namespace

REGISTER_CLASS(AnalyticsController);

void AnalyticsController::Describe(TypeBuilder<AnalyticsController>& type) {
    type.Field("ReceivedMoneyEventsValues", &AnalyticsController::ReceivedMoneyEventsValues);
    type.Field("SpentMoneyEventsValues", &AnalyticsController::SpentMoneyEventsValues);
    type.Field("TimeInGameEventsValues", &AnalyticsController::TimeInGameEventsValues);
    type.Field("NormalFPSRanges", &AnalyticsController::NormalFPSRanges);
    type.Field("SpikeFPSRanges", &AnalyticsController::SpikeFPSRanges);
    type.Field("SpikePercentageRanges", &AnalyticsController::SpikePercentageRanges);
    type.State("firstEventIsSent", &AnalyticsController::firstEventIsSent);
    type.State("countFPS", &AnalyticsController::countFPS);
}

Routine AnalyticsController::Begin() {
    co_await Seconds(TimeThresholdToStartSendingEvents);
    BaseAnalyticsManager::Instance()->SendEvent(Action::T, AnalyticValueName::TInGame, "20sec");
    // Lets OnPhysicsStep start its timer, so the first repeat comes a full period after this
    // batch.
    firstEventIsSent = true;
    SendRetention();
    SendPeriodicEvents();
    // Rates stored by an earlier run are sent again and the measurement is skipped, so one profile
    // is measured once.
    if (SendStoredFrameRates()) {
        co_return;
    }
    // OnFrame feeds the counters only while this flag is up. If the scene ends during the wait
    // nothing is stored, and the next run measures anew.
    countFPS = true;
    co_await Seconds(FPSCountersController::TimeThresholdToStopCountFPS);
    countFPS = false;
    BaseProfile::StoreValue(fpsCountersController.NormalFPS.FPS(), NormalFPSHash);
    BaseProfile::StoreValue(fpsCountersController.SpikeFPS.FPS(), SpikeFPSHash);
    BaseProfile::StoreValue(fpsCountersController.SpikePercent(), SpikePercentHash);
    SendStoredFrameRates();
}

void AnalyticsController::OnFrame() {
    // A paused frame has no length, and would drag the mean down.
    if (countFPS && Time::Delta() > 0.0f) {
        fpsCountersController.Count(Time::Delta());
    }
}

void AnalyticsController::OnPhysicsStep() {
    // Stands before the check so that the first 20 seconds also count as time played.
    TrackTimeInGame();
    if (!firstEventIsSent) {
        return;
    }
    timer += Time::Delta();
    if (timer >= TimePeriodToRepeatSendingEvents) {
        timer = 0.0f;
        SendPeriodicEvents();
    }
}

void AnalyticsController::TrackTimeInGame() {
    // Books one minute per call. At 60.5 seconds the considered time becomes 60 and the total
    // grows by one; the next minute is booked after 120. A longer gap is made up over the
    // following steps.
    if (Scenes::SecondsSinceLoad() - alreadyConsideredTime > Sixty) {
        alreadyConsideredTime += Sixty;
        PlayerInfoManager::SetTotalTimeInGame(PlayerInfoManager::TotalTimeInGame() + 1);
    }
}

void AnalyticsController::SendPeriodicEvents() const {
    SendReachedSums("MReceived", ReceivedMoneyEventsValues, PlayerInfoManager::TotalReceivedMoney());
    // The sign is removed because the thresholds are compared as positive sums, whichever way
    // spending is recorded.
    SendReachedSums("MSpent", SpentMoneyEventsValues, std::llabs(PlayerInfoManager::TotalSpentMoney()));
    SendTimeInGame();
    BaseAnalyticsManager::Instance()->SendEvent(Action::T, AnalyticValueName::Session, "alive");
    SendRetention();
}

void AnalyticsController::SendTimeInGame() const {
    for (const int minutes : TimeInGameEventsValues) {
        if (PlayerInfoManager::TotalTimeInGame() >= minutes) {
            // Up to and including 60 the text is in minutes, above that in whole hours: 60 gives
            // "60M", 120 gives "2H" and 90 gives "1H".
            const std::string text =
                minutes <= Sixty ? fmt::format("{}M", minutes) : fmt::format("{}H", minutes / Sixty);
            BaseAnalyticsManager::Instance()->SendEvent(Action::T, AnalyticValueName::TInGame, text);
        }
    }
}

bool AnalyticsController::SendStoredFrameRates() const {
    // All three keys are required, so a partly stored measurement is not sent and counts as
    // missing.
    if (!std::ranges::all_of(std::array{NormalFPSHash, SpikeFPSHash, SpikePercentHash}, &BaseProfile::HasKey)) {
        return false;
    }
    // Sends the bucket that the figure falls in, not the figure itself. The default of 0 is not
    // expected to matter, since the keys were checked above.
    const auto send = [](AnalyticValueName name, const char* key, const List<int>& bounds) {
        BaseAnalyticsManager::Instance()->SendEvent(Action::P, name,
                                                    BucketOf(BaseProfile::ResolveValue(key, 0), bounds));
    };
    send(AnalyticValueName::FNormal, NormalFPSHash, NormalFPSRanges);
    send(AnalyticValueName::FSpike, SpikeFPSHash, SpikeFPSRanges);
    send(AnalyticValueName::FPercent, SpikePercentHash, SpikePercentageRanges);
    return true;
}

}  // namespace Common::Analytics
