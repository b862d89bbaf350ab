/*
 * Three variants of RangedWeapon that change when a gun may fire or where it hangs. The energy gun
 * replaces the reload with a count derived from stamina. The minigun holds back the base state
 * until its barrels turn fast enough, sharing currentRotateSpeed between the state query and the
 * physics step. The eye weapon changes only its parent when drawn.
 */
#include "game/combat/weapons/SpecialGuns.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"

using namespace Engine;

namespace Game::Weapons {

void EnergyAmmoRangedWeapon::Describe(TypeBuilder<EnergyAmmoRangedWeapon>& type) {
    type.Inherits<RangedWeapon>();
    type.Field("EnergyPerShot", &EnergyAmmoRangedWeapon::EnergyPerShot);
}
REGISTER_CLASS(EnergyAmmoRangedWeapon);

// Skips the base version's CheckRecharge, so an empty gun reports Idle and waits for energy.
RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState() {
    const RangedAttackState state = StateBeforeReloading();
    return state == RangedAttackState::None ? RangedAttackState::Idle : state;
}

int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    // Truncation counts whole shots only: 7 stamina at 2 per shot gives 3.
    return player ? Math::TruncateToInt(player->stats.stamina->Current / EnergyPerShot) : ammoInCartridgeCount;
}

std::string EnergyAmmoRangedWeapon::AmmoCountText() const {
    return std::to_string(AmmoInCartridgeCount());
}

void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    // For a player, a negative amount costs one EnergyPerShot whatever its size. An owner who is
    // no player loses nothing, while a gun without an owner counts its own cartridge down.
    if (amount >= 0 || !WeaponOwner()) {
        ammoInCartridgeCount += amount;
    } else if (player) {
        player->stats.stamina->SetAmount(-EnergyPerShot);
    }
    AmmoChangedEvent.Emit(this);
}

void MinigunRangedWeapon::Describe(TypeBuilder<MinigunRangedWeapon>& type) {
    type.Inherits<RangedWeapon>();
    type.Field("RotatedObject", &MinigunRangedWeapon::RotatedObject);
    type.Field("RotationAxisY", &MinigunRangedWeapon::RotationAxisY);
    type.Field("RotateToShooting", &MinigunRangedWeapon::RotateToShooting);
    type.Field("CrankingCounter", &MinigunRangedWeapon::CrankingCounter);
    type.State("currentRotateSpeed", &MinigunRangedWeapon::currentRotateSpeed);
}
REGISTER_CLASS(MinigunRangedWeapon);

void MinigunRangedWeapon::DeInit() {
    RangedWeapon::DeInit();
    currentRotateSpeed = 0.0f;
}

// Spin-up advances only while this is called, so callers must keep asking. At the default 1 per
// second, passing the threshold of 10 takes slightly over ten seconds from rest.
RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    LastGetStateTime = Time::Now();
    if (currentRotateSpeed > RotateToShooting) {
        return RangedWeapon::GetRangedAttackState();
    }
    currentRotateSpeed += Time::Delta() * CrankingCounter;
    // Counts as a fresh attack, which keeps OnPhysicsStep from slowing the barrels while they are
    // being spun up.
    lastAttackTime = Time::ExactNow();
    return RangedAttackState::Idle;
}

void MinigunRangedWeapon::OnPhysicsStep() {
    constexpr float CoastSeconds = 1.0f;
    if (currentRotateSpeed <= 0.0f) {
        return;
    }
    Transform& barrels = RotatedObject->GetTransform();
    barrels.RotateAround(barrels.Position(), RotationAxisY ? RotationAxisY->Up() : barrels.Right(), currentRotateSpeed);
    // With an AttackDelay of 0.1, braking starts 1.1 seconds after the last shot or spin-up call.
    if (Time::ExactNow() > lastAttackTime + AttackDelay + CoastSeconds) {
        currentRotateSpeed -= Time::Delta() * CrankingCounter;
    }
}

void FireEyes::Describe(TypeBuilder<FireEyes>& type) {
    type.Inherits<RangedWeapon>();
    type.Field("SecondMuzzle", &FireEyes::SecondMuzzle);
}
REGISTER_CLASS(FireEyes);

void FireEyes::Init() {
    RangedWeapon::Init();
    // Every slot hangs its weapon in the hand.
    if (const Ref<Transform> head = WeaponOwner() ? WeaponOwner()->GetTransform().FindDescendant("head") : nullptr) {
        // Keeping the local pose makes the weapon's offset from the hand its offset from the head.
        GetTransform().SetParent(head, Keep::LocalPose);
    }
}

}  // namespace Game::Weapons
