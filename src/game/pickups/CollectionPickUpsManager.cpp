/*
 * Records which spawners' collectibles have been taken, and derives from that the counts for each
 * kind. At start it lists the spawners, loads one flag for each by index, empties those already
 * taken and counts. Later each spawner reports the object it puts out, so that a taken object can
 * be traced back to its flag. Taking one changes the flags in memory only, and the caller has to
 * save them.
 */
#include "game/pickups/CollectionPickUpsManager.h"

#include "engine/scene/Essentials.h"
#include "game/character/QuestLinks.h"
#include "game/core/CoreLinks.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/pickups/CollectionPickup.h"
#include "game/pickups/feed/InGameLogManager.h"

using namespace Engine;

namespace Game::PickUps {

namespace {

constexpr std::string_view CollectionsKey = "Collections";

// Registered during static initialization, so the core can reach collectibles without including
// this code. The manager is looked up only when an item is placed, as it does not exist yet here.
const bool areCollectionsLinked = CoreLinks::Register([](CoreLinks& links) {
    links.IsCollectionPickup = [](SceneObject& prefab) { return static_cast<bool>(prefab.Find<CollectionPickup>()); };
    links.CollectionItemPlaced.Connect([](ObjectRespawner& spawner, SceneObject& pickup) {
        CollectionPickUpsManager::Instance()->OnPickupCreate(spawner, pickup);
    });
});

}  // namespace

void CollectionPickUpsManager::Describe(TypeBuilder<CollectionPickUpsManager>& type) {
    type.Priority(Priority::Early);
    type.Field("restart", &CollectionPickUpsManager::restart);
    type.Field("collectionsContainer", &CollectionPickUpsManager::collectionsContainer);
    type.State("collectionRespauners", &CollectionPickUpsManager::collectionRespauners);
    type.Method("TotalOf", &CollectionPickUpsManager::TotalOf);
    type.Method("TakenOf", &CollectionPickUpsManager::TakenOf);
}
REGISTER_CLASS(CollectionPickUpsManager);

void CollectionPickUpsManager::OnCreate() {
    _instance = this;
    // Inactive spawners are included because the flags go by index: one left out would shift all
    // those behind it.
    collectionRespauners = collectionsContainer->FindAllInChildren<ObjectRespawner>(Inactive::Include);
    // Comes before the load, which then reads back the cleared flags.
    if (restart) {
        ResetCollections();
    }
    LoadCollections();
    for (int index = 0; index < collectionRespauners.Count(); ++index) {
        PrepareSpawner(*collectionRespauners[index], collectinBools[index]);
    }
    RefreshAmmount();
    OnManagerInitAction.Emit();
}

void CollectionPickUpsManager::PrepareSpawner(ObjectRespawner& spawner, bool isTaken) {
    spawner.SetCollectionRespawner();
    spawner.SetIsTaken(isTaken);
    // A piece that was taken earlier may already stand in the scene, so it is removed.
    if (isTaken && spawner.controlledObject) {
        PoolManager::Instance()->ReturnToPool(spawner.controlledObject);
    }
}

// An entry that cannot be read counts as not taken, which keeps the others. A wrong number of
// entries drops them all: 20 stored flags for 21 spawners give 21 times false. After this each
// spawner has a flag, on which the indexing elsewhere relies.
void CollectionPickUpsManager::LoadCollections() {
    collectinBools.clear();
    for (const std::optional<bool>& isTaken : BaseProfile::SalvageArray<bool>(CollectionsKey)) {
        collectinBools.push_back(isTaken.value_or(false));
    }
    if (collectinBools.Count() != collectionRespauners.Count()) {
        ResetCollections();
    }
}

void CollectionPickUpsManager::SaveCollections() const {
    BaseProfile::StoreArray(collectinBools, CollectionsKey);
}

// Writes at once, but leaves the counts and the spawners as they are.
void CollectionPickUpsManager::ResetCollections() {
    collectinBools.assign(collectionRespauners.size(), false);
    SaveCollections();
}

int CollectionPickUpsManager::TotalOf(CollectionTypes collection) const {
    return totalAmmount.At(collection);
}

int CollectionPickUpsManager::TakenOf(CollectionTypes collection) const {
    return countAmmount.At(collection);
}

// Counts everything anew. Each kind first gets an entry of 0, so TotalOf and TakenOf can read one
// that has no spawners. The kind is read from the prefab, since a taken piece is no longer there:
// flags of true, false and true for one kind give 2 of 3.
void CollectionPickUpsManager::RefreshAmmount() {
    for (const CollectionTypes collection : EnumValues<CollectionTypes>()) {
        totalAmmount[collection] = 0;
        countAmmount[collection] = 0;
    }
    for (int index = 0; index < collectionRespauners.Count(); ++index) {
        if (const Ref<CollectionPickup> piece = collectionRespauners[index]->ObjectPrefab->Find<CollectionPickup>()) {
            ++totalAmmount[piece->CollectionType];
            countAmmount[piece->CollectionType] += collectinBools[index] ? 1 : 0;
        }
    }
}

void CollectionPickUpsManager::OnPickupCreate(ObjectRespawner& spawner, SceneObject& pickup) {
    // Keeps one entry for each spawner. Without it the spawner's former object, perhaps reused
    // from the pool, would still lead here.
    pickUpRespawnerDict.RemoveIf([&](const auto& entry) { return entry.second == &spawner; });
    pickUpRespawnerDict[pickup] = spawner;
}

void CollectionPickUpsManager::ElementWasTaken(SceneObject& pickup) {
    const Ref<ObjectRespawner>* spawner = pickUpRespawnerDict.Find(&pickup);
    // An entry may be out of date, so the spawner must still hold this very object.
    if (!spawner || (*spawner)->controlledObject != &pickup) {
        return;
    }
    collectinBools[collectionRespauners.IndexOf(*spawner)] = true;
    (*spawner)->SetIsTaken(true);
    // Must precede the message and the test for completion, which both include this piece.
    RefreshAmmount();

    const Ref<CollectionPickup> piece = pickup.Find<CollectionPickup>();
    if (!piece) {
        return;
    }
    const CollectionTypes collection = piece->CollectionType;
    const std::string shownName = piece->m_ShowedName.empty() ? EnumName(collection) : piece->m_ShowedName;
    InGameLogManager::Instance()->RegisterNewMessage(
        MessageType::Collect,
        fmt::format("You have collected {} / {} of {}", TakenOf(collection), TotalOf(collection), shownName));
    OnElementTakenEvent.Emit(collection);
    if (TakenOf(collection) == TotalOf(collection)) {
        // Goes by the enum name, not the shown one, so renaming the value changes what is
        // reported.
        Character::QuestLinks::CollectionCompleted(EnumName(collection));
    }
}

}  // namespace Game::PickUps
