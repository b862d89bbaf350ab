#pragma once

#include "game/factions/Faction.h"
#include "game/pickups/QwestPickupType.h"
#include "game/quest/authoring/TaskNode.h"
#include "game/vehicle/VehicleList.h"
#include "game/vehicle/VehicleType.h"

namespace Game::Quests {

// The nodes of the tasks in `SearchingTasks.h`. Types of marks are the names of the HUD's presets.

class BoardingTask;
class MassacreTask;

class CollectItemTaskNode final : public TaskNode {
public:
    static void Describe(Engine::TypeBuilder<CollectItemTaskNode>& type);

    int ItemCount = 1;
    Quests::QwestPickupType QwestPickupType = Quests::QwestPickupType::Phone;
    Factions::Faction TagetFaction = Factions::Faction::NoneFaction;
    int MarksCount = 2;
    std::string MarksTypeNPC = "Kill";
    std::string MarksTypePickUp = "Pickup";

protected:
    Task NewTask() const override;
};

/// The base of the nodes that send the hero to a vehicle.
class BoardingTaskNode : public TaskNode {
public:
    static void Describe(Engine::TypeBuilder<BoardingTaskNode>& type);

    int MarksCount = 2;
    std::string MarksType = "Vehicle";

protected:
    Task Filled(std::shared_ptr<BoardingTask> task) const;
};

class StealAVehicleTaskNode final : public BoardingTaskNode {
public:
    static void Describe(Engine::TypeBuilder<StealAVehicleTaskNode>& type);

    Vehicle::VehicleList VehicleName = Vehicle::VehicleList::None;
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Any;

protected:
    Task NewTask() const override;
};

class UseAVehicleTaskNode final : public BoardingTaskNode {
public:
    static void Describe(Engine::TypeBuilder<UseAVehicleTaskNode>& type);

    Engine::Ref<Engine::Transform> carSpawnPointPosition;  ///< by default the node's own

protected:
    Task NewTask() const override;
};

/// A massacre with the weapon that has been drawn for the spontaneous quest.
class MassacareBuyItemNode : public TaskNode {
public:
    static void Describe(Engine::TypeBuilder<MassacareBuyItemNode>& type);

    int RequiredVictimsCount = 50;
    int MarksCount = 5;
    std::string MarksTypeNPC = "Kill";

protected:
    Task NewTask() const override;
    Task Filled(std::shared_ptr<MassacreTask> task) const;
};

/// A massacre with a weapon of the author's choice.
class MassacreTaskNode final : public MassacareBuyItemNode {
public:
    static void Describe(Engine::TypeBuilder<MassacreTaskNode>& type);

    int WeaponItemID = 0;

protected:
    Task NewTask() const override;
};

}  // namespace Game::Quests
