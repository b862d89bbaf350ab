#pragma once

namespace Game::Quests {

/// How the hero died.
enum class DethType { None, Drowing, Falling, Explosion, CarAccident, Shooting };

}  // namespace Game::Quests
