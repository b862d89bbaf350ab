#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Signal.h"

namespace Engine {
class SceneObject;
class SoundSource;
class Transform;
}  // namespace Engine

namespace Game {

class ObjectRespawner;
struct RemotePrefs;

/// Those who keep a piece of the player's progress, in the order in which a new game clears them.
enum class ProgressOwner { Stats, Weapons, Quests, Shop, Loadout, Factions, Wallet, Garage, ServerTime, Notices };

/// A marker on the HUD that follows a target. Destroying it takes it off the HUD, if the HUD is still there.
class TargetMark {
public:
    virtual ~TargetMark() = default;

    /// None hides the marker.
    virtual void SetTarget(Engine::Ref<Engine::Transform> target) = 0;
};

/// Everything that game/core needs from the folders above it, which it may not include. The folder named at each
/// member fills it in when the program starts, from the source of the class concerned:
///
///     static const bool isLinked = CoreLinks::Register([](CoreLinks& links) {
///         links.ResetProgress[ProgressOwner::Garage] = &GarageManager::ClearGarageInfo;
///     });
///
/// Core does without a member that is empty.
struct CoreLinks {
    /// Each owner: forget your part of the progress.
    std::map<ProgressOwner, std::function<void()>> ResetProgress;

    /// character: the hero, or none while there is none.
    std::function<Engine::Ref<Engine::Transform>()> FindHero;

    /// quest: what the quest arrow points at, or none.
    std::function<Engine::Ref<Engine::Transform>()> FindQuestGoal;

    /// quest: whoever speaks to the hero face to face in the dialog under way, standing by him; none for a dialog
    /// without such a speaker.
    std::function<Engine::Ref<Engine::Transform>()> FindDialogSpeaker;
    /// quest: that speaker steps to a speaking distance from the hero, where there is room.
    std::function<void()> StandDialogSpeaker;

    /// character: whether the entity on or below this pooled object was killed, rather than despawned.
    std::function<bool(Engine::SceneObject& copy)> EntityWasKilled;

    /// vehicle: whether the hero is down in the metro, where the people of the streets go back to their pools.
    std::function<bool()> IsHeroInMetro;

    /// npc: a respawn point has taken an entity from its pool; choose its controller by the point's flags.
    Engine::Signal<ObjectRespawner&, Engine::SceneObject&> EntitySpawned;

    /// pickups: whether the pickup on this pooled object was taken, rather than despawned.
    std::function<bool(Engine::SceneObject& copy)> PickupWasTaken;

    /// pickups: whether a template carries a collection pickup.
    std::function<bool(Engine::SceneObject& prefab)> IsCollectionPickup;

    /// pickups: a collection point that holds its item has been switched on.
    Engine::Signal<ObjectRespawner&, Engine::SceneObject&> CollectionItemPlaced;

    /// pickups: the radio has been tuned to the station of this name; tell the message feed.
    Engine::Signal<const std::string&> RadioStationTuned;

    /// traffic: a limit has been set, to this unclamped number; refresh the slider and the traffic manager.
    Engine::Signal<int> VehicleLimitSet;
    Engine::Signal<int> PedestrianLimitSet;

    /// ui: a new HUD marker of this kind ("Kill", "Pickup").
    std::function<std::unique_ptr<TargetMark>(const std::string& markType)> AddTargetMark;

    /// ui: the background music's source, which the radio borrows.
    std::function<Engine::Ref<Engine::SoundSource>()> FindMusicSource;

    /// services: the saved game has been loaded; start the advertising clock at `time_delay_first_ads`.
    Engine::Signal<const RemotePrefs&> RemotePrefsLoaded;

    /// services: the benchmark's verdict, as the name and value of an analytics event of action type P.
    Engine::Signal<const std::string&, int> BenchmarkConcluded;

    static CoreLinks& Get();

    /// What `FindHero` answers; none while it is empty.
    static Engine::Ref<Engine::Transform> Hero();
    /// What `FindQuestGoal` answers; none while it is empty.
    static Engine::Ref<Engine::Transform> QuestGoal();
    /// What `FindDialogSpeaker` answers; none while it is empty.
    static Engine::Ref<Engine::Transform> DialogSpeaker();
    /// Calls `StandDialogSpeaker`, unless it is empty.
    static void StandDialogSpeakerForTalk();

    /// Always true, so that it can initialise a static.
    static bool Register(void (*fill)(CoreLinks& links));
};

}  // namespace Game
