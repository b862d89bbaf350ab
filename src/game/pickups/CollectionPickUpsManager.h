#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/pickups/PickupTypes.h"

namespace Game {
class ObjectRespawner;
}  // namespace Game

namespace Game::PickUps {

/// Keeps count of the collectibles that the player has found, and tells the achievements of a complete collection.
/// Progress is stored by each spawner's place in the hierarchy, so adding or removing one wipes it.
class CollectionPickUpsManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CollectionPickUpsManager>& type);

    /// None outside the game scene.
    static Engine::Ref<CollectionPickUpsManager> Instance() { return _instance; }

    bool restart = false;                                 ///< for development: forget the progress at every start
    Engine::Ref<Engine::Transform> collectionsContainer;  ///< above all spawners of collectibles

    Engine::Signal<> OnManagerInitAction;  ///< the counts are known
    Engine::Signal<CollectionTypes> OnElementTakenEvent;

    int TotalOf(CollectionTypes collection) const;
    int TakenOf(CollectionTypes collection) const;

    /// A spawner has put out this collectible.
    void OnPickupCreate(ObjectRespawner& spawner, Engine::SceneObject& pickup);

    /// Does nothing for a pickup that came from no spawner of collectibles.
    void ElementWasTaken(Engine::SceneObject& pickup);

    void SaveCollections() const;
    void LoadCollections();
    void ResetCollections();

protected:
    void OnCreate() override;

private:
    void PrepareSpawner(ObjectRespawner& spawner, bool isTaken);
    void RefreshAmmount();

    static inline Engine::Ref<CollectionPickUpsManager> _instance;

    Engine::List<Engine::Ref<ObjectRespawner>> collectionRespauners;
    Engine::List<bool> collectinBools;  ///< for each spawner: taken
    Engine::OrderedMap<Engine::Ref<Engine::SceneObject>, Engine::Ref<ObjectRespawner>> pickUpRespawnerDict;
    Engine::OrderedMap<CollectionTypes, int> totalAmmount;
    Engine::OrderedMap<CollectionTypes, int> countAmmount;
};

}  // namespace Game::PickUps
