/*
 * Carries the data and default steps on which other tasks are built: a start and an end that can
 * open a dialog, and moves to the neighbouring tasks. Init must come first, since CanHearEvents,
 * MoveOn and FallBack all work through the quest that it stores.
 */
#include "game/quest/tasks/BaseTask.h"

#include "engine/scene/Essentials.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/QuestFile.h"
#include "game/quest/Qwest.h"

using namespace Engine;

namespace Game::Quests {

void BaseTask::Describe(TypeBuilder<BaseTask>& type) {
    NameForQuestFile(type);
    type.Field("TaskText", &BaseTask::TaskText);
    type.Field("NextTask", &BaseTask::NextTask);
    type.Field("PrevTask", &BaseTask::PrevTask);
    type.Field("AdditionalTimer", &BaseTask::AdditionalTimer);
    type.Field("DialogData", &BaseTask::DialogData);
    type.Field("EndDialogData", &BaseTask::EndDialogData);
}
REGISTER_CLASS(BaseTask);

void BaseTask::Init(Qwest& quest) {
    CurrentQwest = quest;
}

void BaseTask::TaskStart() {
    if (GameEventManager::Instance()->TaskSelectionAvailable()) {
        StartDialog(DialogData);
    }
}

void BaseTask::Finished() {
    StartDialog(EndDialogData);
    Target = nullptr;
}

void BaseTask::StartDialog(const std::string& dialog) const {
    Qwest::StartSelectedDialog(dialog);
}

bool BaseTask::CanHearEvents() const {
    return GameEventManager::Instance()->CanHearEvents(CurrentQwest);
}

void BaseTask::MoveOn() {
    // An unset or dead link locks to null, which is passed on as it is. The temporary shared
    // pointer keeps the task alive until the call returns.
    CurrentQwest->MoveToTask(NextTask.lock().get());
}

void BaseTask::FallBack() {
    CurrentQwest->FallBackTo(PrevTask.lock().get());
}

}  // namespace Game::Quests
