/*
 * Declares the nodes for reaching or driving to a point, as two small families. The base node of
 * each holds the fields and a `Filled` that copies them, and the derived nodes override `NewTask`
 * to make another class of task.
 */
#pragma once

#include "game/quest/authoring/TaskNode.h"
#include "game/vehicle/VehicleList.h"
#include "game/vehicle/VehicleType.h"

namespace Game::Quests {

// The nodes of the tasks in `PointTasks.h`, and of their variants in `BuyTasks.h`.

class DrivingTask;
// A forward declaration is enough here because `Filled` only takes a pointer; code that makes a
// task needs the full class.
class ReachPointTask;

class ReachPointTaskNode : public TaskNode {
public:
    static void Describe(Engine::TypeBuilder<ReachPointTaskNode>& type);

    Engine::Ref<Engine::Transform> PointPosition;  ///< by default the node's own
    float AdditionalPointRadius = 0.0f;

protected:
    Task NewTask() const override;
    // Not virtual: a derived node calls it from its own `NewTask` and sets its extra fields
    // itself.
    Task Filled(std::shared_ptr<ReachPointTask> task) const;
};

class ReachPointTaskNodeBuyItem final : public ReachPointTaskNode {
protected:
    Task NewTask() const override;
};

class FinishDrivingAndBuyingQuestNode final : public ReachPointTaskNode {
protected:
    Task NewTask() const override;
};

class DriveToPointTaskNode : public TaskNode {
public:
    static void Describe(Engine::TypeBuilder<DriveToPointTaskNode>& type);

    Engine::Ref<Engine::Transform> PointPosition;  ///< by default the node's own
    Vehicle::VehicleList SpecificVehicleName = Vehicle::VehicleList::None;
    Vehicle::VehicleType VehicleType = Vehicle::VehicleType::Any;
    float PointRadius = 2.0f;

protected:
    Task NewTask() const override;
    Task Filled(std::shared_ptr<DrivingTask> task) const;
};

class DriveToPointTaskNodeBuyItem final : public DriveToPointTaskNode {
protected:
    Task NewTask() const override;
};

class LeaveACarAtPointTaskNode final : public DriveToPointTaskNode {
public:
    static void Describe(Engine::TypeBuilder<LeaveACarAtPointTaskNode>& type);

    Lines AtPointDialog;
    // Goes into the task's `Range` and is separate from the inherited `PointRadius`, which is
    // copied too.
    float LeaveRange = 10.0f;

protected:
    Task NewTask() const override;
};

}  // namespace Game::Quests
