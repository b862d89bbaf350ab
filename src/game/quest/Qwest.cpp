/*
 * Runs a quest from its opening dialog to its reward or its failure. Init prepares the tasks and
 * starts the first one; from then on MoveToTask hands over from task to task, and a null successor
 * leads to Complete. FallBackTo goes to a given task or, without one, to Abandon. The methods
 * share currentTask, from which the status text and the map target are also read, and both endings
 * are reported to GameEventManager.
 */
#include "game/quest/Qwest.h"

#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "game/app/Manager.h"
#include "game/app/UIGame.h"
#include "game/dialog/DialogManager.h"
#include "game/pickups/feed/InGameLogManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/QuestFile.h"
#include "game/quest/QwestProfile.h"
#include "game/quest/QwestTimerManager.h"
#include "game/quest/panels/QwestCompleteViewController.h"
#include "game/quest/tasks/BaseTask.h"
#include "game/services/ads/AdsUnitKeys.h"
#include "game/services/analytics/AnalyticsServiceManager.h"
#include "game/ui/map/MarkForMiniMap.h"

using namespace Engine;

namespace Game::Quests {

void Qwest::Describe(TypeBuilder<Qwest>& type) {
    NameForQuestFile(type);
    type.Field("Name", &Qwest::Name);
    type.Field("QwestTitle", &Qwest::QwestTitle);
    type.Field("Rewards", &Qwest::Rewards);
    type.Field("ShowQwestCompletePanel", &Qwest::ShowQwestCompletePanel);
    type.Field("TimerValue", &Qwest::TimerValue);
    type.Field("RepeatableQuest", &Qwest::RepeatableQuest);
    type.Field("MMMarkId", &Qwest::MMMarkId);
    type.Field("MarkForMiniMap", &Qwest::MarkForMiniMap);
    type.Field("TasksList", &Qwest::TasksList);
    type.Field("ParentQwest", &Qwest::ParentQwest);
    type.Field("QwestTree", &Qwest::QwestTree);
    type.Field("StartPosition", &Qwest::StartPosition);
    type.Field("AdditionalStartPointRadius", &Qwest::AdditionalStartPointRadius);
    type.Field("StartDialog", &Qwest::StartDialog);
    type.Field("EndDialog", &Qwest::EndDialog);
    type.State("currentTask", &Qwest::currentTask);
    type.Method("GetQwestStatus", &Qwest::GetQwestStatus);
    type.Method("GetQwestTarget", &Qwest::GetQwestTarget);
}
REGISTER_CLASS(Qwest);

void Qwest::StartSelectedDialog(const std::string& dialog) {
    if (std::ssize(dialog) > MinCharDialogLength) {
        DialogSystem::DialogManager::Instance()->StartDialog(dialog);
    }
}

void Qwest::Init() {
    StartSelectedDialog(StartDialog);
    for (const std::shared_ptr<BaseTask>& task : TasksList) {
        // Each task is initialised before the first one starts.
        task->Init(*this);
    }
    if (IsTimeQwest()) {
        QwestTimerManager::Instance()->StartCountdown(TimerValue, this);
    }
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestStart, QwestTitle);
    // The list must hold at least one task, or there is no first one to take.
    currentTask = TasksList.front().get();
    currentTask->TaskStart();
}

void Qwest::MoveToTask(Ref<BaseTask> task) {
    // The outgoing task is closed before currentTask changes, also when the quest falls back or is
    // about to complete. Init must have run, since currentTask is used unchecked.
    currentTask->Finished();
    if (!task) {
        Complete();
        return;
    }
    currentTask = task;
    // Extra time is for a task entered from another; the first one starts in Init with TimerValue
    // alone. The message drops the fraction, so 12.9 is shown as 12.
    if (IsTimeQwest() && task->AdditionalTimer > 0.0f) {
        QwestTimerManager::Instance()->AddAdditionalTime(task->AdditionalTimer);
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::AddQuestTime,
                                                         std::to_string(Math::TruncateToInt(task->AdditionalTimer)));
    }
    task->TaskStart();
    GameEventManager::Instance()->RefreshQwestArrow();
}

void Qwest::FallBackTo(Ref<BaseTask> task) {
    // Null means failure here, whereas MoveToTask takes it for success and pays the reward.
    if (task) {
        MoveToTask(task);
    } else {
        Abandon();
    }
}

void Qwest::Abandon() {
    // The timer manager is told for untimed quests too, so the quest is passed along to say whose
    // countdown is meant.
    QwestTimerManager::Instance()->QwestCanceled(this);
    GameEventManager::Instance()->QwestFailed(this);
}

void Qwest::Complete() {
    StartSelectedDialog(EndDialog);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestFinished, QwestTitle);
    if (IsTimeQwest()) {
        QwestTimerManager::Instance()->EndCountdown();
    }
    // The reward and the record that the quest is done are one write: a quest that paid cannot be offered again. So
    // is the record that its window is still to be seen, which a game that ends under the closing talk shows again.
    Preferences::Group([this] {
        Rewards.GiveReward();
        // The flag governs only the advertisement, the window and the analytics; the reward and
        // QwestResolved come either way.
        if (ShowQwestCompletePanel) {
            Manager::Instance()->ShowInterstitialAdQuestStart(AdsUnitKeys::interstitialID(), "quest_complete");
            // Recorded before the window opens, and only if there is a reward to show.
            if (Rewards.IsHaveReward()) {
                QwestProfile::RecordUnseen(QwestProfileList::UnseenRewards, Name);
            }
            UI::UIGame::Instance()->questCompleteUI.As<QwestCompleteViewController>()->ShowQwestReward(*this);
            AnalyticsServiceManager::Instance()->LogEvent_EventStageEnd();
            AnalyticsServiceManager::Instance()->SetUserProperties();
        }
        GameEventManager::Instance()->QwestResolved(this);
    });
}

std::string Qwest::GetQwestStatus() const {
    // Needs a current task, so it may be asked only after Init; GetQwestTarget also answers before
    // that, with null.
    return QwestTitle + ": " + currentTask->TaskStatus();
}

Ref<Transform> Qwest::GetQwestTarget() const {
    return currentTask ? currentTask->TaskTarget() : nullptr;
}

}  // namespace Game::Quests
