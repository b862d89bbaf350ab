#pragma once

#include "engine/scene/Component.h"
#include "game/services/events/FPSCountersController.h"

namespace Common::Analytics {

/// Sends the game scene's timed events: money, time in the game, the session, retention and frame rates.
/// It also counts the player's minutes in the game.
class AnalyticsController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnalyticsController>& type);

    static constexpr float TimeThresholdToStartSendingEvents = 20.0f;
    static constexpr float TimePeriodToRepeatSendingEvents = 300.0f;
    static constexpr const char* NormalFPSHash = "normalFPS";
    static constexpr const char* SpikeFPSHash = "spikeFPS";
    static constexpr const char* SpikePercentHash = "spikePercent";

    /// Each threshold that has been reached is sent every time.
    Engine::List<int> ReceivedMoneyEventsValues;
    Engine::List<int> SpentMoneyEventsValues;
    Engine::List<int> TimeInGameEventsValues;  ///< minutes

    /// The bounds of the buckets in which figures are reported; none may be empty.
    Engine::List<int> NormalFPSRanges;
    Engine::List<int> SpikeFPSRanges;
    Engine::List<int> SpikePercentageRanges;

    void TrackTimeInGame();
    void SendTimeInGame() const;

protected:
    void OnStart() override { StartRoutine(Begin()); }
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    Engine::Routine Begin();
    void SendPeriodicEvents() const;
    bool SendStoredFrameRates() const;

    float timer = 0.0f;
    float alreadyConsideredTime = 0.0f;
    bool firstEventIsSent = false;
    bool countFPS = false;
    FPSCountersController fpsCountersController;
};

}  // namespace Common::Analytics
