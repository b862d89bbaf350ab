/*
 * Mounts the two guns on the helicopter and fires them while their buttons are held. Each physics
 * step first checks that boarding is over and the helicopter is off the ground. Shoot then bends
 * the aim into the gun's swivel range. OnShot moves the launcher on to its next point.
 */
#include "game/vehicle/helicopter/HelicopterGunController.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/input/Controls.h"
#include "game/input/panels/VehiclePanels.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/helicopter/DrivableHelicopter.h"

using namespace Engine;

namespace Game::Vehicle {

void HelicopterGunController::Describe(TypeBuilder<HelicopterGunController>& type) {
    type.Inherits<VehicleGuns>();
    type.Field("MinigunPrefab", &HelicopterGunController::MinigunPrefab);
    type.Field("LauncherPrefab", &HelicopterGunController::LauncherPrefab);
}
REGISTER_CLASS(HelicopterGunController);

void HelicopterGunController::Init(Ref<DrivableHelicopter> helicopter, Ref<Character::HitEntity> driver) {
    vehicle = helicopter;
    currentHelicopter = helicopter;
    currentLauncherPointIndex = 0;
    minigun = Mount(MinigunPrefab, helicopter->MinigunPoint->GetTransform(), driver);
    // Needs at least one rocket point. The index starts at zero to match this first mount.
    launcher = Mount(LauncherPrefab, helicopter->RocketsPoints.front()->GetTransform(), driver);
}

void HelicopterGunController::OnPhysicsStep() {
    constexpr Vector2 MinigunLimits{45.0f, 70.0f};
    constexpr Vector2 LauncherLimits{10.0f, 70.0f};
    if (!vehicle || !vehicle->controller->IsInitialized || currentHelicopter->IsGrounded()) {
        return;
    }
    // The fill is the complement of the status: 0.25 fills three quarters.
    Inputs::HelicopterControlPanel::Instance()->ReloadIndicator->SetFillAmount(1.0f - launcher->GetRechargeStatus());
    if (Inputs::Controls::GetButton(FirstTrigger)) {
        Shoot(minigun, MinigunLimits);
    }
    if (Inputs::Controls::GetButton(SecondTrigger)) {
        Shoot(launcher, LauncherLimits);
    }
}

void HelicopterGunController::Shoot(Gun gun, Vector2 limits) const {
    // The first gun's shot may have been the end of the helicopter.
    if (!vehicle) {
        return;
    }
    const Transform& body = vehicle->GetTransform();
    // Measured from the gun, not the camera, and in the body's space, so the limits turn with the
    // helicopter.
    const Vector3 way = body.InverseTransformDirection(AimFromCamera(gun).HitPosition - gun->GetTransform().Position());
    const Vector3 angles = Quaternion::LookRotation(way).EulerAngles();
    // DeltaAngle makes the angle signed before the clamp: 350 becomes -10 and passes, where a bare
    // 350 would be cut to 45. A target outside the range is still fired at, along the nearest
    // limit.
    const float pitch = Math::Clamp(Math::DeltaAngle(0.0f, angles.x), -limits.x, limits.x);
    const float yaw = Math::Clamp(Math::DeltaAngle(0.0f, angles.y), -limits.y, limits.y);
    Fire(gun, body.TransformDirection(Quaternion::Euler(pitch, yaw, 0.0f) * Vector3::Forward));
}

void HelicopterGunController::OnShot(Ref<Weapons::Weapon> weapon) {
    VehicleGuns::OnShot(weapon);
    if (weapon == launcher) {
        const List<Ref<SceneObject>>& points = currentHelicopter->RocketsPoints;
        // Wraps round: with two points the index goes 0, 1, 0. The move follows the shot, so it is
        // the next rocket that leaves from the new point.
        currentLauncherPointIndex = (currentLauncherPointIndex + 1) % points.Count();
        launcher->GetTransform().SetParent(points[currentLauncherPointIndex]->GetTransform(), Keep::LocalPose);
    }
}

}  // namespace Game::Vehicle
