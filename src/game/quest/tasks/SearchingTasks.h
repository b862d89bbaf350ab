#pragma once

#include <functional>
#include <optional>

#include "game/quest/tasks/BaseTask.h"
#include "game/quest/tasks/VehicleMatch.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Game {
class ISeachProcess;
}  // namespace Game

namespace Game::Quests {

/// The base of the tasks that keep HUD markers on the nearest things that they ask for.
class SearchingTask : public BaseTask {
public:
    void Finished() override;

protected:
    /// Runs the search until the task is finished.
    void StartSearch(std::unique_ptr<ISeachProcess> search);

private:
    Engine::Ref<Engine::SceneObject> searches;
};

/// Collect what the members of a faction drop. Dying loses it all.
class CollectItemsTask final : public SearchingTask {
public:
    static void Describe(Engine::TypeBuilder<CollectItemsTask>& type);

    int InitialCountToCollect = 0;
    QwestPickupType PickupType = QwestPickupType::Phone;
    Factions::Faction TargetFaction{};
    int MarksCount = 0;  ///< of each of the two kinds
    std::string MarksTypeNPC;
    std::string MarksTypePickUp;

    void TaskStart() override;
    std::string TaskStatus() const override;
    void PlayerDeadEvent(DethType type) override;
    void NpcKilledEvent(Engine::Vector3 position, Factions::Faction npcFaction, EntityRef victim,
                        EntityRef killer) override;
    void PickedQwestItemEvent(Engine::Vector3 position, QwestPickupType pickupType,
                              Engine::Ref<BaseTask> relatedTask) override;

private:
    int itemsCollected = 0;
};

/// The base of the tasks that end when the hero gets into the right vehicle. They play no dialog at their start.
class BoardingTask : public SearchingTask {
public:
    static void Describe(Engine::TypeBuilder<BoardingTask>& type);

    int countVisualMarks = 0;
    std::string markVisualType;

    bool Accepts(const Vehicle::DrivableVehicle& vehicle) const { return wanted && wanted->Accepts(vehicle); }
    void GetIntoVehicleEvent(VehicleRef vehicle) override;
    /// The vehicle of the model asked for nearest to `from`, the one that the first mark stands over; none while the
    /// city holds none, or when any model will do. The task has no place of its own, so the arrow, the marker and the
    /// map lead to this one: a mark shows only while its vehicle is in view, and one van at the docks may stand behind
    /// a shed. Any car will do is left to the marks, since one always stands near.
    Engine::Ref<Engine::Transform> NearestWanted(Engine::Vector3 from) const;

protected:
    /// With none, no vehicle will do.
    void LookFor(std::optional<VehicleMatch> match);

private:
    std::optional<VehicleMatch> wanted;
};

/// Find a vehicle of some model or type.
class StealAVehicleTask final : public BoardingTask {
public:
    static void Describe(Engine::TypeBuilder<StealAVehicleTask>& type);

    Vehicle::VehicleList SpecificVehicleName{};  ///< `None` for any
    Vehicle::VehicleType VehicleType{};

    void TaskStart() override { LookFor(VehicleMatch{SpecificVehicleName, VehicleType}); }
};

/// Get into the car that the spontaneous quest lends.
class CheckAVehicleTast final : public BoardingTask {
public:
    static void Describe(Engine::TypeBuilder<CheckAVehicleTast>& type);

    Engine::Vector3 carSpawnPoint;
    /// The way the car faces there, so that it stands ready for the drive that follows, as the place's marker does.
    Engine::Quaternion carSpawnRotation;

    void TaskStart() override;
};

/// Kill so many people with a weapon that is lent and cannot be put away. Afterwards the police forget it.
/// It does nothing while the hero is not himself.
class MassacreTask : public SearchingTask {
public:
    static void Describe(Engine::TypeBuilder<MassacreTask>& type);

    int WeaponItemID = 0;
    int RequiredVictimsCount = 0;
    std::string MarksTypeNPC;
    int MarksCount = 0;

    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;

private:
    struct Loan {
        int Slot = 0;
        int ReplacedItemId = 0;
    };

    void LendWeapon();
    void TakeWeaponBack();
    void CountKill(EntityRef victim);

    bool isRunning = false;
    std::optional<Loan> loan;
    int killCount = 0;
};

}  // namespace Game::Quests
