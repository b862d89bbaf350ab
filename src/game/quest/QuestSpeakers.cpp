/*
 * Finds out who speaks in a quest by parsing its dialog texts. PeopleWhoSpeakIn gathers the texts
 * of the quest and its tasks, SpeakersIn parses each of them, and Speaker::Named splits the actor
 * of a line into name and call mark.
 */
#include "game/quest/QuestSpeakers.h"

#include "game/core/profile/SuldoSerializier.h"
#include "game/dialog/Dialog.h"
#include "game/quest/Qwest.h"
#include "game/quest/tasks/BaseTask.h"
#include "game/quest/tasks/PointTasks.h"

using namespace Engine;

namespace Game::Quests {

namespace {

constexpr std::string_view CallMarks[] = {" (phone)", " (radio)"};

}  // namespace

Speaker Speaker::Named(std::string_view actor) {
    for (const std::string_view mark : CallMarks) {
        // The mark must match exactly and stand at the very end: "Mags (radio)" loses its last 8
        // characters and becomes "Mags", on call.
        if (actor.ends_with(mark)) {
            actor.remove_suffix(mark.size());
            return {.Name = std::string(actor), .IsOnCall = true};
        }
    }
    return {.Name = std::string(actor)};
}

List<Speaker> SpeakersIn(const std::string& dialogText) {
    List<Speaker> speakers;
    // The same limit as in Qwest::StartSelectedDialog; an empty or very short text never reaches
    // the parser.
    if (std::ssize(dialogText) <= Qwest::MinCharDialogLength) {
        return speakers;
    }
    const auto dialog = SuldoSerializier::JSONDeserialize<DialogSystem::Dialog>(dialogText);
    for (const DialogSystem::Dialog::DialogReplica& line : dialog.Replics) {
        const Speaker speaker = Speaker::Named(line.Actor);
        // Only names are compared, so someone who first rings and later speaks face to face stays
        // listed as on call.
        const auto isSame = [&](const Speaker& known) { return known.Name == speaker.Name; };
        if (!speakers.FindIf(isSame)) {
            speakers.push_back(speaker);
        }
    }
    return speakers;
}

List<std::string> PeopleWhoSpeakIn(const Qwest& quest) {
    List<std::string> names;
    const auto add = [&](const std::string& dialogText) {
        for (const Speaker& speaker : SpeakersIn(dialogText)) {
            if (speaker.Name != Speaker::Hero && !names.Contains(speaker.Name)) {
                names.push_back(speaker.Name);
            }
        }
    };
    add(quest.StartDialog);
    add(quest.EndDialog);
    for (const std::shared_ptr<BaseTask>& task : quest.TasksList) {
        add(task->DialogData);
        add(task->EndDialogData);
        // This kind of task carries a third text besides the two that each task has.
        if (const auto* delivery = dynamic_cast<const LeaveACarAtPointTask*>(task.get())) {
            add(delivery->AtPointDialog);
        }
    }
    return names;
}

}  // namespace Game::Quests
