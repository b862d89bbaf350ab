/*
 * Mounts two guns and a launcher on a mech, and turns held buttons into shots at the point under
 * the crosshair. Init has to come first: it sets the vehicle, whose absence makes OnFrame do
 * nothing, and mounts the three weapons that OnFrame uses unchecked. The twin guns must pass an
 * angle test, which the animation code also asks for its firing stance, while the launcher may
 * fire in any direction. Launcher shots come back through OnShot, which starts the recharge that
 * the indicator shows.
 */
#include "game/vehicle/mech/MechGunController.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/weapons/RangeWeaponProjectile.h"
#include "game/input/Controls.h"
#include "game/input/panels/VehiclePanels.h"
#include "game/vehicle/mech/DrivableMech.h"

using namespace Engine;

namespace Game::Mech {

void MechGunController::Describe(TypeBuilder<MechGunController>& type) {
    type.Inherits<VehicleGuns>();
    type.Field("LimitedShotDirections", &MechGunController::LimitedShotDirections);
    type.Field("PermittedAngleForShooting", &MechGunController::PermittedAngleForShooting);
    type.Field("RangedWeaponPrefab", &MechGunController::RangedWeaponPrefab);
    type.Field("LauncherPrefab", &MechGunController::LauncherPrefab);
}
REGISTER_CLASS(MechGunController);

void MechGunController::Init(Ref<DrivableMech> mech, Ref<Character::HitEntity> driver) {
    vehicle = mech;
    // The three mounting points are dereferenced unchecked, so the mech must have them all
    // assigned.
    rangeWeaponProjectile = Mount(LauncherPrefab, *mech->LauncherPoint1, driver);
    rangedWeapon1 = Mount(RangedWeaponPrefab, *mech->LasergunPoint1, driver);
    rangedWeapon2 = Mount(RangedWeaponPrefab, *mech->LasergunPoint2, driver);
}

void MechGunController::OnFrame() {
    if (!vehicle) {
        return;
    }
    Inputs::MechControlPanel::Instance()->ReloadIndicator->SetFillAmount(rangeWeaponProjectile->GetRechargeStatus());
    if (Inputs::Controls::GetButton(SecondTrigger)) {
        ShootLauncher();
    }
    if (Inputs::Controls::GetButton(FirstTrigger)) {
        ShootGun(rangedWeapon1);
        ShootGun(rangedWeapon2);
    }
}

void MechGunController::ShootLauncher() const {
    const Gun launcher = rangeWeaponProjectile;
    const Weapons::CastResult aim = AimFromCamera(launcher);
    // Readiness is tested here because a homing missile is launched directly and not through Fire.
    // Without a target, or while not ready, the launcher takes the ordinary way.
    if (aim.HitEntity && !launcher->IsRecharging && !launcher->IsCartridgeEmpty()) {
        launcher.As<Weapons::RangeWeaponProjectile>()->HomingAttack(Gunner(), aim.HitEntity);
    } else {
        Fire(launcher, (aim.HitPosition - launcher->GetTransform().Position()).Normalized());
    }
}

void MechGunController::ShootGun(Gun gun) const {
    // The shot before may have been the end of the mech.
    if (!vehicle) {
        return;
    }
    // The camera finds the point and the direction runs from the gun to it, so the shots of both
    // guns meet there despite their separate mounts.
    const Vector3 direction = (AimFromCamera(gun).HitPosition - gun->GetTransform().Position()).Normalized();
    if (DirectionPermittedForShooting(direction)) {
        Fire(gun, direction);
    }
}

bool MechGunController::DirectionPermittedForShooting(Vector3 direction) const {
    constexpr float LeastAhead = 0.2f;
    if (!LimitedShotDirections) {
        return true;
    }
    const Vector3 way = direction.Normalized();
    const Vector3 facing = -vehicle->GetTransform().Forward();
    // For level directions this is the sine of the angle between them: 30 degrees aside gives 0.5
    // and passes a limit of 45 degrees (0.71), while 60 gives 0.87 and fails. The sine of 150
    // degrees is 0.5 too, so the dot product is needed to rule out what lies behind. It also caps
    // the angle at about 78 degrees, however large the permitted one.
    const float sideways = std::abs(Vector3::Cross(way, facing).y);
    return Vector3::Dot(way, facing) >= LeastAhead &&
           sideways <= Math::Sin(static_cast<float>(PermittedAngleForShooting));
}

void MechGunController::OnShot(Ref<Weapons::Weapon> weapon) {
    VehicleGuns::OnShot(weapon);
    // Shots of the twin guns get the base handling alone.
    if (weapon == rangeWeaponProjectile) {
        rangeWeaponProjectile->RechargeCall();
    }
}

}  // namespace Game::Mech
