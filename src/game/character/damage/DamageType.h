/*
 * Names the kinds of damage that hits carry and defences absorb.
 */
#pragma once

namespace Game::Character {

enum class DamageType { Instant, MeleeHit, Bullet, Explosion, Water, Collision, Energy };

}  // namespace Game::Character
