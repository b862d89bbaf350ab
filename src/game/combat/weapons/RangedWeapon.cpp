/*
 * Keeps count of a gun's rounds as they move between its cartridge and a reserve, which is a
 * shared container in the hero's hands and a plain count otherwise. Init picks the reserve,
 * reloading moves rounds from it into the cartridge, and DeInit returns them. The helpers for the
 * reserve hide which of the two is in use, so the rest of the code need not ask. Changes to the
 * hero's stored rounds are saved as they happen. A gun with an endless reserve fills its cartridge
 * from nothing and therefore gives nothing back.
 */
#include "game/combat/weapons/RangedWeapon.h"

#include "engine/audio/SoundClip.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/services/help/HelpfullAdsManager.h"

// The gun's life and its ammunition. Shots are in RangedWeaponShots.cpp.

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

void RangedWeapon::Describe(TypeBuilder<RangedWeapon>& type) {
    type.Inherits<Weapon>();
    type.Field("RangedWeaponType", &RangedWeapon::RangedWeaponType);
    type.Field("BigGun", &RangedWeapon::BigGun);
    type.Field("ShotSfx", &RangedWeapon::ShotSfx);
    type.Field("Tracer", &RangedWeapon::Tracer);
    type.Field("RechargeSound", &RangedWeapon::RechargeSound);
    type.Field("Muzzle", &RangedWeapon::Muzzle);
    type.Field("IgnoreMuzzleDirection", &RangedWeapon::IgnoreMuzzleDirection);
    type.Field("ShotgunBulletsCount", &RangedWeapon::ShotgunBulletsCount);
    type.Field("ScatterAngle", &RangedWeapon::ScatterAngle);
    type.Field("FireKickPower", &RangedWeapon::FireKickPower);
    type.Field("ShootAlarmRange", &RangedWeapon::ShootAlarmRange);
    type.Field("RangedFireDistanceNPC", &RangedWeapon::RangedFireDistanceNPC);
    type.Field("AmmoCartridgeCapacity", &RangedWeapon::AmmoCartridgeCapacity);
    type.Field("AmmoOutOfCartridgeCount", &RangedWeapon::AmmoOutOfCartridgeCount);
    type.Field("IsFiniteAmmo", &RangedWeapon::IsFiniteAmmo);
    type.Field("RechargeDelay", &RangedWeapon::RechargeDelay);
    type.Field("EnergyCost", &RangedWeapon::EnergyCost);
    type.State("IsRecharging", &RangedWeapon::IsRecharging);
    type.State("AmmoContainer", &RangedWeapon::AmmoContainer);
    type.State("LastHitPosition", &RangedWeapon::LastHitPosition);
    type.Property("AmmoInCartridgeCount", &RangedWeapon::AmmoInCartridgeCount);
    type.Property("AmmoCount", &RangedWeapon::AmmoCount);
    type.Property("AmmoCountText", &RangedWeapon::AmmoCountText);
    type.Method("ChangeAmmo", &RangedWeapon::ChangeAmmo);
    type.Method("RechargeCall", &RangedWeapon::RechargeCall);
    type.Method("BindAmmoContainer", &RangedWeapon::BindAmmoContainer);
}
REGISTER_CLASS(RangedWeapon);

void RangedWeapon::OnCreate() {
    if (!Muzzle) {
        Muzzle = GetTransform().FindChild(MuzzleName);
    }
}

void RangedWeapon::OnStart() {
    Archetype = WeaponArchetype::Ranged;
    Weapon::OnStart();
    // Scatter is an offset at unit distance, so the angle becomes a tangent: 5 degrees give about
    // 0.087, and 45 degrees give 1.
    maxScatterRadius = std::tan(ScatterAngle * Math::DegreesToRadians);
    if (!Muzzle) {
        Log::Error("Can't find Muzzle");
    }
    if (WeaponObjects.empty()) {
        WeaponObjects = {GetObject()};
    }
}

void RangedWeapon::OnFrame() {
    // The model goes once more than a second has passed since LastGetStateTime. During a reload
    // this test is skipped, so the model that Recharge showed stays in view.
    if (BigGun && !IsRecharging) {
        ShowModel(Time::Now() - LastGetStateTime <= TimeToDisableBigGunModel);
    }
}

void RangedWeapon::OnDisable() {
    // The routine that waits for the reload would not finish on a disabled gun, which would then
    // stay marked as recharging. After DeInit the flag is already down, so nothing is loaded here.
    if (IsRecharging) {
        RechargeFinish();
    }
}

void RangedWeapon::ShowModel(bool isShown) const {
    for (const Ref<SceneObject>& part : WeaponObjects) {
        part->SetActive(isShown);
    }
}

void RangedWeapon::Init() {
    Weapon::Init();
    // The owner has to be known before the container is chosen, and both before
    // DrawsOnStoredReserve is asked.
    player = WeaponOwner().As<Player>();
    AmmoContainer = player ? AmmoManager::Instance()->GetContainer(AmmoType) : nullptr;
    // What a gun with an endless reserve holds was never the player's.
    if (DrawsOnStoredReserve() && IsFiniteAmmo) {
        AmmoContainer->Load(this);
    }
    // Filled without the reload delay, so a gun just taken in hand is ready if its reserve has
    // rounds.
    if (ammoInCartridgeCount <= 0) {
        RechargeFinish();
    }
}

void RangedWeapon::DeInit() {
    AmmoChangedEvent.Clear();
    RechargeStartedEvent.Clear();

    // A reload let run on (or finished as the gun is hidden) would take bullets out of the stored reserve into the
    // cartridge of a gun that is put away, which nothing stores: they would be lost at the next quit.
    StopAllRoutines();
    IsRecharging = false;

    // Taking the count and zeroing it in one step keeps a round from being in two places. With 7
    // in the cartridge and 40 in reserve, the gun ends with 0 and 47.
    const int bullets = std::exchange(ammoInCartridgeCount, 0);
    if (IsFiniteAmmo) {
        AddToReserve(bullets);
        SaveOwnedRounds();
    }
    // Unloaded last, because the two calls above still put rounds into this container and save it.
    if (AmmoContainer) {
        AmmoContainer->Unload(this);
    }
    Weapon::DeInit();
}

void RangedWeapon::BindAmmoContainer(Ref<JointAmmoContainer> container) {
    // Only the hero's guns draw on his reserves.
    if (!player || container == AmmoContainer) {
        return;
    }
    StopAllRoutines();
    IsRecharging = false;
    // As when the gun is put away: only rounds that came out of a reserve go back into one. A gun with an endless
    // reserve filled its cartridge from nothing, and would hand the old reserve rounds that the player never had.
    const int bullets = std::exchange(ammoInCartridgeCount, 0);
    if (IsFiniteAmmo) {
        AddToReserve(bullets);
    }
    if (AmmoContainer) {
        SaveOwnedRounds();
        AmmoContainer->Unload(this);
    }
    // The steps above settle the old reserve and those below use the new one, so the switch has to
    // stand between them. A null container is accepted too: the gun then falls back on its own
    // count.
    AmmoContainer = container;
    if (DrawsOnStoredReserve() && IsFiniteAmmo) {
        AmmoContainer->Load(this);
    }
    // Fills the cartridge from the new reserve at once, tells the listeners and saves, so no
    // separate save is needed for the new container.
    RechargeFinish();
}

int RangedWeapon::AmmoInCartridgeCount() const {
    // A gun that runs on stamina shows how many whole shots are left: 55 stamina at a cost of 10
    // gives 5. Its cartridge count plays no part in this.
    return player && EnergyCost > 0.0f ? Math::TruncateToInt(player->stats.stamina->Current / EnergyCost)
                                       : ammoInCartridgeCount;
}

std::string RangedWeapon::AmmoCountText() const {
    return IsFiniteAmmo ? fmt::format("{} / {}", AmmoInCartridgeCount(), Reserve())
                        : std::to_string(AmmoInCartridgeCount());
}

void RangedWeapon::ChangeAmmo(int amount) {
    if (amount > 0) {
        AddToReserve(amount);
    } else if (player && EnergyCost != 0.0f) {
        // Charges the cost of one shot, whatever the amount.
        player->stats.stamina->SetAmount(-EnergyCost);
    } else {
        ammoInCartridgeCount += amount;
    }
    // A shot spends a round that the player owned, and a grant gives him more: either is stored at once.
    SaveOwnedRounds();
    AmmoChangedEvent.Emit(this);
}

int RangedWeapon::Reserve() const {
    return AmmoContainer ? AmmoContainer->AmmoCount() : AmmoOutOfCartridgeCount;
}

// The amount may be negative: a reload takes its rounds out through here.
void RangedWeapon::AddToReserve(int amount) {
    if (AmmoContainer) {
        AmmoContainer->SetAmmoCount(AmmoContainer->AmmoCount() + amount);
    } else {
        AmmoOutOfCartridgeCount += amount;
    }
}

bool RangedWeapon::DrawsOnStoredReserve() const {
    const Ref<PlayerManager> heroes = PlayerManager::Instance();
    // Stamina guns are left out because they spend no rounds, and so is a player other than the
    // default one, whose counts must not overwrite the stored reserve.
    return AmmoContainer && EnergyCost <= 0.0f && heroes && player == heroes->DefaulPlayer();
}

void RangedWeapon::SaveOwnedRounds() const {
    if (DrawsOnStoredReserve()) {
        AmmoContainer->SaveAmmo();
    }
}

void RangedWeapon::CheckRecharge() {
    const bool hasReserve = Reserve() > 0 || !IsFiniteAmmo;
    // A cartridge that is only partly spent qualifies too. The recharging flag prevents a second
    // reload from starting over the first.
    if (hasReserve && !IsRecharging && ammoInCartridgeCount < AmmoCartridgeCapacity) {
        RechargeCall();
    }
    // Help is offered only when nothing is left to reload from, and only for a gun that the
    // player's own check recognises.
    if (!hasReserve && player && player->CheckIsPlayerWeapon(this) && HelpfullAdsManager::HasInstance()) {
        HelpfullAdsManager::Instance()->OfferAssistance(EnergyCost != 0.0f ? HelpfullAdsType::Stamina
                                                                           : HelpfullAdsType::Ammo);
    }
}

void RangedWeapon::RechargeCall() {
    StartRoutine(Recharge());
}

Routine RangedWeapon::Recharge() {
    // Raised before the wait so that CheckRecharge sees a reload under way. No rounds move until
    // RechargeFinish, so a reload that is stopped halfway has cost nothing.
    IsRecharging = true;
    rechargeStartTime = Time::Now();
    RechargeStartedEvent.Emit(this);
    if (BigGun) {
        ShowModel(true);
    }
    co_await Seconds(RechargeDelay);
    RechargeFinish();
}

void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    if (IsFiniteAmmo) {
        // Takes what fits or what is left, whichever is less: with room for 30, 12 loaded and 10
        // in reserve, 10 move and the reserve is empty. The outer limit matters when the cartridge
        // holds more than its capacity: 35 of 30 would give -5 and push rounds back, but 0 are
        // taken.
        const int taken = std::max(std::min(Reserve(), AmmoCartridgeCapacity - ammoInCartridgeCount), 0);
        ammoInCartridgeCount += taken;
        AddToReserve(-taken);
    } else {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
    }
    // Announced after both counts have changed, so a listener that reads them sees the finished
    // reload.
    AmmoChangedEvent.Emit(this);
    RechargeSuccessfullEvent.Emit(this);
    SaveOwnedRounds();
}

float RangedWeapon::GetRechargeStatus() const {
    // Without a delay the reload counts as complete, which also avoids dividing by zero. Half a
    // second into a delay of 2 s gives 0.25.
    return RechargeDelay > 0.0f ? (Time::Now() - rechargeStartTime) / RechargeDelay : 1.0f;
}

}  // namespace Game::Weapons
