#pragma once

#include "engine/math/Vector.h"

namespace Game::Quests {

class BaseTask;
class Qwest;

/// Where the quest had sent or taken the hero last before this task of it began: the point of the last task before it
/// that has one, or the quest's start.
Engine::Vector3 PlaceBefore(const Qwest& quest, const BaseTask& task);

/// Where the quest has the hero be while this task runs: its own point, or else the place before it.
Engine::Vector3 PlaceOfTask(const Qwest& quest, const BaseTask& task);

}  // namespace Game::Quests
