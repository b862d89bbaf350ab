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

/// The least distance, so far, between the hero and the start named last.
float closestToNamed = 0.0f;

/// How far a hero must have gone back from the nearest he came to the named start before the line may name another: a
/// hero who walks toward it passes other starts on the way, and the job that he walks to must not change under him.
float SwitchMargin(float closestMetres) {
    return std::max(25.0f, closestMetres * 0.3f);
}

/// So near, a start's "!" stands plainly beside the hero.
constexpr float StartBesideTheHero = 25.0f;

/// So far off, the named start is no walk that a start beside him would break into.
constexpr float NamedStartFarOff = 100.0f;

}  // namespace

Ref<Qwest> ChooseNextStart(const List<Ref<Qwest>>& offered, const Ref<Qwest>& kept, float closestToKept, Vector3 from) {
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
    const bool isNearestBeside = Vector3::Distance(nearest->StartPosition, from) < StartBesideTheHero;
    const bool hasTurnedAway = keptMetres > closestToKept + SwitchMargin(closestToKept);
    return hasTurnedAway || (isNearestBeside && keptMetres > NamedStartFarOff) ? nearest : kept;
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

/// The task that comes after this one on a run of places on the way, under the same words; none after the run's end,
/// or for a task that is no such place.
const ReachPointTask* NextLeg(const BaseTask& leg) {
    const auto* next = dynamic_cast<const ReachPointTask*>(leg.NextTask.lock().get());
    return next && dynamic_cast<const ReachPointTask*>(&leg) && next->TaskText == leg.TaskText ? next : nullptr;
}

/// Which flag of a run by places on the way the task is, and how many the run has: 1 of 1 for any other task.
std::pair<int, int> LegOfRun(const Qwest& quest, const BaseTask& task) {
    const BaseTask* first = &task;
    for (bool earlier = true; earlier && first;) {
        earlier = false;
        for (const std::shared_ptr<BaseTask>& other : quest.TasksList) {
            if (NextLeg(*other) == first && other.get() != &task) {
                first = other.get();
                earlier = true;
                break;
            }
        }
    }
    int number = 0;
    int count = 0;
    for (const BaseTask* leg = first; leg && count < static_cast<int>(quest.TasksList.size()); leg = NextLeg(*leg)) {
        ++count;
        if (leg == &task) {
            number = count;
        }
    }
    return number == 0 ? std::pair{1, 1} : std::pair{number, count};
}

/// The words with their spaces made unbreakable: a wrap that left "9 M" or "2, 9 M" alone on a row of their own
/// read as a second line, where the flag's number and its metres belong with each other.
std::string Unbroken(std::string_view words) {
    std::string kept;
    for (const char character : words) {
        kept += character == ' ' ? std::string_view("\u00A0") : std::string_view(&character, 1);
    }
    return kept;
}

/// The task's words and, as the next job's line does, how far its target is: its marker shows that too, but only
/// while the target is before the camera, and a player who has turned away still wants to know. The line and the
/// marker always read the same metres, to the same flag: on a run by places on the way, under one task's words, the
/// line says which flag of the run this one is, where the run's whole length beside a flag that read its own read as
/// two answers to one question.
std::string TaskLine(GameEventManager& manager) {
    const Qwest& quest = *manager.MarkedQwest;
    const Ref<BaseTask> task = quest.GetCurrentTask();
    std::string line = "<color=amber><icon=flag></color> " + task->TaskStatus();
    const auto interactions = Character::PlayerInteractionsManager::Instance();
    if (interactions && interactions->IsDrivingAVehicle() && dynamic_cast<const ReachPointTask*>(task.Get())) {
        line.append("\n").append(ReachPointTask::DriverLine);
    }
    const auto [leg, legs] = LegOfRun(quest, *task);
    if (legs > 1) {
        line.insert(std::min(line.find('\n'), line.size()), ": " + Unbroken(fmt::format("flag {} of {}", leg, legs)));
    }
    const Ref<Transform> target = quest.GetQwestTarget();
    const Ref<Transform> lead = manager.MarkedLead();
    if (!interactions) {
        return line;
    }
    // The metres stand beside the words that name the place, above a count or a hint on the line under them.
    const Ref<Transform> measured = target ? target : lead;
    if (measured) {
        const int metres =
            Math::TruncateToInt(Vector3::Distance(interactions->GetPlayerPosition(), measured->Position()));
        const size_t wordsEnd = std::min(line.find('\n'), line.size());
        line.insert(wordsEnd, "," + Unbroken(" " + StringsUtility::FormatMetres(metres)));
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
        const Ref<Qwest> chosen =
            ChooseNextStart(manager.AvailableQwests(), namedStart, closestToNamed, hero->Position());
        const float metres = chosen ? Vector3::Distance(chosen->StartPosition, hero->Position()) : 0.0f;
        closestToNamed = chosen == namedStart ? std::min(closestToNamed, metres) : metres;
        namedStart = chosen;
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
    Find<Label>()->SetText(quest ? TaskLine(*manager) : NextStartLine(*manager));
}

}  // namespace Game::Quests
