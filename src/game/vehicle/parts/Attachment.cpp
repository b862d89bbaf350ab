/*
 * Borrows copies from the pool and gives them back, with the caller's reference telling whether
 * one is still held.
 */
#include "game/vehicle/parts/Attachment.h"

#include "engine/scene/Essentials.h"
#include "game/core/pools/PoolManager.h"

using namespace Engine;

namespace Game::Vehicle {

Ref<SceneObject> AttachFromPool(Ref<SceneObject> prefab, Transform& parent) {
    const Ref<SceneObject> copy = PoolManager::Instance()->GetFromPool(prefab, parent.Position(), parent.Rotation());
    copy->GetTransform().SetParent(parent);
    // The pose is relative to the parent, so it is set after parenting; the scale is the
    // template's, whatever the copy had before.
    copy->GetTransform().SetLocalPose({Vector3::Zero, Quaternion::Identity, prefab->GetTransform().LocalScale()});
    return copy;
}

void DetachToPool(Ref<SceneObject>& copy) {
    // The reference is emptied before the return, so a second call does nothing.
    if (const Ref<SceneObject> returned = std::exchange(copy, nullptr)) {
        PoolManager::Instance()->ReturnToPool(returned);
    }
}

}  // namespace Game::Vehicle
