/*
 * Counts the hero's kills as long as each comes soon enough after the last, and announces every
 * counted kill through two signals, one for the whole run and one for the run with a single
 * weapon. A kill arrives through `ComboCount`, which updates both records before it emits, so
 * listeners read the new counts. `OnFrame` watches the time since the last kill, drains the slider
 * and clears everything when the window closes. Listeners write to the meter through
 * `UpdateComboMeter`; this class shows no text of its own accord.
 */
#include "game/combat/combos/ComboManager.h"

#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerDieManager.h"
#include "game/character/powers/SuperKick.h"
#include "game/combat/HeroAccess.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/quality/QualityManager.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItemWeapon.h"
#include "game/shop/screen/ShopElements.h"
#include "game/vehicle/damage/VehicleStatus.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

using Shop::WeaponNameList;

void ComboInfo::Describe(TypeBuilder<ComboInfo>& type) {
    type.Field("WeaponNameInList", &ComboInfo::WeaponNameInList);
    type.Field("ComboMultiplier", &ComboInfo::ComboMultiplier);
    type.Field("LastVictim", &ComboInfo::LastVictim);
}

void ComboManager::Describe(TypeBuilder<ComboManager>& type) {
    type.Field("DebugLog", &ComboManager::DebugLog);
    type.Field("MaxTimeBetweenKills", &ComboManager::MaxTimeBetweenKills);
    type.Field("AutoCalculateMaxTime", &ComboManager::AutoCalculateMaxTime);
    type.Field("AutoCalculateMult", &ComboManager::AutoCalculateMult);
    type.Field("ComboPanel", &ComboManager::ComboPanel);
    type.Field("ComboMeterText", &ComboManager::ComboMeterText);
    type.Field("ComboMeterSlider", &ComboManager::ComboMeterSlider);
    type.Field("ComboMeterUpdateCooldown", &ComboManager::ComboMeterUpdateCooldown);
    type.Property("OverallComboInfo", &ComboManager::OverallComboInfo);
    type.Property("WeaponComboInfo", &ComboManager::WeaponComboInfo);
    type.Property("TimeLeft", &ComboManager::TimeLeft);
    type.Method("ComboCount", &ComboManager::ComboCount);
    type.Method("ResetAllCombos", &ComboManager::ResetAllCombos);
}
REGISTER_CLASS(ComboManager);

// The reference is kept between calls, and the scene is searched again whenever it is empty.
Ref<ComboManager> ComboManager::Instance() {
    if (!instance) {
        instance = FindInScene<ComboManager>();
    }
    return instance;
}

namespace {

/// The name that the catalogue shows for a weapon, or empty when it sells none.
/// A kick kills with `SuperKick` or, through a body part, with the `Ability` that the eye beam shares: neither names a
/// weapon of the catalogue, and the kick is told by its own name.
std::string KickName() {
    // Inactive children are searched too, so the kick has its name even while its object is
    // switched off. Without a hero or a kick the name is empty, and `LabelOf` falls back to the
    // list's name.
    const Ref<Character::Player> hero = CurrentHero();
    const Ref<Character::SuperKick> kick =
        hero ? hero->FindInChildren<Character::SuperKick>(Inactive::Include) : nullptr;
    return kick ? kick->Name : std::string{};
}

std::string CatalogueNameOf(WeaponNameList weapon) {
    if (weapon == WeaponNameList::SuperKick || weapon == WeaponNameList::Ability) {
        return KickName();
    }
    const Ref<Shop::ShopManager> shop = Shop::ShopManager::Instance();
    if (!shop) {
        return {};
    }
    // The first listing that matches and has a name wins. A weapon with an empty `Name` is passed
    // over, so a later listing of the same weapon can still supply one.
    for (const Shop::ShopManager::Listing& listing : shop->AllListings()) {
        const Ref<Items::GameItemWeapon> item = listing.Entry->GameItem.As<Items::GameItemWeapon>();
        if (item && item->Weapon && item->Weapon->WeaponNameInList == weapon && !item->Weapon->Name.empty()) {
            return item->Weapon->Name;
        }
    }
    return {};
}

}  // namespace

// The held weapon is asked first because that spares the walk through the catalogue. The enum's
// own name is the last resort, so the label is not empty merely because nobody sells the weapon.
std::string ComboManager::LabelOf(WeaponNameList weapon) {
    const Ref<Weapon> held = HeroWeapon();
    if (held && held->WeaponNameInList == weapon && !held->Name.empty()) {
        return held->Name;
    }
    // A kill may count for a weapon that has been put away since, and the list's names are not for the player.
    const std::string listed = CatalogueNameOf(weapon);
    return listed.empty() ? EnumName(weapon) : listed;
}

void ComboManager::OnStart() {
    constexpr float SecondsForOnePedestrian = 90.0f;
    if (DebugLog) {
        Log::Info("Combo manager started");
    }
    EntityManager::Instance()->PlayerKillEvent.Connect(this, &ComboManager::ComboCount);
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance()) {
        deaths->PlayerDiedEvent.Connect(this, &ComboManager::OnPlayerDie);
    }
    if (AutoCalculateMaxTime) {
        // At least one pedestrian is assumed, which keeps the division valid. With a multiplier of
        // 1, 30 pedestrians give 90 / 30 = 3 seconds between kills, and none at all gives 90.
        const int pedestrians = std::max(QualityManager::CountPedestrians(), 1);
        MaxTimeBetweenKills = SecondsForOnePedestrian / static_cast<float>(pedestrians) * AutoCalculateMult;
    }
    // The window is copied here, so a later change to the public field has no effect on a running
    // game.
    maxTimeBetweenKills = MaxTimeBetweenKills;
    if (HasMeter()) {
        ShowMeter(false);
    } else {
        Log::Warning("Some components of ComboManager was NOT be seted. It's may cause some problems.");
    }
}

void ComboManager::OnFrame() {
    const bool isMeterShown = HasMeter() && ComboPanel->GetObject().IsSwitchedOn();
    // Either a past kill or a visible meter asks for the reset. Once both are gone the condition
    // fails, so the reset is not repeated on each idle frame.
    if (TimeLeft() <= 0.0f && (previousKillTime || isMeterShown)) {
        ResetAllCombos();
        previousKillTime.reset();
    } else if (isMeterShown) {
        // This line is reached only with time left, which means that the window is longer than
        // zero and the division is sound. With 1.5 of 3 seconds left the slider stands at 0.5.
        ComboMeterSlider->SetFraction(TimeLeft() / maxTimeBetweenKills);
    }
}

void ComboManager::ComboCount(Ref<HitEntity> victim) {
    if (victim.Is<Vehicle::VehicleStatus>()) {
        return;
    }
    const bool isTooLate = KillingDellay() > maxTimeBetweenKills && previousWeapon != WeaponNameList::None;
    if (isTooLate) {
        previousWeapon = WeaponNameList::None;
    } else {
        // The weapon count goes on only if this kill used the same weapon as the one before. Two
        // kills with a pistol and one with a rifle make the overall count 1, 2, 3 and the weapon
        // count 1, 2, 1. `previousWeapon` must change after the comparison, or each kill would
        // match itself.
        const WeaponNameList weapon = WeaponThatKilled(*victim);
        overallComboInfo = {weapon, overallComboInfo.ComboMultiplier + 1, victim};
        weaponComboInfo = {weapon, weapon == previousWeapon ? weaponComboInfo.ComboMultiplier + 1 : 1, victim};
        previousWeapon = weapon;
    }
    previousKillTime = Time::Now();

    OverallComboEvent.Emit(overallComboInfo);
    // In a vehicle the weapon count still grows, but its listeners are not told.
    if (!PlayerInteractionsManager::Instance()->inVehicle) {
        WeaponComboEvent.Emit(weaponComboInfo);
    }
    if (DebugLog) {
        const std::string& name = victim->GetObject().Name();
        const std::string weapon = EnumName(overallComboInfo.WeaponNameInList);
        Log::Info("{} killed. X{} overallCOMBO by {}", name, overallComboInfo.ComboMultiplier, weapon);
        Log::Info("{} killed. X{} weaponCOMBO by {}", name, weaponComboInfo.ComboMultiplier, weapon);
    }
}

// An ability noted on the victim takes precedence over the weapon in hand. With neither, the
// answer is `None`.
WeaponNameList ComboManager::WeaponThatKilled(const HitEntity& victim) const {
    const Ref<Weapon> held = HeroWeapon();
    return victim.KilledByAbillity == WeaponNameList::None && held ? held->WeaponNameInList : victim.KilledByAbillity;
}

void ComboManager::ResetAllCombos() {
    HideComboMeter();
    ResetWeaponCombo();
    ResetOverallCombo();
}

void ComboManager::ResetWeaponCombo() {
    previousWeapon = WeaponNameList::None;
    weaponComboInfo = {};
}

// Clearing `previousWeapon` here also ends the run with one weapon: the next kill with a named
// weapon counts as 1, though `weaponComboInfo` itself is left as it was.
void ComboManager::ResetOverallCombo() {
    previousWeapon = WeaponNameList::None;
    overallComboInfo = {};
}

void ComboManager::UpdateComboMeter(int multiplier, const std::string& label, bool hide) {
    // The cooldown holds back new texts but not hiding, so the meter can be put away at any
    // moment. Hiding notes the time as well, and a text that follows within the cooldown is
    // dropped. The first text passes because the stored time starts at minus infinity.
    const bool isTooSoon = Time::Now() - previousComboMeterUpdateTime < ComboMeterUpdateCooldown;
    if (!HasMeter() || (!hide && isTooSoon)) {
        return;
    }
    ShowMeter(!hide);
    ComboMeterText->SetText(hide ? "" : fmt::format("X{} COMBO with {}", multiplier, label));
    previousComboMeterUpdateTime = Time::Now();
    if (DebugLog) {
        Log::Info("The combo meter reads \"{}\"", ComboMeterText->Text());
    }
}

// The three references must be set; both callers check `HasMeter` first.
void ComboManager::ShowMeter(bool isShown) const {
    ComboPanel->GetObject().SetActive(isShown);
    ComboMeterText->GetObject().SetActive(isShown);
    ComboMeterSlider->GetObject().SetActive(isShown);
}

// Never below zero, and zero when no kill is noted, which `OnFrame` takes as the end of the combo.
float ComboManager::TimeLeft() const {
    return previousKillTime ? std::max(maxTimeBetweenKills - KillingDellay(), 0.0f) : 0.0f;
}

float ComboManager::KillingDellay() const {
    return Time::Now() - previousKillTime.value_or(0.0f);
}

}  // namespace Game::Weapons
