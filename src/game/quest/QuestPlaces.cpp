/*
 * Works out where a quest has the hero be, from its tasks' own points and its start. Both public
 * functions rest on OwnPlace.
 */
#include "game/quest/QuestPlaces.h"

#include <optional>

#include "game/quest/Qwest.h"
#include "game/quest/tasks/PlainTasks.h"
#include "game/quest/tasks/PointTasks.h"

using namespace Engine;

namespace Game::Quests {

namespace {

/// The task's own place, if it has one: where it sends the hero, or puts him.
std::optional<Vector3> OwnPlace(const BaseTask& task) {
    if (const auto* point = dynamic_cast<const PointTask*>(&task)) {
        return point->PointPosition;
    }
    if (const auto* teleport = dynamic_cast<const TeleportPlayerToPositionTask*>(&task)) {
        return teleport->targetPosition;
    }
    return std::nullopt;
}

}  // namespace

Vector3 PlaceBefore(const Qwest& quest, const BaseTask& task) {
    Vector3 place = quest.StartPosition;
    for (const std::shared_ptr<BaseTask>& earlier : quest.TasksList) {
        if (earlier.get() == &task) {
            break;
        }
        // A task without a point leaves the place as it was: after a task at P and a pointless
        // one, the third still gets P. Later points replace earlier ones.
        place = OwnPlace(*earlier).value_or(place);
    }
    return place;
}

Vector3 PlaceOfTask(const Qwest& quest, const BaseTask& task) {
    return OwnPlace(task).value_or(PlaceBefore(quest, task));
}

}  // namespace Game::Quests
