#pragma once

#include "engine/scene/Component.h"

namespace Game::Enemy {

/// Tells explosions that the object is the hips of a ragdoll.
class RagdollMark final : public Engine::Component {};

}  // namespace Game::Enemy
