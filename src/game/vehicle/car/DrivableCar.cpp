/*
 * Adds doors, wheel contact and roll control to a drivable vehicle. To move a door, the car swaps
 * its simple model for the pooled detailed one, and a delayed call sends that back. The clean-up
 * hangs on the pool's return event, which lifts the entry lock and shows the simple model again.
 * Roll control relies on the ground flag that the wheel check last set.
 */
#include "game/vehicle/car/DrivableCar.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Essentials.h"
#include "game/core/pools/PoolManager.h"
#include "game/vehicle/car/CarSpecific.h"
#include "game/vehicle/parts/Attachment.h"
#include "game/vehicle/parts/SteeringWheels.h"

using namespace Engine;

namespace Game::Vehicle {

void DrivableCar::Describe(TypeBuilder<DrivableCar>& type) {
    type.Inherits<DrivableVehicle>();
    type.Field("HasEnterAnim", &DrivableCar::HasEnterAnim);
    type.Field("HasExitAnim", &DrivableCar::HasExitAnim);
    type.Method("OpenVehicleDoor", &DrivableCar::OpenVehicleDoor);
}
REGISTER_CLASS(DrivableCar);

void DrivableCar::OnCreate() {
    DrivableVehicle::OnCreate();
    if (!FindInChildren<SteeringWheels>(Inactive::Include)) {
        Log::Warning("Drivable car without steeringWheels");
    }
    wheels = FindAllInChildren<WheelCollider>(Inactive::Include);
    if (wheels.empty()) {
        Log::Error("Drivable car without wheels");
    }
}

void DrivableCar::DeInit() {
    // A door model still out goes back to the pool before the base class tears the vehicle down.
    ReturnDoorModel();
    DrivableVehicle::DeInit();
}

bool DrivableCar::IsAbleToEnter() const {
    return !whileDoorOpenLock && DrivableVehicle::IsAbleToEnter() && !DeepInWater;
}

void DrivableCar::Drive(Ref<Character::Player> driver) {
    // Ends a door swing still in progress, so that its delayed return does not fire during the
    // drive.
    ReturnDoorModel();
    DrivableVehicle::Drive(driver);
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {
    constexpr float SecondsWithoutDoors = 1.0f;
    // A second call while a door model is out neither restarts nor prolongs the swing.
    if (controller || doorModel || !VehicleSpecificPrefab) {
        return;
    }
    doorModel = AttachFromPool(VehicleSpecificPrefab->GetObject(), GetTransform())->Find<VehicleSpecific>();
    whileDoorOpenLock = true;
    // Registered on the model's return rather than called from ReturnDoorModel, so the lock is
    // also lifted if something else returns the model.
    PoolManager::Instance()->AddBeforeReturnEvent(doorModel, this, &DrivableCar::ForgetDoorModel);
    SimpleModel->SetActive(false);

    const Ref<CarSpecific> car = doorModel.As<CarSpecific>();
    if (car) {
        // It has painted itself like the player's last vehicle, which this one need not be.
        ChangeColor(car->m_Renderers);
        car->SwingDoor(door, isGettingIn, true);
    }
    CallLater(car ? car->GetOutAnimationTime : SecondsWithoutDoors, &DrivableCar::ReturnDoorModel);
}

void DrivableCar::ReturnDoorModel() {
    DetachToPool(doorModel);
}

void DrivableCar::ForgetDoorModel(SceneObject&) {
    // Without this, a model returned early would leave its timer running: returned after 1 s of 3
    // and opened again at 2 s, the door would vanish at 3 s, after a single second.
    CancelCall(&DrivableCar::ReturnDoorModel);
    whileDoorOpenLock = false;
    doorModel = nullptr;
    // With a controller at work the simple model is left as it is.
    if (!controller) {
        SimpleModel->SetActive(true);
    }
}

void DrivableCar::CheckLocationOnGround() {
    // One touching wheel is enough, and a car without wheels gets false.
    OnGround = std::ranges::any_of(wheels, [](const Ref<WheelCollider>& wheel) { return wheel->IsGrounded(); });
}

void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) {
        return;
    }
    const Vector3 pivot = (VehiclePoints.CenterOfMass ? *VehiclePoints.CenterOfMass : GetTransform()).Position();
    const Vector3 right = GetTransform().Right();
    float unevenness = 0.0f;
    for (const Ref<WheelCollider>& wheel : wheels) {
        const Vector3 mount = wheel->GetTransform().Position();
        // The share of the suspension's travel in use: 0 with the hub at its mount, 1 with the hub
        // a full suspension distance away.
        const float extension = Vector3::Distance(wheel->HubPosition(), mount) / wheel->SuspensionDistance();
        // Wheels left of the pivot count positive and those to the right negative, so an even load
        // cancels out. With one wheel 0.8 to each side, extended by 0.6 on the left and 0.4 on the
        // right, the sum is 0.48 - 0.32 = 0.16.
        unevenness += extension * Vector3::Dot(pivot - mount, right);
    }
    MainRigidbody()->AddRelativeTorque(Vector3::Forward * (unevenness * force));
}

}  // namespace Game::Vehicle
