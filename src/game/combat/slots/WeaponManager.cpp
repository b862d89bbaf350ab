/*
 * Carries out what the guns ask for at a shot: the shot type picks one of three muzzle flashes,
 * which is emitted at the muzzle, and the trace goes on to the shared `TraceSFX`. Starting a flash
 * also sets a countdown that the frame update runs down, so `isFlashing` falls by itself.
 */
#include "game/combat/slots/WeaponManager.h"

#include "engine/scene/Essentials.h"
#include "game/app/UIGame.h"
#include "game/character/damage/HitEffects.h"
#include "game/combat/visuals/Tracers.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

void WeaponManager::Describe(TypeBuilder<WeaponManager>& type) {
    type.Field("GunShotSfx", &WeaponManager::GunShotSfx);
    type.Field("LaserShotSfx", &WeaponManager::LaserShotSfx);
    type.Field("AlternativeLaserShotSfx", &WeaponManager::AlternativeLaserShotSfx);
    type.Field("DoFlash", &WeaponManager::DoFlash);
    type.Field("FlashDuration", &WeaponManager::FlashDuration);
    type.Field("chooseWeaponPanel", &WeaponManager::chooseWeaponPanel);
    type.State("isFlashing", &WeaponManager::isFlashing);
    type.Method("CloseWeaponPanel", &WeaponManager::CloseWeaponPanel);
}
REGISTER_CLASS(WeaponManager);

void WeaponManager::OnFrame() {
    // With a duration of 0.1 and frames of 0.04 the timeout goes 0.06, 0.02, -0.02, so the flag
    // falls on the third frame. With `DoFlash` off the countdown stands still, and the flag stays
    // set until `StopShootSFX` or `ResetShootSFX` clears it.
    if (DoFlash && isFlashing) {
        flashTimeout -= Time::Delta();
        isFlashing = flashTimeout >= 0.0f;
    }
}

void WeaponManager::StartShootSFX(Ref<Transform> muzzle, ShotSFXType shotType) {
    flashTimeout = FlashDuration;
    isFlashing = true;
    GetShotSFX(shotType)->Emit(muzzle->Position(), muzzle->Forward());
}

void WeaponManager::ResetShootSFX() {
    isFlashing = false;
    for (const Ref<GunSFX>& flash : {GunShotSfx, LaserShotSfx, AlternativeLaserShotSfx}) {
        // Any change of pose would set the flash off.
        if (flash->GetTransform().Parent() != &GetTransform()) {
            flash->GetTransform().SetParent(GetTransform());
        }
    }
}

Ref<GunSFX> WeaponManager::GetShotSFX(ShotSFXType shotType) const {
    // Any kind other than the two lasers gets the gunshot flash.
    if (shotType == ShotSFXType::AlternativeLaser) {
        return AlternativeLaserShotSfx;
    }
    return shotType == ShotSFXType::Laser ? LaserShotSfx : GunShotSfx;
}

void WeaponManager::StartTraceSfx(Ref<Transform> muzzle, Ref<SceneObject>, Vector3 direction, float length) {
    TraceSFX::Instance()->Emit(muzzle->Position(), direction, length);
}

void WeaponManager::CloseWeaponPanel() {
    chooseWeaponPanel->SetActive(false);
    UI::UIGame::Instance()->Resume();
}

}  // namespace Game::Weapons
