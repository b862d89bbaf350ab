/*
 * Sorts the city's small objects by the sector they stand in at the start, and then switches them
 * as `SectorManager` signals. `OnStart` collects the objects, files each under its sector, sets
 * its first state and only then listens, since the signals carry changes and not the whole block.
 * Props restore themselves when they are switched off here.
 */
#include "game/core/sectors/StashManager.h"

#include <unordered_set>

#include "engine/scene/Essentials.h"
#include "game/core/sectors/PseudoDynamicObject.h"
#include "game/core/sectors/SectorManager.h"

using namespace Engine;

namespace Game {
namespace {

/// The objects that carry a `T` under the root, or anywhere without one.
template <class T>
List<Ref<SceneObject>> ObjectsWith(Ref<SceneObject> root) {
    List<Ref<SceneObject>> objects;
    for (const Ref<T>& found :
         root ? root->FindAllInChildren<T>(Inactive::Include) : FindAllInScene<T>(Inactive::Include)) {
        // `ISectorBound` is not itself a component, so the way to the object leads through a cast
        // to `Component`.
        objects.push_back(found.template As<Component>()->GetObject());
    }
    return objects;
}

}  // namespace

REGISTER_CLASS(CityObject);

void StashManager::Describe(TypeBuilder<StashManager>& type) {
    type.Priority(Priority::Managers);
    type.Field("RootCity", &StashManager::RootCity);
    type.Field("ObjectsToManage", &StashManager::ObjectsToManage);
    type.Property("ObjectsOn", [](const StashManager& stash) { return stash.CountObjects(true); });
    type.Property("ObjectsOff", [](const StashManager& stash) { return stash.CountObjects(false); });
}
REGISTER_CLASS(StashManager);

Ref<StashManager> StashManager::Instance() {
    // The search serves callers that ask before `OnCreate` has run.
    if (!instance) {
        instance = FindInScene<StashManager>();
    }
    return instance;
}

void StashManager::OnCreate() {
    instance = this;
}

void StashManager::OnStart() {
    // The city is generated as it loads, so no list in a file could name its objects.
    UpdateObjects();

    SectorManager& sectors = *SectorManager::Instance();
    const List<int> activeSectors = sectors.GetAllActiveSectors();
    // The public list is emptied here, and from now on `objectsMap` holds the objects.
    for (const Ref<SceneObject>& object : std::exchange(ObjectsToManage, {})) {
        const int sector = sectors.GetSector(object->GetTransform().Position());
        objectsMap[sector].push_back(object);
        object->SetActive(activeSectors.Contains(sector));
    }
    sectors.AddOnActivateListener(this, &StashManager::SectorsToUnstash);
    sectors.AddOnDeactivateListener(this, &StashManager::SectorsToStash);
}

void StashManager::UpdateObjects() {
    // Dead references go first, so that they do not count as earlier objects in the log.
    ObjectsToManage.RemoveIf([](const Ref<SceneObject>& object) { return !object; });
    const int earlierCount = ObjectsToManage.Count();
    const List<Ref<SceneObject>> props = ObjectsWith<PseudoDynamicObject>(RootCity);
    ObjectsToManage.Append(ObjectsWith<CityObject>(RootCity));
    ObjectsToManage.Append(props);
    // These are sought in the whole scene, even when `RootCity` is set.
    ObjectsToManage.Append(ObjectsWith<ISectorBound>(nullptr));

    std::unordered_set<ObjectId> listed;
    // An object can be found more than once, for instance as both a city object and a prop, or
    // because it was listed by hand. Inserting a known id fails, and that entry is dropped. A
    // duplicate left in would be counted twice.
    ObjectsToManage.RemoveIf([&](const Ref<SceneObject>& object) { return !listed.insert(object.Id()).second; });
    Log::Info("Added {0}/{1} Managing objects found. \nManaging objects: {2}", ObjectsToManage.Count() - earlierCount,
              props.Count(), ObjectsToManage.Count());
}

void StashManager::ToggleSectorsObjects(const List<int>& sectors, bool switchedOn) {
    for (const int sector : sectors) {
        for (const Ref<SceneObject>& object : objectsMap[sector]) {
            // An object may have been destroyed since it was filed, and its entry stays in the
            // map.
            if (object) {
                object->SetActive(switchedOn);
            }
        }
    }
}

int StashManager::CountObjects(bool switchedOn) const {
    int count = 0;
    for (const auto& [sector, objects] : objectsMap) {
        for (const Ref<SceneObject>& object : objects) {
            // The comparison binds before the `&&`, so a destroyed object counts neither as on nor
            // as off.
            count += object && object->IsSwitchedOn() == switchedOn ? 1 : 0;
        }
    }
    return count;
}

void StashHelper::Describe(TypeBuilder<StashHelper>& type) {
    type.Method("UpdateObjects", &StashHelper::UpdateObjects);
}
REGISTER_CLASS(StashHelper);

}  // namespace Game
