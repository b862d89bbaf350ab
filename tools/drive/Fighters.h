#pragma once

#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "game/npc/status/BaseStatusNPC.h"

/// Who is in a fight with the hero, as the script commands that fight see it.
namespace Drive::Fighters {

inline constexpr float FoeReach = 40.0f;  ///< metres: a fighter farther off is out of the fight

/// Somebody on his feet who has the hero as his target.
bool IsAfterHero(const Game::Enemy::BaseStatusNPC& person);

/// Somebody on his feet whose side is at war with the hero's.
bool IsHostile(const Game::Enemy::BaseStatusNPC& person);

/// The nearest within `FoeReach` of the hero who passes the test, or none.
Engine::Ref<Game::Enemy::BaseStatusNPC> Nearest(bool (*isWanted)(const Game::Enemy::BaseStatusNPC&));

/// Those within `FoeReach` who are after him now.
Engine::List<Engine::Ref<Game::Enemy::BaseStatusNPC>> Foes();

}  // namespace Drive::Fighters
