/*
 * Runs the tasks that wait at a place, each by way of a trigger taken from a pool. TaskStart
 * places it through PlacePoint, which links trigger and task; the trigger then reports arrivals
 * through events that carry its task, and the receiver checks that it is the one meant. Driving
 * tasks also fall back to the previous task when the hero dies or gets out too soon. Finished
 * gives the trigger back if it is still out.
 */
#include "game/quest/tasks/PointTasks.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/core/pools/PoolManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/QuestFile.h"
#include "game/quest/tasks/QwestPoints.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/VehicleList.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Quests {

using Character::PlayerInteractionsManager;

namespace {

Routine TakeAwayOnceLeft(Ref<Vehicle::DrivableVehicle> vehicle) {
    const Ref<Character::Player> hero = PlayerInteractionsManager::Instance()->Player();
    // At least one frame passes before the first test. The vehicle may vanish during the wait, and
    // then there is nothing left to remove.
    do {
        co_await NextFrame();
    } while (vehicle && hero->GetTransform().IsInside(vehicle->GetTransform()));

    if (vehicle && !hero->IsTransformer && !PoolManager::Instance()->ReturnToPool(vehicle)) {
        Destroy(vehicle->GetObject());
    }
}

}  // namespace

void PointTask::Describe(TypeBuilder<PointTask>& type) {
    type.Inherits<BaseTask>();
    type.Field("PointPosition", &PointTask::PointPosition);
}

Ref<TaskPoint> PointTask::PlacePoint(Ref<TaskPoint> prefab) {
    point = PoolManager::Instance()->GetFromPool(prefab, PointPosition);
    // A point reached on foot goes back to the pool before Finished runs, so the links are cut in
    // this callback. Task is cleared first, while point still leads to the trigger.
    PoolManager::Instance()->AddBeforeReturnEvent(point, this, [this](SceneObject&) {
        point->Task = nullptr;
        point = nullptr;
        Target = nullptr;
    });
    point->Task = this;
    point->GetTransform().SetParent(GameEventManager::Instance()->GetTransform());
    Target = point->GetTransform();
    return point;
}

void PointTask::Finished() {
    if (point) {
        PoolManager::Instance()->ReturnToPool(point);
    }
    BaseTask::Finished();
}

void ReachPointTask::Describe(TypeBuilder<ReachPointTask>& type) {
    type.Inherits<PointTask>();
    NameForQuestFile(type);
    type.Field("AdditionalPointRadius", &ReachPointTask::AdditionalPointRadius);
}
REGISTER_CLASS(ReachPointTask);

void ReachPointTask::TaskStart() {
    BaseTask::TaskStart();
    const Ref<TaskPoint> placed = PlacePoint(GameEventManager::Instance()->QwestPointPrefab);
    // The scale is set at each start because a pooled trigger may keep that of its last use; an
    // AdditionalPointRadius of 0.5 gives 1.5.
    placed->GetTransform().SetLocalScale(Vector3::One * (AdditionalPointRadius + 1.0f));
}

void ReachPointTask::PointReachedEvent(Vector3 /*position*/, Ref<BaseTask> task) {
    if (task == this) {
        MoveOn();
    }
}

void DrivingTask::Describe(TypeBuilder<DrivingTask>& type) {
    type.Inherits<PointTask>();
    type.Field("SpecificVehicleName", &DrivingTask::SpecificVehicleName);
    type.Field("VehicleType", &DrivingTask::VehicleType);
    type.Field("PointRadius", &DrivingTask::PointRadius);
}

void DrivingTask::PlaceDrivePoint() {
    PlacePoint(GameEventManager::Instance()->QwestVehiclePointPrefab).As<QwestVehiclePoint>()->SetRadius(PointRadius);
}

void DriveToPointTask::Describe(TypeBuilder<DriveToPointTask>& type) {
    type.Inherits<DrivingTask>();
    NameForQuestFile(type);
}
REGISTER_CLASS(DriveToPointTask);

void DriveToPointTask::TaskStart() {
    // The check comes first, so for a hero on foot no start dialog is opened and no trigger is
    // placed.
    if (!PlayerInteractionsManager::Instance()->IsDrivingAVehicle()) {
        FallBack();
        return;
    }
    BaseTask::TaskStart();
    PlaceDrivePoint();
}

void DriveToPointTask::PointReachedByVehicleEvent(Vector3 /*position*/, Ref<BaseTask> task, VehicleRef vehicle) {
    if (task == this && Wanted().Accepts(*vehicle)) {
        MoveOn();
    }
}

void LeaveACarAtPointTask::Describe(TypeBuilder<LeaveACarAtPointTask>& type) {
    type.Inherits<DrivingTask>();
    NameForQuestFile(type);
    type.Field("Range", &LeaveACarAtPointTask::Range);
    type.Field("AtPointDialog", &LeaveACarAtPointTask::AtPointDialog);
}
REGISTER_CLASS(LeaveACarAtPointTask);

void LeaveACarAtPointTask::TaskStart() {
    BaseTask::TaskStart();
    if (PlayerInteractionsManager::Instance()->IsDrivingAVehicle()) {
        PlaceDrivePoint();
    } else {
        FallBack();
    }
}

void LeaveACarAtPointTask::PointReachedByVehicleEvent(Vector3 /*position*/, Ref<BaseTask> task, VehicleRef vehicle) {
    // Arrival only plays a dialog, and only the name is checked for it. The full match waits until
    // the hero gets out.
    if (task == this && Wanted().AcceptsNameOf(*vehicle)) {
        StartDialog(AtPointDialog);
    }
}

void LeaveACarAtPointTask::GetOutVehicleEvent(VehicleRef vehicle) {
    // What counts is the vehicle's distance from PointPosition, not whether the trigger was
    // touched. With a Range of 10, a vehicle at 9.9 metres is delivered and one at exactly 10
    // falls back.
    if (Vector3::Distance(vehicle->GetTransform().Position(), PointPosition) < Range && Wanted().Accepts(*vehicle)) {
        PlayerInteractionsManager::Instance()->StartRoutine(TakeAwayOnceLeft(vehicle));
        MoveOn();
    } else {
        FallBack();
    }
}

}  // namespace Game::Quests
