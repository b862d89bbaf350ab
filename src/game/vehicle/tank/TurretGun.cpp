/*
 * Turns a tank's turret with torque on its rigid body, tilts the barrel by setting its angle, and
 * fires a mounted launcher along it. `TakeTurret` must run first, because it fetches the tank,
 * weapon and body that the rest use. The player's version then aims in the physics step and fires
 * in the frame, both only while the tank's engine is on.
 */
#include "game/vehicle/tank/TurretGun.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/joints/Joints.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/input/Controls.h"
#include "game/input/panels/VehiclePanels.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/tank/DrivableTank.h"

using namespace Engine;

namespace Game::Vehicle {

void TurretGun::Describe(TypeBuilder<TurretGun>& type) {
    type.Inherits<VehicleGuns>();
    type.Field("LauncherPrefab", &TurretGun::LauncherPrefab);
    type.Field("FirekickForce", &TurretGun::FirekickForce);
    type.Field("RotationTorque", &TurretGun::RotationTorque);
    type.Field("MainGunSlerpSpeed", &TurretGun::MainGunSlerpSpeed);
    type.Field("MaximumAngularVelocity", &TurretGun::MaximumAngularVelocity);
    type.Field("MaximumRotaitonLimit", &TurretGun::MaximumRotaitonLimit);
    type.Field("MinElevationLimit", &TurretGun::MinElevationLimit);
    type.Field("MaxElevationLimit", &TurretGun::MaxElevationLimit);
    type.Field("UseLimitsForRotation", &TurretGun::UseLimitsForRotation);
    type.State("tankWeapon", &TurretGun::tankWeapon);
}

void TurretGun::TakeTurret(Ref<DrivableTank> drivableTank, Ref<Character::HitEntity> owner) {
    vehicle = drivableTank;
    tank = drivableTank;
    tankWeapon = Mount(LauncherPrefab, *tank->MainGunOut, owner);
    turret = tank->Tower->Find<RigidBody>();
    turret->SetMaxAngularSpeed(MaximumAngularVelocity);
    HingeJoint& joint = *tank->Tower->Find<HingeJoint>();
    if (UseLimitsForRotation) {
        joint.SetLimits(-MaximumRotaitonLimit, MaximumRotaitonLimit);
    } else {
        joint.RemoveLimits();
    }
}

void TurretGun::DeInit() {
    if (tank) {
        // A negative pitch looks up, so this leaves the barrel at its upper limit. It has to come
        // before `tank` is dropped.
        tank->MainGun->SetLocalEulerAngles({-MaxElevationLimit, 0.0f, 0.0f});
    }
    tank = nullptr;
    tankWeapon = nullptr;
    VehicleGuns::DeInit();
}

void TurretGun::MoveBarrel(Vector3 aimPoint) const {
    // The sideways share of the direction is 0 with the point straight ahead and 1 with it square
    // to the right, so the torque eases off as the turret comes round.
    const float inputSteer = turret->GetTransform().InverseTransformPoint(aimPoint).Normalized().x;
    turret->AddRelativeTorque(Vector3::Up * (inputSteer * RotationTorque));

    // Only the pitch is the barrel's, so the way that the turret still has to turn must not bend it.
    Transform& barrel = *tank->MainGun;
    const Vector3 way = turret->GetTransform().InverseTransformDirection(aimPoint - barrel.Position());
    // A point 10 m ahead and 10 m up wants -45 degrees. From level, a 0.02 s step at speed 5 goes
    // a tenth of the way, to -4.5, and the default clamp ends the climb at -25.
    const float wanted = -std::atan2(way.y, way.XZ().Length()) * Math::RadiansToDegrees;
    // Brings an angle such as 350 to -10, or the blend would go the long way round.
    const float present = Math::DeltaAngle(0.0f, barrel.LocalEulerAngles().x);
    const float pitch = Math::Lerp(present, wanted, Time::Delta() * MainGunSlerpSpeed);
    barrel.SetLocalEulerAngles({Math::Clamp(pitch, -MaxElevationLimit, MinElevationLimit), 0.0f, 0.0f});
}

void TurretGun::FireAlongBarrel() const {
    Fire(tankWeapon, tankWeapon->GetTransform().Forward());
}

void TurretGun::OnShot(Ref<Weapons::Weapon> weapon) {
    VehicleGuns::OnShot(weapon);
    // A change of velocity leaves the body's mass out of account.
    turret->AddRelativeForce(Vector3::Back * FirekickForce, ForceMode::VelocityChange);
    tankWeapon->RechargeCall();
}

void TankGunController::Describe(TypeBuilder<TankGunController>& type) {
    type.Inherits<TurretGun>();
}
REGISTER_CLASS(TankGunController);

void TankGunController::Init(Ref<DrivableTank> drivableTank, Ref<Character::HitEntity> driver) {
    TakeTurret(drivableTank, driver);
}

bool TankGunController::IsPowered() const {
    // `tank` is null before `Init` and after `DeInit`, so this check also keeps the steps below
    // from running without a weapon.
    return tank && tank->controller && tank->controller->engineEnabled;
}

void TankGunController::OnPhysicsStep() {
    if (IsPowered()) {
        MoveBarrel(AimFromCamera(tankWeapon).HitPosition);
    }
}

void TankGunController::OnFrame() {
    if (!IsPowered()) {
        return;
    }
    Inputs::TankControlPanel::Instance()->ReloadIndicator->SetFillAmount(1.0f - tankWeapon->GetRechargeStatus());
    if (Inputs::Controls::GetButton(FirstTrigger)) {
        FireAlongBarrel();
    }
}

}  // namespace Game::Vehicle
