/*
 * Adds a turret, two tracks and ramming damage to the drivable vehicle. When the player takes
 * over, Drive fetches a pooled gun controller, and GetOut or DeInit returns it. Under any other
 * driver no such controller is attached here, and the frame method moves the tracks itself, with
 * settings read from the controller's template.
 */
#include "game/vehicle/tank/DrivableTank.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/npc/status/DriverStatus.h"
#include "game/traffic/drivers/Autopilot.h"
#include "game/vehicle/parts/Attachment.h"
#include "game/vehicle/tank/TankController.h"
#include "game/vehicle/tank/TurretGun.h"

using namespace Engine;

namespace Game::Vehicle {

void TankTrack::Describe(TypeBuilder<TankTrack>& type) {
    type.Field("WheelColliders", &TankTrack::WheelColliders);
    type.Field("WheelTransforms", &TankTrack::WheelTransforms);
    type.Field("TrackBoneTransforms", &TankTrack::TrackBoneTransforms);
    type.Field("UselessGearTransforms", &TankTrack::UselessGearTransforms);
    type.Field("TrackObject", &TankTrack::TrackObject);
}

void DrivableTank::Describe(TypeBuilder<DrivableTank>& type) {
    type.Inherits<DrivableVehicle>();
    type.Field("GunController", &DrivableTank::GunController);
    type.Field("Tower", &DrivableTank::Tower);
    type.Field("MainGun", &DrivableTank::MainGun);
    type.Field("MainGunOut", &DrivableTank::MainGunOut);
    type.Field("LeftTrack", &DrivableTank::LeftTrack);
    type.Field("RightTrack", &DrivableTank::RightTrack);
    type.Field("ExhaustGasPoint", &DrivableTank::ExhaustGasPoint);
}
REGISTER_CLASS(DrivableTank);

void DrivableTank::DeInit() {
    DrivableVehicle::DeInit();
    // Going back to the pool sets off the hook from AttachGuns, which de-initialises the guns and
    // returns them in turn.
    DetachToPool(gunController);
}

// A tank without an autopilot below it counts as having no crew, so then the base class alone
// decides.
bool DrivableTank::IsAbleToEnter() const {
    const Ref<Autopilot> crew = FindInChildren<Autopilot>();
    return DrivableVehicle::IsAbleToEnter() && (!crew || crew->DriverExit || crew->DriverWasKilled);
}

void DrivableTank::Drive(Ref<Character::Player> driver) {
    DrivableVehicle::Drive(driver);
    // Two names differ only in their first letter: GunController is the template, gunController
    // the attached copy. Testing the copy keeps a second call from mounting another set of guns.
    if (GunController && !gunController) {
        gunController = AttachGuns(GunController, GetTransform()).As<TankGunController>();
        gunController->Init(this, driver);
    }
}

void DrivableTank::GetOut() {
    DrivableVehicle::GetOut();
    DetachToPool(gunController);
}

void DrivableTank::OnFrame() {
    // With a controller present its own frame method advances the same tracks, and doing it here
    // as well would have two animations move the same wheels. Hidden wheels are skipped, while a
    // tank that has no Wheels object still goes on.
    if (controller || (Wheels && !Wheels->IsActive()) || !VehicleControllerPrefab) {
        return;
    }
    // The settings come from the template itself, as no controller is running at this point. A
    // template without a TankController leaves the tracks still.
    if (const Ref<TankController> settings = VehicleControllerPrefab->Find<TankController>()) {
        leftAnimation.Advance(LeftTrack, settings->TrackOffset, settings->TrackScrollSpeedMultipler);
        rightAnimation.Advance(RightTrack, settings->TrackOffset, settings->TrackScrollSpeedMultipler);
    }
}

void DrivableTank::OnImpact(const Contact& collision) {
    // The damage is the same at any speed of impact. It is put down to the current driver, and
    // objects without a HitEntity are ignored.
    if (const Ref<Character::HitEntity> victim = collision.OtherObject()->Find<Character::HitEntity>()) {
        victim->OnHit(Character::DamageType::Collision, CurrentDriver, RamDamage, collision.Point(),
                      collision.Normal());
    }
}

}  // namespace Game::Vehicle
