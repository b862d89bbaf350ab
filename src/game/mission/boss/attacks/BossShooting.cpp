/*
 * Carries out a boss's attacks in two steps. `Atack` checks that he is free and the weapon ready,
 * then starts the weapon's clip; the blow in that clip calls `Fire`, which plays the sound and
 * lets the weapon shoot. Reloading begins with the shot, so an attack that never reaches its blow
 * costs no reload.
 */
#include "game/mission/boss/attacks/BossShooting.h"

#include "engine/animation/AnimationClip.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Essentials.h"
#include "game/mission/boss/BossAnimationController.h"
#include "game/mission/boss/BossManager.h"
#include "game/mission/boss/attacks/Shots.h"

using namespace Engine;

namespace Game::Mission::Boss {

void BossWeapon::Describe(TypeBuilder<BossWeapon>& type) {
    type.Field("weaponAnimationClip", &BossWeapon::weaponAnimationClip);
    type.Field("weaponShotClip", &BossWeapon::weaponShotClip);
}
REGISTER_CLASS(BossWeapon);

void Smash::Describe(TypeBuilder<Smash>& type) {
    type.Inherits<BossWeapon>();
    type.Field("reloadTime", &Smash::reloadTime);
    type.Field("m_ShotPrefab", &Smash::m_ShotPrefab);
    type.Field("m_ShotPosition", &Smash::m_ShotPosition);
}
REGISTER_CLASS(Smash);

bool Smash::IsReady() const {
    return Time::Now() > readyTime;
}

void Smash::Shot(float damageMultiplier, BossManager& boss) {
    // A blow at 10 seconds with a reload time of 2 makes the weapon ready just after 12.
    readyTime = Time::Now() + reloadTime;
    // The copy gets its damage and its boss here, before it can do any harm.
    Instantiate(*m_ShotPrefab, m_ShotPosition->Position(), m_ShotPosition->Rotation()).Init(damageMultiplier, boss);
}

void BossShooting::Describe(TypeBuilder<BossShooting>& type) {
    type.Field("m_AnimationController", &BossShooting::m_AnimationController);
    type.Field("manager", &BossShooting::manager);
    type.Field("weapons", &BossShooting::weapons);
    type.Field("m_ShootingAudio", &BossShooting::m_ShootingAudio);
}
REGISTER_CLASS(BossShooting);

void BossShooting::Atack(int weaponIndex) {
    // The index is not checked, so it has to lie within `weapons`.
    const Ref<BossWeapon> weapon = weapons[weaponIndex];
    if (!m_AnimationController->IsBusy() && weapon->IsReady()) {
        // The callback runs later, at the blow, so it holds its own reference to the weapon.
        m_AnimationController->PlayAction(weapon->weaponAnimationClip, [this, weapon] { Fire(*weapon); });
    }
}

void BossShooting::Fire(BossWeapon& weapon) const {
    constexpr float DamageMultiplier = 1.0f;
    m_ShootingAudio->PlayOneShot(weapon.weaponShotClip);
    weapon.Shot(DamageMultiplier, *manager);
}

}  // namespace Game::Mission::Boss
