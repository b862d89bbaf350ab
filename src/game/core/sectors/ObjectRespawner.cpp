#include "game/core/sectors/ObjectRespawner.h"

#include "engine/scene/Essentials.h"
#include "game/core/CoreLinks.h"
#include "game/core/pools/PoolManager.h"

using namespace Engine;

namespace Game {

void ObjectRespawner::Describe(TypeBuilder<ObjectRespawner>& type) {
    type.Field("ObjectPrefab", &ObjectRespawner::ObjectPrefab);
    type.Field("ObjectType", &ObjectRespawner::ObjectType);
    type.Field("RespawnTime", &ObjectRespawner::RespawnTime);
    type.Field("SpawnGuardNpc", &ObjectRespawner::SpawnGuardNpc);
    type.Field("SpawnManiacNpc", &ObjectRespawner::SpawnManiacNpc);
    type.Field("isTaken", &ObjectRespawner::isTaken);
    type.Field("DebugVal", &ObjectRespawner::DebugVal);
    type.State("controlledObject", &ObjectRespawner::controlledObject);
    type.State("lostControllTime", &ObjectRespawner::lostControllTime);
}
REGISTER_CLASS(ObjectRespawner);

void ObjectRespawner::OnEnable() {
    const bool isFirstTime = !std::exchange(awaked, true);
    if (!ObjectPrefab) {
        return;
    }
    if (isFirstTime) {
        Prepare();
    }
    const bool isCollectionPoint = ObjectType == RespawnedObjectType::CollectionItem;
    if (!controlledObject && Time::Now() >= lostControllTime && !(isCollectionPoint && isTaken)) {
        Spawn();
    }
    if (!controlledObject) {
        return;
    }
    // The copy stands beside the point, not under it, so that it is not switched off with it.
    controlledObject->GetTransform().SetParent(GetTransform().Parent());
    controlledObject->SetActive(true);
    if (isCollectionPoint) {
        CoreLinks::Get().CollectionItemPlaced.Emit(*this, *controlledObject);
    }
    if (DebugVal) {
        Log::Info("controlledObject = {} respawner = {}", controlledObject->Name(), GetObject().Path());
    }
}

void ObjectRespawner::BringBack() {
    if (controlledObject || ObjectType != RespawnedObjectType::Entity) {
        return;
    }
    lostControllTime = std::min(lostControllTime, Time::Now());
    if (IsRunning()) {
        OnEnable();
    }
}

void ObjectRespawner::Prepare() {
    if (GetTransform().ChildCount() > 0) {
        Destroy(GetTransform().Child(0).GetObject());
    }
    const auto& isCollectionPickup = CoreLinks::Get().IsCollectionPickup;
    if (isCollectionPickup && isCollectionPickup(*ObjectPrefab)) {
        SetCollectionRespawner();
        if (DebugVal) {
            Log::Info("isTaken = {}", isTaken);
        }
    }
}

void ObjectRespawner::Spawn() {
    PoolManager& pools = *PoolManager::Instance();
    controlledObject = pools.GetFromPool(ObjectPrefab, GetTransform().Position(), GetTransform().Rotation());
    if (ObjectType == RespawnedObjectType::Entity) {
        CoreLinks::Get().EntitySpawned.Emit(*this, *controlledObject);
    }
    pools.AddBeforeReturnEvent(controlledObject, this, &ObjectRespawner::OnCopyReturning);
}

void ObjectRespawner::OnCopyReturning(SceneObject& copy) {
    controlledObject = nullptr;
    if (WasUsedUp(copy)) {
        lostControllTime = Time::Now() + RespawnTime;
        return;
    }
    // The sectors round the station he rides to come on while he is still below, so a copy taken out then goes back
    // at once; without this the place would stay empty until its sector had been switched off and on again.
    const auto& isHeroInMetro = CoreLinks::Get().IsHeroInMetro;
    if (ObjectType == RespawnedObjectType::Entity && isHeroInMetro && isHeroInMetro()) {
        StartRoutine(SpawnAgainAfterTheMetro());
    }
}

Routine ObjectRespawner::SpawnAgainAfterTheMetro() {
    co_await Until([] { return !CoreLinks::Get().IsHeroInMetro(); });
    // A point whose sector went off meanwhile has ended this wait with its object; one that is on takes its turn now.
    if (IsRunning() && !controlledObject) {
        OnEnable();
    }
}

bool ObjectRespawner::WasUsedUp(SceneObject& copy) const {
    const CoreLinks& links = CoreLinks::Get();
    const auto& ask = ObjectType == RespawnedObjectType::Entity ? links.EntityWasKilled : links.PickupWasTaken;
    return ObjectType != RespawnedObjectType::None && ask && ask(copy);
}

REGISTER_CLASS(ControlableObjectRespawner);

void ControlableObjectRespawner::SetNewObject(Ref<SceneObject> prefab, RespawnedObjectType newObjectType,
                                              bool instantReturn) {
    if (!prefab) {
        return;
    }
    if (controlledObject && instantReturn) {
        PoolManager::Instance()->ReturnToPool(controlledObject);
    }
    ObjectPrefab = prefab;
    if (newObjectType != RespawnedObjectType::None) {
        ObjectType = newObjectType;
    }
    lostControllTime = Time::Now() - 2.0f * RespawnTime;
    if (IsRunning()) {
        OnEnable();
    }
}

}  // namespace Game
