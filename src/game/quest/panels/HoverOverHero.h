#pragma once

#include "engine/math/Vector.h"

namespace Engine {
class Transform;
}

namespace Game::Quests {

/// Where an arrow that hovers over the hero goes this step: over the vehicle that he drives, at its arrow point; after
/// his ragdoll's hips, easing, while he lies; else `standingShift` above him. `bob` is added to each.
Engine::Vector3 HoverOverHero(const Engine::Transform& arrow, Engine::Vector3 ragdollShift,
                              Engine::Vector3 standingShift, Engine::Vector3 bob);

}  // namespace Game::Quests
