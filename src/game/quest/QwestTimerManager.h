#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Game::Quests {

class Qwest;

/// Counts a time quest down on the HUD, and fails it at zero. Keep its object active.
class QwestTimerManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QwestTimerManager>& type);

    /// Throws when there is none.
    static Engine::Ref<QwestTimerManager> Instance();

    Engine::Ref<Engine::Label> TimerText;  ///< its object is shown while the countdown runs

    void StartCountdown(float seconds, Engine::Ref<Qwest> quest);
    void EndCountdown();

    /// Ends the countdown if it is this quest's.
    void QwestCanceled(Engine::Ref<Qwest> quest);
    void AddAdditionalTime(float seconds) { currentTimerValue += seconds; }

    /// Adds this fraction of the time that the countdown began with, and says so in the feed.
    void AddAdditionalTimeOfProcentMaxTime(float fraction);

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void WriteDisplay();

    static inline Engine::Ref<QwestTimerManager> instance;

    bool countdown = false;
    float currentTimerValue = 0.0f;
    float maxTimerValue = 0.0f;
    Engine::Ref<Qwest> currentQwest;
    int displayedSeconds = -1;
};

}  // namespace Game::Quests
