#pragma once

#include "game/core/sectors/StashManager.h"

namespace Game {

enum class RespawnedObjectType { None = -1, Entity, Pickup, CollectionItem };

/// A place where a pooled person, vehicle or pickup appears whenever the place's sector is switched on and its last
/// one is gone. One that was killed or taken stays away for `RespawnTime`; a collection item, for ever. A person sent
/// back because the hero went down into the metro is back as he comes up, when the place's sector is on by then.
///
/// Author it switched off, under a parent of unit scale that is not stashed. Its first child is a placeholder, and is
/// destroyed.
class ObjectRespawner : public Engine::Component, public ISectorBound {
public:
    static void Describe(Engine::TypeBuilder<ObjectRespawner>& type);

    Engine::Ref<Engine::SceneObject> ObjectPrefab;
    RespawnedObjectType ObjectType = RespawnedObjectType::Entity;
    float RespawnTime = 60.0f;    ///< seconds
    bool SpawnGuardNpc = false;   ///< a person stands armed and ready
    bool SpawnManiacNpc = false;  ///< a person attacks on sight
    bool isTaken = false;         ///< its collection item has been collected
    bool DebugVal = false;        ///< logs what happens

    Engine::Ref<Engine::SceneObject> controlledObject;  ///< the copy that is out, if any

    void SetCollectionRespawner() { ObjectType = RespawnedObjectType::CollectionItem; }
    /// A person who was killed here is due again now, without waiting out `RespawnTime`, and appears at once when the
    /// point is on and holds nobody. Nothing for a point of anything else.
    void BringBack();
    void SetIsTaken(bool taken) { isTaken = taken; }

protected:
    void OnEnable() override;

    float lostControllTime = 0.0f;  ///< the game time from which a new copy may appear

private:
    void Prepare();
    void Spawn();
    void OnCopyReturning(Engine::SceneObject& copy);
    bool WasUsedUp(Engine::SceneObject& copy) const;
    Engine::Routine SpawnAgainAfterTheMetro();

    bool awaked = false;
};

/// A respawn point whose template the game changes, as the garage does.
class ControlableObjectRespawner final : public ObjectRespawner {
public:
    /// The new template is due at once, but appears only when no older copy is out. `None` keeps the type.
    void SetNewObject(Engine::Ref<Engine::SceneObject> prefab, RespawnedObjectType newObjectType, bool instantReturn);

    Engine::Ref<Engine::SceneObject> GetControlledObject() const { return controlledObject; }
};

}  // namespace Game
