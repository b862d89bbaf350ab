#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace Game {

/// Marks the classes whose objects the stash collects wherever they stand: respawn points, traffic lights and effect
/// areas.
class ISectorBound {
public:
    virtual ~ISectorBound() = default;
};

/// Marks a piece of the city for the stash.
class CityObject final : public Engine::Component {};

/// Switches the city's small things on and off with their sectors. An object keeps the sector that it started in.
class StashManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StashManager>& type);

    /// None in a scene without one.
    static Engine::Ref<StashManager> Instance();

    Engine::Ref<Engine::SceneObject> RootCity;  ///< where city objects and props are looked for; none is everywhere
    Engine::List<Engine::Ref<Engine::SceneObject>> ObjectsToManage;  ///< completed, then used up, at the start

    /// Adds every city object, prop and `ISectorBound` to `ObjectsToManage`, active or not.
    void UpdateObjects();

    void ToggleSectorsObjects(const Engine::List<int>& sectors, bool switchedOn);
    void SectorsToUnstash(const Engine::List<int>& sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(const Engine::List<int>& sectors) { ToggleSectorsObjects(sectors, false); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    int CountObjects(bool switchedOn) const;

    static inline Engine::Ref<StashManager> instance;

    std::map<int, Engine::List<Engine::Ref<Engine::SceneObject>>> objectsMap;
};

/// Offers the collecting of the stash beside it to tools.
class StashHelper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StashHelper>& type);

    void UpdateObjects() { Find<StashManager>()->UpdateObjects(); }
};

}  // namespace Game
