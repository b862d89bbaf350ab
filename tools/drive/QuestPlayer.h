#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "tools/drive/Script.h"

namespace Game::Quests {
class BaseTask;
class CollectItemsTask;
class BoardingTask;
class DrivingTask;
class Qwest;
}  // namespace Game::Quests

namespace Game::Character {
class HitEntity;
}  // namespace Game::Character

namespace Drive {

class Session;

/// Plays quests through the game's own triggers, buttons and events. It spares itself the skill: it teleports the hero
/// and his vehicle, and its blows never miss. It throws when a task cannot be done, or when the people or vehicles that
/// a task needs do not stand near the place where the task begins, or when someone who speaks to the hero face to face
/// at a quest's start or end, or whom a task sends him to meet, is not there as he comes, or when someone who rings him
/// stands beside him, or when a quest's opening or closing lines hold the hero where somebody will set upon him.
class QuestPlayer {
public:
    explicit QuestPlayer(Session& session) : session(session) {}

    /// Taps until no dialog or reward panel is left.
    void TapThrough();

    /// On foot; he gets out of his vehicle first.
    void GoTo(Engine::Vector3 position);

    /// Walks into the start of an offered quest.
    void Begin(const std::string& questName);

    /// Does the marked quest's current task.
    void PlayTask();

    /// Does its tasks until it is over.
    void PlayToEnd();

    /// Stays in front of the boss and presses the attack button until he falls.
    void FightBoss();

private:
    void Say(std::string_view command, const Arguments& words);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);
    void GetOut();
    /// Nobody who would attack the hero stands within reach of him as a dialog of the quest holds him still: its
    /// opening and closing lines, and those with which a task begins or ends.
    void ExpectNobodyToSetUponHero();
    /// Someone whose line reads as a call must not be standing with the hero.
    void ExpectCallerAway();
    /// Whoever speaks to the hero face to face stands at a speaking distance from him, not in his shoulder.
    void ExpectSpeakerAtSpeakingDistance();
    /// Whoever of the quest's speakers a point task names ("Meet Vic at the garage") must stand by its point, and
    /// whoever speaks its end face to face by the place where it may end.
    void ExpectPeopleOfTask(const Game::Quests::Qwest& quest, const Game::Quests::BaseTask& task);
    /// Comes within sight of the point from where the hero is, in his vehicle if he drives, and waits for each of them
    /// to stand by it.
    void ExpectPeopleAt(const Engine::List<std::string>& names, Engine::Vector3 point, std::string_view occasion);
    /// Those whom a fight sends the hero to fell, as many as it needs, stand within its reach as it begins: also where
    /// another quest has just felled them.
    void ExpectFoesOfTask(const Game::Quests::BaseTask& task, Engine::Vector3 place);
    /// What a task needs must stand near the place where it begins.
    void Board(const Game::Quests::BoardingTask& task, Engine::Vector3 place);
    void Drive(const Game::Quests::DrivingTask& task);
    void Collect(const Game::Quests::CollectItemsTask& task, Engine::Vector3 place);
    void Defeat(const std::function<bool(const Game::Character::HitEntity&)>& isWanted, Engine::Vector3 place);
    /// A massacre's victims are whom its marks stand over, as the player is shown them, nearest first, within the
    /// task's reach. A mark over one of the quest's own people is a fault of the quest.
    void DefeatMarked(const Game::Quests::Qwest& quest, Engine::Vector3 place);
    void Buy(int itemId);

    Session& session;
};

}  // namespace Drive
