/*
 * Holds a mech's guns and rotation lock from boarding to leaving: Drive locks the rotation and
 * hangs a pooled gun controller under the mech, and GetOut undoes both. The gun reference doubles
 * as the sign that guns are attached, and the animation code reads it through GunController()
 * before taking a firing stance. DeInit gives the guns back too, so they return to the pool even
 * when GetOut did not come first.
 */
#include "game/vehicle/mech/DrivableMech.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/vehicle/mech/MechAnimationController.h"
#include "game/vehicle/mech/MechGunController.h"
#include "game/vehicle/parts/Attachment.h"

using namespace Engine;

namespace Game::Mech {

void DrivableMech::Describe(TypeBuilder<DrivableMech>& type) {
    type.Inherits<DrivableVehicle>();
    type.Field("GunControllerPrefab", &DrivableMech::GunControllerPrefab);
    type.Field("AnimationController", &DrivableMech::AnimationController);
    type.Field("rotatedPart", &DrivableMech::rotatedPart);
    type.Field("LasergunPoint1", &DrivableMech::LasergunPoint1);
    type.Field("LasergunPoint2", &DrivableMech::LasergunPoint2);
    type.Field("LauncherPoint1", &DrivableMech::LauncherPoint1);
}
REGISTER_CLASS(DrivableMech);

void DrivableMech::Init() {
    DrivableVehicle::Init();
    MainRigidbody()->ResetInertia();
    // A controller that is already assigned is kept; the search runs only for an empty field.
    if (!AnimationController) {
        AnimationController = Find<MechAnimationController>();
    }
}

void DrivableMech::DeInit() {
    DrivableVehicle::DeInit();
    MainRigidbody()->ResetInertia();
    Vehicle::DetachToPool(gunControll);
}

void DrivableMech::Drive(Ref<Character::Player> driver) {
    DrivableVehicle::Drive(driver);
    MainRigidbody()->SetLockedRotation(RotationLock::XZ);
    // Guns that are still attached are kept as they are, with the driver they were given.
    if (GunControllerPrefab && !gunControll) {
        gunControll = Vehicle::AttachGuns(GunControllerPrefab, GetTransform()).As<MechGunController>();
        gunControll->Init(this, driver);
    }
}

void DrivableMech::GetOut() {
    DrivableVehicle::GetOut();
    MainRigidbody()->SetLockedRotation(RotationLock::None);
    // This also empties the reference, so the next Drive attaches guns afresh and a later DeInit
    // has nothing to return.
    Vehicle::DetachToPool(gunControll);
}

}  // namespace Game::Mech
