#pragma once

#include "game/quest/tasks/BaseTask.h"
#include "game/quest/tasks/VehicleMatch.h"

namespace Game::Quests {

class TaskPoint;

/// The base of the tasks that wait at a place.
class PointTask : public BaseTask {
public:
    static void Describe(Engine::TypeBuilder<PointTask>& type);

    Engine::Vector3 PointPosition;

    void Finished() override;

protected:
    /// Takes a trigger from the template's pool and makes it the target.
    Engine::Ref<TaskPoint> PlacePoint(Engine::Ref<TaskPoint> prefab);

private:
    Engine::Ref<TaskPoint> point;
};

/// Get there on foot.
class ReachPointTask : public PointTask {
public:
    static void Describe(Engine::TypeBuilder<ReachPointTask>& type);

    float AdditionalPointRadius = 0.0f;  ///< the trigger is scaled by this + 1

    /// Said on the HUD under the task's words while the hero is at the wheel: the ring counts him only on foot, and a
    /// driver who went through it, however slowly, was told no more than to get out in it.
    static constexpr const char* DriverLine = "It counts on foot: stop in the ring and get out";

    void TaskStart() override;
    void PointReachedEvent(Engine::Vector3 position, Engine::Ref<BaseTask> task) override;
};

/// The base of the tasks that bring a vehicle to a place. They fail when the hero dies, or is on foot at their start.
class DrivingTask : public PointTask {
public:
    static void Describe(Engine::TypeBuilder<DrivingTask>& type);

    Vehicle::VehicleList SpecificVehicleName{};  ///< `None` for any
    Vehicle::VehicleType VehicleType{};
    float PointRadius = 0.0f;  ///< metres

    void PlayerDeadEvent(DethType /*type*/) override { FallBack(); }

protected:
    void PlaceDrivePoint();
    VehicleMatch Wanted() const { return {SpecificVehicleName, VehicleType}; }
};

/// Drive there without getting out.
class DriveToPointTask : public DrivingTask {
public:
    static void Describe(Engine::TypeBuilder<DriveToPointTask>& type);

    void TaskStart() override;
    void PointReachedByVehicleEvent(Engine::Vector3 position, Engine::Ref<BaseTask> task, VehicleRef vehicle) override;
    void GetOutVehicleEvent(VehicleRef /*vehicle*/) override { FallBack(); }
};

/// Deliver a vehicle: get out near the place, and it is taken away.
class LeaveACarAtPointTask final : public DrivingTask {
public:
    static void Describe(Engine::TypeBuilder<LeaveACarAtPointTask>& type);

    float Range = 0.0f;         ///< metres
    std::string AtPointDialog;  ///< played on arrival

    void TaskStart() override;
    void PointReachedByVehicleEvent(Engine::Vector3 position, Engine::Ref<BaseTask> task, VehicleRef vehicle) override;
    void GetOutVehicleEvent(VehicleRef vehicle) override;
};

}  // namespace Game::Quests
