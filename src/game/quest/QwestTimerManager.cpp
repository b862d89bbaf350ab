/*
 * Runs one countdown at a time for a quest with a time limit. `StartCountdown` takes the quest and
 * its seconds, each physics step takes off the time that has passed, and once none is left the
 * quest is failed through the manager and the state cleared. Starting again replaces whatever was
 * running.
 */
#include "game/quest/QwestTimerManager.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "game/pickups/feed/InGameLogManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/services/help/HelpfullAdsManager.h"

using namespace Engine;

namespace Game::Quests {

void QwestTimerManager::Describe(TypeBuilder<QwestTimerManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("TimerText", &QwestTimerManager::TimerText);
    type.State("countdown", &QwestTimerManager::countdown);
    type.State("currentTimerValue", &QwestTimerManager::currentTimerValue);
    type.Method("AddAdditionalTimeOfProcentMaxTime", &QwestTimerManager::AddAdditionalTimeOfProcentMaxTime);
}
REGISTER_CLASS(QwestTimerManager);

Ref<QwestTimerManager> QwestTimerManager::Instance() {
    if (!instance) {
        throw Error("Qwest Timer Manager not found!");
    }
    return instance;
}

void QwestTimerManager::OnCreate() {
    instance = this;
}

void QwestTimerManager::StartCountdown(float seconds, Ref<Qwest> quest) {
    currentTimerValue = seconds;
    // Kept apart from the running value as the base for added fractions; time added later does not
    // change it and is not capped by it.
    maxTimerValue = seconds;
    countdown = true;
    currentQwest = quest;
    WriteDisplay();
    TimerText->GetObject().SetActive(true);
}

void QwestTimerManager::EndCountdown() {
    countdown = false;
    currentQwest = nullptr;
    currentTimerValue = 0.0f;
    maxTimerValue = 0.0f;
    // No displayed second is negative, so -1 makes the next countdown write its text even if it
    // begins at the second last shown.
    displayedSeconds = -1;
    TimerText->SetText("");
    TimerText->GetObject().SetActive(false);
}

void QwestTimerManager::QwestCanceled(Ref<Qwest> quest) {
    if (quest == currentQwest) {
        EndCountdown();
    }
}

// With a countdown begun at 90 seconds, 0.25 adds 22.5, and the feed says 22.
void QwestTimerManager::AddAdditionalTimeOfProcentMaxTime(float fraction) {
    const float seconds = fraction * maxTimerValue;
    AddAdditionalTime(seconds);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::AddQuestTime,
                                                     std::to_string(Math::TruncateToInt(seconds)));
}

void QwestTimerManager::OnPhysicsStep() {
    constexpr float SecondsLeftForHelp = 5.0f;
    if (!countdown) {
        return;
    }
    // Tested before time is taken off: the step that uses up the last of it still shows 00:00, and
    // the quest fails on the next step unless time was added in between.
    if (currentTimerValue <= 0.0f) {
        // The failure must be reported first, because `EndCountdown` forgets the quest.
        GameEventManager::Instance()->QwestFailed(currentQwest);
        EndCountdown();
        return;
    }
    currentTimerValue -= Time::Delta();
    if (currentTimerValue < SecondsLeftForHelp && HelpfullAdsManager::HasInstance()) {
        HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::Time);
    }
    WriteDisplay();
}

void QwestTimerManager::WriteDisplay() {
    constexpr int SecondsAMinute = 60;
    // Rounded down and held at zero: 65.9 is shown as 01:05, and -0.01 as 00:00. The text is set
    // only when this whole second changes.
    const int seconds = std::max(Math::FloorToInt(currentTimerValue), 0);
    if (std::exchange(displayedSeconds, seconds) != seconds) {
        TimerText->SetText(fmt::format("{:02}:{:02}", seconds / SecondsAMinute, seconds % SecondsAMinute));
    }
}

}  // namespace Game::Quests
