#include "game/quest/panels/QuestStatusLine.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "game/core/CoreLinks.h"
#include "game/core/utilities/StringsUtility.h"
#include "game/mission/MissionManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/quest/QwestProfile.h"
#include "game/quest/QwestStart.h"
#include "game/quest/tasks/BaseTask.h"
#include "game/quest/tasks/PointTasks.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Quests {

REGISTER_CLASS(QuestStatusLine);

namespace {

/// The start the hero was sent to last; the line keeps naming it while he walks about.
Ref<Qwest> namedStart;

/// How much nearer another start must be before the line names it instead: a hero who walks past several starts on
/// his way to one must not see the job's name change every few metres.
float SwitchMargin(float keptMetres) {
    return std::max(25.0f, keptMetres * 0.3f);
}

}  // namespace

Ref<Qwest> ChooseNextStart(const List<Ref<Qwest>>& offered, const Ref<Qwest>& kept, Vector3 from) {
    Ref<Qwest> nearest;
    for (const Ref<Qwest>& quest : offered) {
        if (quest && (!nearest || Vector3::Distance(quest->StartPosition, from) <
                                      Vector3::Distance(nearest->StartPosition, from))) {
            nearest = quest;
        }
    }
    if (!kept || !nearest || !offered.Contains(kept)) {
        return nearest;
    }
    const float keptMetres = Vector3::Distance(kept->StartPosition, from);
    return Vector3::Distance(nearest->StartPosition, from) < keptMetres - SwitchMargin(keptMetres) ? nearest : kept;
}

namespace {

/// The quest that had begun by itself when the game was last left, and waits at its start again; none otherwise.
Ref<Qwest> UnfinishedQuest(const List<Ref<Qwest>>& offered) {
    const std::string name = QwestProfile::SpontaneousQwest();
    const Ref<Qwest>* found =
        name.empty() ? nullptr : offered.FindIf([&](Ref<Qwest> quest) { return quest && quest->Name == name; });
    return found ? *found : nullptr;
}

/// How far the hero still has to go for the quest to open: to the ring of its start, rounded up, so that the line
/// never reads 0 before he is there. A quest that waits at no start counts to its place.
int MetresToOpening(const Qwest& quest, Vector3 hero) {
    const Ref<QwestStart> start = StartOf(quest);
    const float metres =
        start ? Vector3::Distance(start->GetTransform().Position().WithY(0.0f), hero.WithY(0.0f)) - start->OpensAt()
              : Vector3::Distance(quest.StartPosition, hero);
    return std::max(0, static_cast<int>(std::ceil(metres)));
}

std::string NextStartLine(const GameEventManager& manager) {
    const NextJob next = FindNextJob(manager);
    if (!next.Quest) {
        return "";
    }
    return fmt::format("<color=amber><icon=priority_high></color> {}: {}, {}",
                       next.Unfinished ? "Unfinished job" : "Next job", next.Quest->QwestTitle,
                       StringsUtility::FormatMetres(next.Metres));
}

/// Places on the way to one place carry its words, and are one run to the player: metres from the place that the task
/// waits at, by each of them in turn, to the last. None for any other task.
float MetresOnFromThePlace(const Ref<BaseTask>& task) {
    float metres = 0.0f;
    for (Ref<ReachPointTask> leg = task.As<ReachPointTask>(); leg;) {
        const Ref<ReachPointTask> next = Ref<BaseTask>(leg->NextTask.lock().get()).As<ReachPointTask>();
        if (!next || next->TaskText != leg->TaskText) {
            break;
        }
        metres += Vector3::Distance(leg->PointPosition, next->PointPosition);
        leg = next;
    }
    return metres;
}

/// The task's words and, as the next job's line does, how far its target is: its marker shows that too, but only
/// while the target is before the camera, and a player who has turned away still wants to know. On a run by places on
/// the way, it is how far the run's end is by them, so that it counts down as he follows the flags, where the metres to
/// each flag, under the same words, grew as each was reached and read as a goal that ran away.
std::string TaskLine(const Qwest& quest) {
    std::string line = "<color=amber><icon=flag></color> " + quest.GetCurrentTask()->TaskStatus();
    const Ref<Transform> target = quest.GetQwestTarget();
    const auto interactions = Character::PlayerInteractionsManager::Instance();
    if (target && interactions) {
        const float metres = Vector3::Distance(interactions->GetPlayerPosition(), target->Position()) +
                             MetresOnFromThePlace(quest.GetCurrentTask());
        line += ", " + StringsUtility::FormatMetres(Math::TruncateToInt(metres));
    }
    return line;
}

}  // namespace

NextJob FindNextJob(const GameEventManager& manager) {
    // A boss mission tells its own objective.
    const Ref<Transform> hero = CoreLinks::Hero();
    if (!hero || manager.HadActiveQuest() || (manager.MissionManager && !manager.MissionManager->MissionInactive())) {
        return {};
    }
    const Ref<Qwest> unfinished = UnfinishedQuest(manager.AvailableQwests());
    if (!unfinished) {
        namedStart = ChooseNextStart(manager.AvailableQwests(), namedStart, hero->Position());
    }
    const Ref<Qwest> next = unfinished ? unfinished : namedStart;
    if (!next) {
        return {};
    }
    return {next, unfinished != nullptr, MetresToOpening(*next, hero->Position())};
}

void QuestStatusLine::OnFrame() {
    const Ref<GameEventManager> manager = GameEventManager::Instance();
    const Ref<Qwest> quest = manager->MarkedQwest;
    Find<Label>()->SetText(quest ? TaskLine(*quest) : NextStartLine(*manager));
}

}  // namespace Game::Quests
