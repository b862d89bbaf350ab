/*
 * Keeps a posed figure in a vehicle's seat and turns it into a live character when he has to come
 * out. `InitDriver` takes the figure and its status from the pools; afterwards either `GetOut`
 * lets him climb out over several frames or `DropRagdoll` throws him out at once. Both need
 * `driverOnVehicle` to be set, carry health and death over through `TakeNpc`, and end in `Leave`,
 * which stops the vehicle and gives this object back to its pool.
 */
#include "game/traffic/drivers/DummyDriver.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/utilities/Utils.h"
#include "game/factions/FactionsManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/brain/SmartHumanoidAnimationController.h"
#include "game/npc/brain/SmartHumanoidController.h"
#include "game/npc/status/DriverStatus.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/npc/weapons/SmartHumanoidWeaponController.h"
#include "game/traffic/TrafficManager.h"
#include "game/traffic/drivers/Autopilot.h"
#include "game/traffic/drivers/TrafficDriver.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/damage/VehicleStatus.h"
#include "game/vehicle/parts/VehicleSpecific.h"

using namespace Engine;

namespace Game::Vehicle {

using Character::HitEntity;
using Enemy::BaseNPC;
using Enemy::HumanoidStatusNPC;

namespace {

bool IsHeroSide(Ref<HitEntity> entity) {
    return entity && entity->Faction == Factions::Faction::Player;
}

/// Makes him part of the vehicle, which he then neither pushes nor falls off; or himself again.
void SetCarried(BaseNPC& npc, bool isCarried) {
    for (const Ref<Collider>& collider : npc.SpecificNpcLinks->ModelColliders) {
        collider->SetTrigger(isCarried);
    }
    npc.NPCRigidbody->SetKinematic(isCarried);
    // There may be no brain yet, and then only the body changes.
    if (const Ref<Enemy::SmartHumanoidController> brain = npc.CurrentBrain()) {
        brain->GetObject().SetActive(!isCarried);
        if (isCarried) {
            brain->WeaponController->HideWeapon();
        } else {
            brain->WeaponController->ShowWeapon();
        }
    }
}

void TurnOn(BaseNPC& npc, Ref<HitEntity> disturber) {
    const Ref<Enemy::SmartHumanoidController> brain = npc.BecomeSmart();
    npc.StatusNpc->OnStatusAlarm(disturber);
    brain->AddPersonalTarget(disturber);
    brain->InitBackToDummyLogic();
}

}  // namespace

REGISTER_CLASS(DummyDriver);

void DummyDriver::Describe(TypeBuilder<DummyDriver>& type) {
    type.Field("DriverModel", &DummyDriver::DriverModel);
    type.Field("DriverNPC", &DummyDriver::DriverNPC);
    type.Field("DriverVehStatusPrefab", &DummyDriver::DriverVehStatusPrefab);
    type.Field("forceGetOutAnimationLength", &DummyDriver::forceGetOutAnimationLength);
    type.Field("getOutAnimationLength", &DummyDriver::getOutAnimationLength);
    type.State("DriverDead", &DummyDriver::DriverDead);
    type.State("DriverStatus", &DummyDriver::DriverStatus);
    type.State("driverOnVehicle", &DummyDriver::driverOnVehicle);
    type.State("localDrivableVehicle", &DummyDriver::localDrivableVehicle);
    type.Property("HaveDriver", &DummyDriver::HaveDriver);
    type.Property("InitedStatusNPC", &DummyDriver::InitedStatusNPC);
    type.Method("InitOutOfVehicle", &DummyDriver::InitOutOfVehicle);
    type.Method("DropRagdoll", &DummyDriver::DropRagdoll);
}

// In the seat.

void DummyDriver::InitDriver(Ref<DrivableVehicle> drivableVehicle) {
    if (!DriverModel) {
        return;
    }
    driverOnVehicle = true;
    DriverDead = false;
    // Both this and the figure have to be set before `SeatStatus`, which reads the vehicle's model
    // and hangs the status on the figure's hips.
    localDrivableVehicle = drivableVehicle;
    driverIdeal = drivableVehicle->VehicleSpecificPrefab->Skeleton;
    initedDriverModel = PoolManager::Instance()->GetFromPool(DriverModel);
    initedDriverModel->GetTransform().SetParent(GetTransform());
    CopyTransformRecurse(*driverIdeal, *initedDriverModel);

    if (!driverStatusGO) {
        SeatStatus();
    }
    DriverStatus->Init(GetObject(), drivableVehicle->DriverIsVulnerable());
    drivableVehicle->SetDummyDriver(this);
}

void DummyDriver::SeatStatus() {
    PoolManager& pools = *PoolManager::Instance();
    const VehicleSpecific& model = *localDrivableVehicle->VehicleSpecificPrefab;
    driverStatusGO = pools.GetFromPool(DriverVehStatusPrefab);
    DriverStatus = driverStatusGO->Find<Enemy::DriverStatus>();
    Transform& place = driverStatusGO->GetTransform();
    place.SetParent(initedDriverModel->GetTransform().FindChild(HumanoidStatusNPC::HipsPath));
    place.SetLocalPose({model.DriverStatusPosition, Quaternion::Euler(model.DriverStatusRotation)});

    // Whoever returns the status, its pointers here are cleared, so the next `InitDriver` fetches
    // a new one.
    pools.AddBeforeReturnEvent(driverStatusGO, this, [this](SceneObject&) {
        // Its next use is in another car, whose driver must not die with this one.
        if (localDrivableVehicle->CurrentDriver == DriverStatus) {
            localDrivableVehicle->CurrentDriver = nullptr;
        }
        driverStatusGO = nullptr;
        DriverStatus = nullptr;
    });
}

void DummyDriver::DeInitDriver() {
    PoolManager& pools = *PoolManager::Instance();
    // The vehicle is going while he is still climbing out.
    if (const Ref<HumanoidStatusNPC> npc = initedStatusNpc;
        npc && npc->GetTransform().IsInside(GetTransform().Parent())) {
        // `initedStatusNpc` is still set here, because the handler from `BeginGettingOut` frees
        // him from the vehicle only if it matches. One who has already got out was released from
        // the vehicle and is left alone.
        pools.ReturnToPool(npc);
    }
    if (driverStatusGO) {
        pools.ReturnToPool(driverStatusGO);
    }
    // With the status already returned, this only gives back the figure.
    ReturnModel();
    driverOnVehicle = false;
    driverIdeal = nullptr;
    initedStatusNpc = nullptr;
    DummyExitEvent.Clear();
}

void DummyDriver::ReturnModel() {
    // The status hangs on the figure's hips, so it is moved off first, or it would go into the
    // pool with the figure.
    if (driverStatusGO) {
        driverStatusGO->SetActive(false);
        driverStatusGO->GetTransform().SetParent(GetTransform());
    }
    if (initedDriverModel) {
        PoolManager::Instance()->ReturnToPool(std::exchange(initedDriverModel, nullptr));
    }
}

void DummyDriver::DriverDie() {
    const Ref<Transform> slumped = localDrivableVehicle->VehicleSpecificPrefab->SkeletonDead;
    if (slumped && initedDriverModel) {
        CopyTransformRecurse(*slumped, *initedDriverModel);
    }
    // This has to be set before `DropPassangers`, which reads it to free the slot and, through
    // `GetOut`, to bring him out as a corpse.
    DriverDead = true;
    DeInitTrafficDriver();
    if (const Ref<Autopilot> autopilot = localDrivableVehicle->FindInChildren<Autopilot>()) {
        autopilot->DropPassangers();
    }
    localDrivableVehicle->StopVehicle();
}

void DummyDriver::DeInitTrafficDriver() {
    if (const Ref<Traffic::TrafficDriver> driver = localDrivableVehicle->FindInChildren<Traffic::TrafficDriver>()) {
        PoolManager::Instance()->ReturnToPool(driver);
    }
}

void DummyDriver::CopyTransformRecurse(const Transform& idealModelTransform, SceneObject& newModel) {
    GlobalComponent::Utils::CopyTransforms(idealModelTransform, newModel.GetTransform());
}

// Out of the vehicle.

Ref<BaseNPC> DummyDriver::TakeNpc(const Transform& place) {
    PoolManager& pools = *PoolManager::Instance();
    const Ref<BaseNPC> npc = pools.GetFromPool<BaseNPC>(DriverNPC, place.Position(), place.Rotation());
    npc->WaterSensor->Reset();
    npc->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
    // Wounds from the seat go with him, so getting out does not heal him.
    if (DriverStatus) {
        npc->StatusNpc->Health->Current = DriverStatus->Health->Current;
    }
    // His death has been counted in the seat.
    npc->StatusNpc->Dead = DriverDead;
    // A dead man takes no pedestrian slot. A living one holds his until he goes back to the pool.
    if (!DriverDead) {
        const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::Instance();
        traffic->TakePedestrianSlot(npc);
        pools.AddBeforeReturnEvent(npc, traffic.Get(), [traffic](SceneObject&) { traffic->FreePedestrianSlot(); });
    }
    return npc;
}

void DummyDriver::InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    // `GetOut` lowers `driverOnVehicle` before its first wait, so a second call while he climbs
    // out does nothing.
    if (initedDriverModel && driverOnVehicle) {
        StartRoutine(GetOut(force, disturber, isReplaceOnRagdoll));
    }
}

Routine DummyDriver::GetOut(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    driverOnVehicle = false;
    if (!localDrivableVehicle->CurrentDriver) {
        localDrivableVehicle->GetVehicleStatus()->Faction = Factions::Faction::NoneFaction;
    }
    const Ref<BaseNPC> npc = BeginGettingOut(force);
    // The figure in the seat is removed only after the new one has had the rest of the frame to
    // take its pose.
    co_await EndOfFrame();
    ReturnModel();
    co_await Seconds(GetOutSeconds(force));

    // He may have been killed on the way.
    if (initedStatusNpc) {
        Release(*npc);
        if (disturber) {
            TurnOn(*npc, disturber);
        }
        // A dead man gets no push from `PushOffSaddle`, even if a ragdoll was asked for: he is
        // replaced and returned at once.
        if (DriverDead) {
            initedStatusNpc->ReplaceOnRagdoll(false);
            PoolManager::Instance()->ReturnToPool(npc);
        } else if (isReplaceOnRagdoll) {
            co_await PushOffSaddle();
        }
    }
    // Getting out at `DropPassangers` has the hero as disturber too, but without `force` it is no
    // crime.
    if (force && IsHeroSide(disturber)) {
        Factions::FactionsManager::Instance()->CommitedACrime();
    }
    // The event goes out before `Leave`, because `DeInitDriver` there clears its listeners.
    DummyExitEvent.Emit();
    Leave();
}

Ref<BaseNPC> DummyDriver::BeginGettingOut(bool force) {
    using enum VehiclePointsContainer::Entry;
    // `force` outranks death in the choice of the place, while `GetOutSeconds` asks about death
    // first.
    const VehiclePointsContainer::Entry entry = force ? PulledOut : (DriverDead ? Corpse : Left);
    const Ref<BaseNPC> npc = TakeNpc(*localDrivableVehicle->VehiclePoints.EnterFromPositions[entry]);
    initedStatusNpc = npc->StatusNpc.As<HumanoidStatusNPC>();
    // As a child of the vehicle he moves along with it until `Release`.
    npc->GetTransform().SetParent(localDrivableVehicle->GetTransform());

    const Ref<Enemy::SmartHumanoidController> brain = npc->BecomeSmart();
    brain->InitBackToDummyLogic();
    brain->AnimationController->StartInCar(static_cast<int>(localDrivableVehicle->GetVehicleType()), force, DriverDead);
    SetCarried(*npc, true);
    // If he goes back to the pool on the way, this clears `initedStatusNpc`, which tells the
    // waiting `GetOut` to skip the rest with him. The comparison keeps a later return, when this
    // driver may serve another man, from touching anything.
    PoolManager::Instance()->AddBeforeReturnEvent(npc, this, [this, npc](SceneObject&) {
        if (initedStatusNpc == npc->StatusNpc) {
            Release(*npc);
            initedStatusNpc = nullptr;
        }
    });
    return npc;
}

float DummyDriver::GetOutSeconds(bool force) const {
    if (DriverDead) {
        return CorpseFallAnimationLength;
    }
    return force ? localDrivableVehicle->VehicleSpecificPrefab->forceGetOutAnimationLength : getOutAnimationLength;
}

void DummyDriver::Release(BaseNPC& npc) {
    Transform& body = npc.GetTransform();
    body.SetParent(nullptr);
    // Only the turn about the vertical is kept, so someone leaving a car on a slope stands
    // upright.
    body.SetEulerAngles({0.0f, body.EulerAngles().y, 0.0f});
    SetCarried(npc, false);
}

Routine DummyDriver::PushOffSaddle() {
    constexpr int Steps = 4;
    constexpr float HipsLift = 0.05f;
    constexpr float HipsForce = 1400.0f;
    constexpr float SpineForce = 2000.0f;

    initedStatusNpc->ReplaceOnRagdoll(true);
    const Ref<Transform> hips = initedStatusNpc->GetRagdollHips();
    co_await NextFrame();
    for (int step = 0; hips && step < Steps; ++step) {
        const Transform& seat = GetTransform();
        // A force acts for a single physics step, hence the repetition. This one points backwards
        // and slightly up: 1400 against 70.
        hips->Find<RigidBody>()->AddForce((seat.Up() * HipsLift - seat.Forward()) * HipsForce);
        if (const Ref<RigidBody> spine = hips->FindChild("spine")->Find<RigidBody>()) {
            spine->AddForce(-seat.Forward() * SpineForce);
        }
        co_await NextPhysicsStep();
    }
}

void DummyDriver::DropRagdoll(Ref<HitEntity> disturber, Vector3 direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    constexpr float FloatingDepth = 1.6f;
    if (!initedDriverModel || !driverOnVehicle) {
        return;
    }
    const Ref<BaseNPC> npc = TakeNpc(initedDriverModel->GetTransform());
    const Ref<HumanoidStatusNPC> status = npc->StatusNpc.As<HumanoidStatusNPC>();
    // Only a living man who is allowed to wake can survive, and this decides both what the hero is
    // charged with and whether the figure stays in the world.
    const bool survives = canWakeUp && !DriverDead;
    if (disturber) {
        TurnOn(*npc, disturber);
    }
    if (IsHeroSide(disturber) && survives) {
        Factions::FactionsManager::Instance()->PlayerAttackHuman(DriverStatus);
    } else if (IsHeroSide(disturber)) {
        Factions::FactionsManager::Instance()->CommitedACrime();
    }

    Transform& model = npc->RootModel->GetTransform();
    // The root's own pose is saved and put back, so that copying the seated pose changes only the
    // limbs and does not shift him.
    const Pose standing = model.LocalPose();
    CopyTransformRecurse(*driverIdeal, *npc->RootModel);
    model.SetLocalPose(standing);
    status->IsInWater = isOnWater;
    // Water at a height of 10 is passed on as 8.4.
    status->LastWaterHeight = waterHight - FloatingDepth;
    status->ReplaceOnRagdoll(survives);
    // The hips belong to the ragdoll, so the push can come only after the replacement.
    if (const Ref<Transform> hips = status->GetRagdollHips()) {
        hips->Find<RigidBody>()->AddForce(direction * DropForce);
    }
    // Nothing else would ever give back somebody who is switched off for good.
    if (!survives) {
        PoolManager::Instance()->ReturnToPool(npc);
    }
    Leave();
}

void DummyDriver::Leave() {
    DeInitTrafficDriver();
    localDrivableVehicle->StopVehicle();
    DeInitDriver();
    // Returning itself comes last: from then on the object may be in use in another vehicle.
    PoolManager::Instance()->ReturnToPool(this);
}

}  // namespace Game::Vehicle
