/*
 * Builds the tasks that send the hero to a point, on foot or driving, from the settings of their
 * nodes. Each `NewTask` chooses the class of the task and hands it to the `Filled` of its family,
 * which copies the shared settings and returns it. The variants for buying thus differ from the
 * plain nodes only in the class they make. A new shared setting belongs in `Filled`, so that every
 * variant gets it.
 */
#include "game/quest/authoring/PointTaskNodes.h"

#include "engine/scene/Essentials.h"
#include "game/quest/tasks/BuyTasks.h"

using namespace Engine;

namespace Game::Quests {

void ReachPointTaskNode::Describe(TypeBuilder<ReachPointTaskNode>& type) {
    type.Inherits<TaskNode>();
    type.Field("PointPosition", &ReachPointTaskNode::PointPosition);
    type.Field("AdditionalPointRadius", &ReachPointTaskNode::AdditionalPointRadius);
}
REGISTER_CLASS(ReachPointTaskNode);

TaskNode::Task ReachPointTaskNode::Filled(std::shared_ptr<ReachPointTask> task) const {
    // With no marker set, `PositionOf` gives the node's own position, so the task still gets a
    // point.
    task->PointPosition = PositionOf(PointPosition);
    task->AdditionalPointRadius = AdditionalPointRadius;
    return task;
}

TaskNode::Task ReachPointTaskNode::NewTask() const {
    return Filled(std::make_shared<ReachPointTask>());
}

REGISTER_CLASS(ReachPointTaskNodeBuyItem);

// The fields are inherited and need no `Describe` here; only the class of the task changes.
TaskNode::Task ReachPointTaskNodeBuyItem::NewTask() const {
    return Filled(std::make_shared<ReachPointTaskBuyTask>());
}

REGISTER_CLASS(FinishDrivingAndBuyingQuestNode);

TaskNode::Task FinishDrivingAndBuyingQuestNode::NewTask() const {
    return Filled(std::make_shared<FinishDrivingBuyTask>());
}

void DriveToPointTaskNode::Describe(TypeBuilder<DriveToPointTaskNode>& type) {
    type.Inherits<TaskNode>();
    type.Field("PointPosition", &DriveToPointTaskNode::PointPosition);
    type.Field("SpecificVehicleName", &DriveToPointTaskNode::SpecificVehicleName);
    type.Field("VehicleType", &DriveToPointTaskNode::VehicleType);
    type.Field("PointRadius", &DriveToPointTaskNode::PointRadius);
}
REGISTER_CLASS(DriveToPointTaskNode);

// Takes the base `DrivingTask`, so that one body serves the plain, the buying and the leaving
// task.
TaskNode::Task DriveToPointTaskNode::Filled(std::shared_ptr<DrivingTask> task) const {
    task->PointPosition = PositionOf(PointPosition);
    task->SpecificVehicleName = SpecificVehicleName;
    task->VehicleType = VehicleType;
    task->PointRadius = PointRadius;
    return task;
}

TaskNode::Task DriveToPointTaskNode::NewTask() const {
    return Filled(std::make_shared<DriveToPointTask>());
}

REGISTER_CLASS(DriveToPointTaskNodeBuyItem);

TaskNode::Task DriveToPointTaskNodeBuyItem::NewTask() const {
    return Filled(std::make_shared<DriveToPointBuyCarTask>());
}

void LeaveACarAtPointTaskNode::Describe(TypeBuilder<LeaveACarAtPointTaskNode>& type) {
    type.Inherits<DriveToPointTaskNode>();
    type.Field("AtPointDialog", &LeaveACarAtPointTaskNode::AtPointDialog);
    type.Field("LeaveRange", &LeaveACarAtPointTaskNode::LeaveRange);
}
REGISTER_CLASS(LeaveACarAtPointTaskNode);

TaskNode::Task LeaveACarAtPointTaskNode::NewTask() const {
    const auto task = std::make_shared<LeaveACarAtPointTask>();
    // The settings that only this task has are set while the pointer still has its full type;
    // `Filled` sees just a `DrivingTask`.
    task->Range = LeaveRange;
    // Gives an empty string when the author wrote no lines.
    task->AtPointDialog = DialogText(AtPointDialog, "Arrival");
    return Filled(task);
}

}  // namespace Game::Quests
