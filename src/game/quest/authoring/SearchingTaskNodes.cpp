/*
 * Builds the tasks about collecting items, boarding vehicles and killing a number of victims from
 * the settings of their nodes. The boarding and the massacre nodes each share a `Filled` that
 * copies the common settings, while `NewTask` picks the class and sets what is special to it. The
 * settings of marks are passed on as they are, without a check here. Several fields have other
 * names in the task than in the node, so follow the assignments when renaming one.
 */
#include "game/quest/authoring/SearchingTaskNodes.h"

#include "engine/scene/Essentials.h"
#include "game/quest/tasks/BuyTasks.h"

using namespace Engine;

namespace Game::Quests {

void CollectItemTaskNode::Describe(TypeBuilder<CollectItemTaskNode>& type) {
    type.Inherits<TaskNode>();
    type.Field("ItemCount", &CollectItemTaskNode::ItemCount);
    type.Field("QwestPickupType", &CollectItemTaskNode::QwestPickupType);
    type.Field("TagetFaction", &CollectItemTaskNode::TagetFaction);
    type.Field("MarksCount", &CollectItemTaskNode::MarksCount);
    type.Field("MarksTypeNPC", &CollectItemTaskNode::MarksTypeNPC);
    type.Field("MarksTypePickUp", &CollectItemTaskNode::MarksTypePickUp);
}
REGISTER_CLASS(CollectItemTaskNode);

TaskNode::Task CollectItemTaskNode::NewTask() const {
    const auto task = std::make_shared<CollectItemsTask>();
    // The authored number is only the starting value of the task, hence the different name.
    task->InitialCountToCollect = ItemCount;
    task->PickupType = QwestPickupType;
    task->TargetFaction = TagetFaction;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksTypePickUp = MarksTypePickUp;
    return task;
}

// Unlike the nodes below it, this base isn't registered. Its fields reach the derived nodes
// through their `Inherits<BoardingTaskNode>()`.
void BoardingTaskNode::Describe(TypeBuilder<BoardingTaskNode>& type) {
    type.Inherits<TaskNode>();
    type.Field("MarksCount", &BoardingTaskNode::MarksCount);
    type.Field("MarksType", &BoardingTaskNode::MarksType);
}

TaskNode::Task BoardingTaskNode::Filled(std::shared_ptr<BoardingTask> task) const {
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    return task;
}

void StealAVehicleTaskNode::Describe(TypeBuilder<StealAVehicleTaskNode>& type) {
    type.Inherits<BoardingTaskNode>();
    type.Field("VehicleName", &StealAVehicleTaskNode::VehicleName);
    type.Field("VehicleType", &StealAVehicleTaskNode::VehicleType);
}
REGISTER_CLASS(StealAVehicleTaskNode);

TaskNode::Task StealAVehicleTaskNode::NewTask() const {
    const auto task = std::make_shared<StealAVehicleTask>();
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = VehicleType;
    // `Filled` comes last because it takes and returns base pointers, through which the fields set
    // above can't be reached.
    return Filled(task);
}

void UseAVehicleTaskNode::Describe(TypeBuilder<UseAVehicleTaskNode>& type) {
    type.Inherits<BoardingTaskNode>();
    type.Field("carSpawnPointPosition", &UseAVehicleTaskNode::carSpawnPointPosition);
}
REGISTER_CLASS(UseAVehicleTaskNode);

TaskNode::Task UseAVehicleTaskNode::NewTask() const {
    const auto task = std::make_shared<CheckAVehicleTast>();
    // Position and rotation come from the same marker, or both from the node itself when there is
    // none, so they can't be mixed.
    task->carSpawnPoint = PositionOf(carSpawnPointPosition);
    task->carSpawnRotation = RotationOf(carSpawnPointPosition);
    return Filled(task);
}

void MassacareBuyItemNode::Describe(TypeBuilder<MassacareBuyItemNode>& type) {
    type.Inherits<TaskNode>();
    type.Field("RequiredVictimsCount", &MassacareBuyItemNode::RequiredVictimsCount);
    type.Field("MarksCount", &MassacareBuyItemNode::MarksCount);
    type.Field("MarksTypeNPC", &MassacareBuyItemNode::MarksTypeNPC);
}
REGISTER_CLASS(MassacareBuyItemNode);

// Leaves `WeaponItemID` alone, because this node has no such field; `MassacreTaskNode` sets it
// before calling here.
TaskNode::Task MassacareBuyItemNode::Filled(std::shared_ptr<MassacreTask> task) const {
    task->RequiredVictimsCount = RequiredVictimsCount;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    return task;
}

TaskNode::Task MassacareBuyItemNode::NewTask() const {
    return Filled(std::make_shared<MassacreTaskBuyItem>());
}

void MassacreTaskNode::Describe(TypeBuilder<MassacreTaskNode>& type) {
    // Brings in the counts and the type of marks from the base node, so only the weapon is added
    // here.
    type.Inherits<MassacareBuyItemNode>();
    type.Field("WeaponItemID", &MassacreTaskNode::WeaponItemID);
}
REGISTER_CLASS(MassacreTaskNode);

TaskNode::Task MassacreTaskNode::NewTask() const {
    const auto task = std::make_shared<MassacreTask>();
    task->WeaponItemID = WeaponItemID;
    return Filled(task);
}

}  // namespace Game::Quests
