/*
 * Searches for a target under the crosshair, moves the crosshair toward it and casts the shots. A
 * repeating search sends a ray through the resting crosshair; each frame turns the target it found
 * into a wanted screen position, which the drawn crosshair follows when auto aim is on. A shot
 * from the camera first finds the point under the drawn crosshair, then casts from the gun toward
 * that point. The shot methods all end in CastWithRay, which overwrites the one shared result.
 */
#include "game/combat/aiming/TargetManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Toggle.h"
#include "game/camera/CameraManager.h"
#include "game/character/damage/BodyPartDamageReciever.h"
#include "game/character/player/Player.h"
#include "game/combat/HeroAccess.h"
#include "game/combat/aiming/ShotRay.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/profile/BaseProfile.h"
#include "game/factions/FactionsManager.h"
#include "game/vehicle/damage/VehicleStatus.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

void TargetManager::Describe(TypeBuilder<TargetManager>& type) {
    type.Field("AimingLayerMask", &TargetManager::AimingLayerMask);
    type.Field("ShootingLayerMask", &TargetManager::ShootingLayerMask);
    type.Field("weaponsWithoutAim", &TargetManager::weaponsWithoutAim);
    type.Field("Camera", &TargetManager::Camera);
    type.Field("HumanoidWeaponHoldPosition", &TargetManager::HumanoidWeaponHoldPosition);
    type.Field("CrosshairImage", &TargetManager::CrosshairImage);
    type.Field("CrosshairStart", &TargetManager::CrosshairStart);
    type.Field("CrosshairColor", &TargetManager::CrosshairColor);
    type.Field("TargetColor", &TargetManager::TargetColor);
    type.Field("autoAimPositioningSpeed", &TargetManager::autoAimPositioningSpeed);
    type.Field("aimingUpdateRate", &TargetManager::aimingUpdateRate);
    type.Field("AutoAimToggle", &TargetManager::AutoAimToggle);
    type.State("UseAutoAim", &TargetManager::UseAutoAim);
    type.State("HideCrosshair", &TargetManager::HideCrosshair);
    type.State("MoveCrosshair", &TargetManager::MoveCrosshair);
    type.State("ColorCrosshair", &TargetManager::ColorCrosshair);
    type.State("AutoAimTarget", &TargetManager::AutoAimTarget);
    type.Property("RopeAimPosition", &TargetManager::RopeAimPosition);
    type.Method("ChangeAutoAim", &TargetManager::ChangeAutoAim);
    type.Priority(Priority::Early);
}
REGISTER_CLASS(TargetManager);

void TargetManager::OnStart() {
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
        player = interactions->Player();
    }
    if (!Camera) {
        Camera = Cameras::CameraManager::Instance()->ViewCamera;
    }
    if (!CrosshairImage) {
        Log::Warning("Crosshair Image is not set!");
    }
    // Without the picture and its resting place there is no search and no stored setting to load;
    // the casts that take a direction still work.
    if (!HasCrosshair()) {
        UseAutoAim = false;
        return;
    }
    crosshairImagePosition = CrosshairStart->Position();
    // Both positions begin at rest, so the crosshair does not slide in from zero during the first
    // frames.
    ropeAimPosition = crosshairImagePosition;
    CallRepeating(0.0f, aimingUpdateRate, &TargetManager::ProbeForTarget);
    LoadAutoAim();
}

void TargetManager::OnFrame() {
    // The search runs only now and then, so a target that is switched off in between is dropped
    // here.
    if (AutoAimTarget && !AutoAimTarget->GetObject().IsActive()) {
        AutoAimTarget = nullptr;
    }
    if (!HasCrosshair()) {
        return;
    }
    // Each step covers a share of the way that is left: at speed 5 and a frame of 0.02 s, a tenth
    // of it. It goes on with auto aim off too, when only the picture stays put. The goal is the
    // one that UpdateCrosshair set in the frame before.
    ropeAimPosition = Vector3::Lerp(ropeAimPosition, crosshairImagePosition, autoAimPositioningSpeed * Time::Delta());
    if (UseAutoAim) {
        CrosshairImage->GetTransform().SetPosition(ropeAimPosition);
    }
    UpdateCrosshair();
}

void TargetManager::ProbeForTarget() {
    // Cleared first, so that a miss, a dead entity or a disabled manager leaves no old target
    // behind.
    AutoAimTarget = nullptr;
    if (!IsEnabled()) {
        return;
    }
    const std::optional<RayHit> hit =
        CastShotRay(GetCameraScreenPointToRay(), Camera->FarClip, AimingLayerMask, CurrentHero());
    if (const Ref<HitEntity> entity = hit ? hit->GetObject().Find<HitEntity>() : nullptr; entity && !entity->Dead) {
        AutoAimTarget = entity->GetTransform();
        // Kept in the target's own axes; TargetLocalOffset turns it to the world at each use, so
        // it follows a target that turns between searches.
        autoAimOffset = entity->NpcShootVectorOffset;
    }
}

void TargetManager::UpdateCrosshair() {
    CrosshairImage->SetEnabled(!HideCrosshair);
    if (HideCrosshair) {
        return;
    }
    // Starts from rest every frame, so the crosshair drifts back as soon as the target is gone.
    crosshairImagePosition = CrosshairStart->Position();
    // The colour asks for the setting here, while the position below does not: OnFrame already
    // moves the picture only with auto aim on.
    CrosshairImage->Color = AutoAimTarget && ColorCrosshair && UseAutoAim ? TargetColor : CrosshairColor;
    if (AutoAimTarget && MoveCrosshair) {
        const Vector3 onScreen = Camera->WorldToScreenPoint(AutoAimTarget->Position() + TargetLocalOffset());
        // A target that has been left behind since the last search would be mirrored onto the screen.
        if (onScreen.z > Camera->NearClip) {
            // The z of a screen point is its depth, which has no place in the position of a
            // picture.
            crosshairImagePosition = onScreen.WithZ(0.0f);
        }
    }
}

Vector3 TargetManager::TargetLocalOffset() const {
    return AutoAimTarget ? AutoAimTarget->TransformDirection(autoAimOffset) : Vector3::Zero;
}

Vector3 TargetManager::CurrCrosshairPosition() const {
    return CrosshairImage->GetTransform().Position();
}

Ray TargetManager::GetCameraScreenPointToRay() const {
    return Camera->ScreenPointToRay(CrosshairStart->Position().XY());
}

Ray TargetManager::CrosshairRay() const {
    return Camera->ScreenPointToRay(CurrCrosshairPosition().XY());
}

const CastResult& TargetManager::ShootFromCamera(Ref<HitEntity> owner, Vector3 scatter,
                                                 Ref<RangedWeapon> customWeapon) {
    Vector3 direction;
    // This form starts at the muzzle itself instead of moving back to the body, and drops the
    // final direction.
    return ShootFromCamera(owner, scatter, direction, customWeapon ? customWeapon->AttackDistance : 0.0f, customWeapon,
                           false);
}

const CastResult& TargetManager::ShootFromCamera(Ref<HitEntity> owner, Vector3 scatter, Vector3& shotDirection,
                                                 float maxShotDistance, Ref<RangedWeapon> customWeapon,
                                                 bool humanoidShoot) {
    const Ref<RangedWeapon> gun = customWeapon ? customWeapon : HeroWeapon().As<RangedWeapon>();
    // With no gun, or a gun without a muzzle, the owner's transform gives both the start and the
    // forward direction.
    const Transform& muzzle = gun && gun->Muzzle ? *gun->Muzzle : owner->GetTransform();
    Vector3 origin = muzzle.Position();
    if (humanoidShoot) {
        const Transform& body = owner->GetTransform();
        // In the body's own space only the muzzle's sideways offset is kept. A muzzle at (0.2,
        // 1.4, 0.8) with a hold height of 1 starts the shot at (0.2, 1, 0).
        origin = body.TransformPoint({body.InverseTransformPoint(origin).x, HumanoidWeaponHoldPosition.y, 0.0f});
    }
    Vector3 direction = (PointUnderCrosshair(owner, origin) - origin).Normalized();
    // A negative dot product means that the point lies behind the muzzle, and the shot would go
    // backward; the view's direction replaces it.
    if (Vector3::Dot(direction, muzzle.Forward()) < 0.0f) {
        direction = Camera->GetTransform().Forward();
    }
    // The scatter is added to a direction of length 1, so 0.1 sideways turns the shot by about 6
    // degrees. Normalizing again keeps distances along the ray in metres.
    shotDirection = (direction + scatter).Normalized();
    return CastWithRay(owner, {origin, shotDirection}, maxShotDistance);
}

Vector3 TargetManager::PointUnderCrosshair(Ref<HitEntity> shooter, Vector3 muzzle) const {
    // What stands between the camera and the gun is behind the shot: aimed at, it would turn the round back toward
    // the camera, and the muzzle's check would then send it along the view, from the hip into the ground. So the
    // look starts level with the muzzle.
    const Ray view = CrosshairRay();
    // The muzzle's distance along the view: 3 for a camera 3 m behind it. The lower bound keeps
    // the look from starting behind the camera, the upper one keeps the reach from going negative.
    const float behindMuzzle = std::clamp(Vector3::Dot(muzzle - view.Origin, view.Direction), 0.0f, Camera->FarClip);
    const Ray ray{view.PointAt(behindMuzzle), view.Direction};
    // Shortened by the part skipped, so the look still ends at the far clip: 1000 less 3 leaves
    // 997.
    const float reach = Camera->FarClip - behindMuzzle;
    const std::optional<RayHit> hit = CastShotRay(ray, reach, ShootingLayerMask, shooter);
    // A miss still needs a point to aim at, and the far end of the look serves.
    return hit ? hit->Point : ray.PointAt(reach);
}

const CastResult& TargetManager::ShootAt(Ref<HitEntity> owner, Vector3 direction, float maxDistance) {
    return ShootFromAt(owner, owner->GetTransform().Position() + HumanoidWeaponHoldPosition, direction, maxDistance);
}

const CastResult& TargetManager::ShootFromAt(Ref<HitEntity> owner, Vector3 from, Vector3 direction, float maxDistance) {
    return CastWithRay(owner, {from, direction}, maxDistance);
}

const CastResult& TargetManager::CastWithRay(Ref<HitEntity> owner, const Ray& ray, float maxDistance) {
    const float range = maxDistance > 0.0f ? maxDistance : Camera->FarClip;
    // Replaces the whole result, so nothing of the last cast survives. On a miss it is returned
    // like this, with the type None and no object.
    castResult = {.HitPosition = ray.PointAt(range), .HitVector = ray.Direction, .RayLength = range};
    const std::optional<RayHit> hit = CastShotRay(ray, range, ShootingLayerMask, owner);
    if (!hit) {
        return castResult;
    }
    const Ref<HitEntity> entity = hit->GetObject().Find<HitEntity>();
    castResult.TargetObject = hit->GetObject();
    castResult.TargetType = TargetType::Default;
    castResult.HitPosition = hit->Point;
    castResult.RayLength = hit->Distance;
    castResult.HitEntity = entity;
    // The dead and the friendly still stop the shot and are reported as its entity, but their type
    // stays Default.
    if (entity && !entity->Dead &&
        Factions::FactionsManager::Instance()->GetRelations(owner->Faction, entity->Faction) !=
            Factions::Relations::Friendly) {
        castResult.TargetType = TargetType::Enemy;
        // Asks the whole entity, since the ray may have met just a part of it.
        if (BodyPartDamageReciever::WholeOf(entity).Is<Vehicle::VehicleStatus>()) {
            LookInsideVehicle();
        }
    }
    return castResult;
}

void TargetManager::LookInsideVehicle() {
    static const LayerMask People = LayerMask::Of({"Character"});
    // Goes on from the point of impact in the same direction, on the character layer alone, so the
    // vehicle's own body does not stop it.
    const std::optional<RayHit> hit =
        Physics::Raycast({castResult.HitPosition, castResult.HitVector}, VehiclePierceRange, People);
    // With nobody in reach the vehicle remains the hit. With a person, the position and the entity
    // become theirs, while the object and the ray length still describe the vehicle.
    if (const Ref<HitEntity> person = hit ? hit->GetObject().Find<HitEntity>() : nullptr) {
        castResult.HitPosition = hit->Point;
        castResult.HitEntity = person;
    }
}

void TargetManager::LoadAutoAim() {
    UseAutoAim = BaseProfile::ResolveValue(AutoAimKey, true);
    ShowSetting();
}

void TargetManager::SaveAutoAim() const {
    BaseProfile::StoreValue(UseAutoAim, AutoAimKey);
}

void TargetManager::ChangeAutoAim() {
    UseAutoAim = !UseAutoAim;
    ShowSetting();
    // Put back to rest at once, because with the setting off OnFrame no longer moves the picture.
    CrosshairImage->GetTransform().SetPosition(CrosshairStart->Position());
    SaveAutoAim();
}

void TargetManager::ShowSetting() const {
    if (AutoAimToggle) {
        // Set silently, since a change that counted as a click would invert the setting again.
        AutoAimToggle->SetOnSilently(UseAutoAim);
    }
}

}  // namespace Game::Weapons
