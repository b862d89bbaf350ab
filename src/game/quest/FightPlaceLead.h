#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace Game::Quests {

class BaseTask;
class Qwest;

/// A fight among the people of a place has no target of its own: its marks go to whoever is nearest the hero. A hero
/// whom a death has sent to the hospital, or who has wandered off, would have nothing before him that shows the way
/// back, so from this far off the arrow, the marker and the map lead to the place where the quest sent him for it.
inline constexpr float AwayFromTheFight = 20.0f;  ///< metres

/// Nearer the hero than this, one of the fight's foes has him fight here rather than go back.
inline constexpr float FoeNearTheHero = 15.0f;  ///< metres

/// Whether one of those whom the task sends the hero to fell is within `FoeNearTheHero` of him: he is in the fight.
bool IsFoeNear(const BaseTask& task, Engine::Vector3 hero);

/// Where the screen leads the hero back to the marked quest's fight: the place of its current task while that task is
/// a fight among the people of a place, the hero is farther than `AwayFromTheFight` from it and none of its foes is
/// within `FoeNearTheHero` of him; none otherwise.
std::optional<Engine::Vector3> FightToLeadBackTo(const Qwest& quest, Engine::Vector3 hero);

}  // namespace Game::Quests
