#pragma once

#include "engine/physics/Queries.h"

namespace Game::Character {
class HitEntity;
}

namespace Game::Weapons {

/// The first thing on a ray that would stop a shot. It passes through the shooter, whom a camera's ray meets from
/// behind, and through triggers that belong to no entity.
std::optional<Engine::RayHit> CastShotRay(const Engine::Ray& ray, float distance, Engine::LayerMask layers,
                                          Engine::Ref<Character::HitEntity> shooter);

}  // namespace Game::Weapons
