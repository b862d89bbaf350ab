#pragma once

#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace Game::Enemy {

/// A bone of a body that lay as a ragdoll, with the rotation it lay in.
struct StoredBone {
    Engine::Ref<Engine::Transform> Transform;
    Engine::Quaternion StoredRotation;  ///< in the world
};

/// Turns each bone from its animated rotation towards the one it lay in, by the weight of the lying pose: in the world,
/// so that a bone lies where it lay whatever moved above it (the root's placement, a bone that keeps its pose). Parents
/// come before their children, so that each bone starts from where its parent has just put it.
void BlendTowardsStoredPose(const Engine::List<StoredBone>& bones, float storedWeight);

}  // namespace Game::Enemy
