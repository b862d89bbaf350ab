/*
 * Fills the shop's info panels for ammunition, weapons, vehicles, skins and power-ups. Each
 * ShowInfo lets its base class write the common part, casts the item to the kind it expects and,
 * on a mismatch, logs a warning and returns before writing details of its own. Weapon and vehicle
 * panels only store the targets of their bars there, and OnFrame moves the bars towards them. The
 * power-up panel has no frame step, so its bars and clock texts are only as fresh as the last
 * ShowInfo call.
 */
#include "game/shop/info/ItemInfoPanels.h"

#include "engine/base/Text.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/utilities/StringsUtility.h"
#include "game/core/utilities/Utils.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItemAmmo.h"
#include "game/shop/items/GameItemSkin.h"
#include "game/shop/items/GameItemVehicle.h"
#include "game/shop/items/GameItemWeapon.h"
#include "game/shop/powerups/GameItemPowerUp.h"
#include "game/shop/screen/ShopElements.h"
#include "game/shop/upgrades/StatIconList.h"
#include "game/ui/views/StatView.h"

using namespace Engine;
using namespace Game::Items;

namespace Game::Shop {

namespace {

void ShowFact(Label& label, std::string_view title, std::string_view value) {
    // Upper-cased after formatting, so title and value may arrive in mixed case: "Damage Type" is
    // shown as "DAMAGE TYPE".
    label.SetText(Text::ToUpper(fmt::format("{}: <color=orange>{}</color>", title, value)));
}

// Covers a share of the remaining distance each frame, so a bar starts fast and slows down near
// its target. At speed 2 and a frame of 0.05 seconds the share is 0.1: a bar at 0 heading for 100
// goes to 10, then to 19. Unscaled time keeps it moving while the game's time scale is zero.
void EaseBar(Slider& bar, float target, float speed) {
    bar.SetValue(Math::Lerp(bar.Value(), target, speed * Time::UnscaledDelta()));
}

/// Minutes and seconds, as "10:00".
std::string ClockText(std::int64_t seconds) {
    constexpr std::int64_t SecondsAMinute = 60;
    // Without this, -5 would print as "0:-5", since the division rounds towards zero and the
    // remainder keeps the sign.
    seconds = std::max<std::int64_t>(seconds, 0);
    // Minutes are not folded into hours: 75 gives "1:15" and 3600 gives "60:00".
    return fmt::format("{}:{:02}", seconds / SecondsAMinute, seconds % SecondsAMinute);
}

void ShowBar(Slider& bar, int value, int maximum) {
    // The range goes first, so that the value is set against this item's maximum and not that of
    // the item shown before.
    bar.SetRange(0.0f, static_cast<float>(maximum));
    bar.SetValue(static_cast<float>(value));
}

}  // namespace

REGISTER_CLASS(ShopInfoPanelAmmo);

void ShopInfoPanelAmmo::Describe(TypeBuilder<ShopInfoPanelAmmo>& type) {
    type.Inherits<ShopInfoPanelDefault>();
    type.Field("AmmoTypeText", &ShopInfoPanelAmmo::AmmoTypeText);
    type.Field("CurrAmmoAmountText", &ShopInfoPanelAmmo::CurrAmmoAmountText);
}

void ShopInfoPanelAmmo::ShowInfo(Ref<GameItem> item) {
    ShopInfoPanelDefault::ShowInfo(item);
    const auto ammunition = item.As<GameItemAmmo>();
    // By now the name and icon are those of the new item; on a mismatch the two labels below keep
    // their previous text.
    if (!ammunition) {
        Log::Warning("Пытался показать инфо о патронах для неизвестного типа предмета.");
        return;
    }
    ShowFact(*AmmoTypeText, "AmmoType", EnumName(ammunition->AmmoType));
    ShowFact(*CurrAmmoAmountText, "Current amount", std::to_string(ShopManager::GetBIValue(*item)));
}

REGISTER_CLASS(ShopInfoPanelWeapons);

void ShopInfoPanelWeapons::Describe(TypeBuilder<ShopInfoPanelWeapons>& type) {
    type.Inherits<ShopInfoPanelDefault>();
    type.Field("DamageSlider", &ShopInfoPanelWeapons::DamageSlider);
    type.Field("AttackSpeedSlider", &ShopInfoPanelWeapons::AttackSpeedSlider);
    type.Field("DefenceIgnorenceText", &ShopInfoPanelWeapons::DefenceIgnorenceText);
    type.Field("DamageTypeText", &ShopInfoPanelWeapons::DamageTypeText);
    type.Field("AmmoTypeContainer", &ShopInfoPanelWeapons::AmmoTypeContainer);
    type.Field("AmmoTypeText", &ShopInfoPanelWeapons::AmmoTypeText);
    type.Field("m_AmmoIcon", &ShopInfoPanelWeapons::m_AmmoIcon);
    type.Field("m_AmmoCount", &ShopInfoPanelWeapons::m_AmmoCount);
    type.Field("m_AmmoCountLabel", &ShopInfoPanelWeapons::m_AmmoCountLabel);
}

// Writes the texts at once but only stores targets for the two bars, which then travel from
// wherever they stood for the previous item.
void ShopInfoPanelWeapons::ShowInfo(Ref<GameItem> item) {
    ShopInfoPanelDefault::ShowInfo(item);
    const auto weaponItem = item.As<GameItemWeapon>();
    if (!weaponItem) {
        Log::Warning("Пытался показать инфо оружия для неизвестного типа предмета.");
        return;
    }
    const Weapons::Weapon& weapon = *weaponItem->Weapon;
    DamageSlider->SetRange(0.0f, GameItemWeapon::maxDamage);
    // Capped at the top of the bar's range, so a weapon beyond it just fills the bar.
    damage = std::min(weapon.Damage, GameItemWeapon::maxDamage);
    AttackSpeedSlider->SetRange(0.0f, 1.0f / GameItemWeapon::minAttackDelay);
    // Turns a delay into a rate, so that a longer bar means a faster weapon: a delay of 0.5
    // seconds gives 2. The bar's top is the same conversion of the shortest delay. The delay has
    // to be above zero.
    attackSpeed = 1.0f / weapon.AttackDelay;

    constexpr float Percent = 100.0f;
    // The weapon holds a fraction: 0.125 reads as "12.5%" and 0.25 as "25%", as the g format drops
    // trailing zeros.
    ShowFact(*DefenceIgnorenceText, "Defence Ignorence", fmt::format("{:g}%", weapon.DefenceIgnorence * Percent));
    ShowFact(*DamageTypeText, "Damage Type", EnumName(weapon.WeaponDamageType));
    ShowFact(*AmmoTypeText, "AmmoType", EnumName(weapon.AmmoType));
    AmmoTypeContainer->SetActive(weapon.AmmoType != Weapons::AmmoTypes::None);
    ShowAmmoCount(item);
}

void ShopInfoPanelWeapons::ShowAmmoCount(Ref<GameItem> item) {
    const Ref<ShopItem> entry = ShopManager::Instance()->GetAmmoEntry(item);
    // Without a shop entry for the weapon's ammunition the counter is hidden, and its icon and
    // number are left as they were.
    m_AmmoCount->SetActive(static_cast<bool>(entry));
    if (entry) {
        m_AmmoIcon->Sprite = entry->GameItem->ShopVariables.ItemIcon;
        m_AmmoCountLabel->SetText(StringsUtility::FormatNumber(ShopManager::GetBIValue(*entry->GameItem)));
    }
}

void ShopInfoPanelWeapons::OnFrame() {
    EaseBar(*DamageSlider, damage, m_SliderFillSpeed);
    EaseBar(*AttackSpeedSlider, attackSpeed, m_SliderFillSpeed);
    // The base step animates the folding details, so an override that left it out would freeze
    // them.
    ShopInfoPanelDefault::OnFrame();
}

REGISTER_CLASS(ShopInfoPanelVehicle);

void ShopInfoPanelVehicle::Describe(TypeBuilder<ShopInfoPanelVehicle>& type) {
    type.Inherits<ShopInfoPanelDefault>();
    type.Field("m_MaxSpeedSlider", &ShopInfoPanelVehicle::m_MaxSpeedSlider);
    type.Field("m_AccelerationSlider", &ShopInfoPanelVehicle::m_AccelerationSlider);
}

void ShopInfoPanelVehicle::ShowInfo(Ref<GameItem> item) {
    ShopInfoPanelDefault::ShowInfo(item);
    const auto vehicle = item.As<GameItemVehicle>();
    if (!vehicle) {
        Log::Warning("The vehicle panel cannot show {}", item->GetObject().Name());
        return;
    }
    m_MaxSpeedSlider->SetRange(0.0f, GameItemVehicle::maxSpeed);
    // Only a target, as with weapons. After a mismatch the bars go on towards the previous
    // vehicle's figures.
    speed = vehicle->Speed();
    m_AccelerationSlider->SetRange(0.0f, GameItemVehicle::maxAcceleration);
    acceleration = vehicle->Accelation();
}

void ShopInfoPanelVehicle::OnFrame() {
    EaseBar(*m_MaxSpeedSlider, speed, m_SliderFillSpeed);
    EaseBar(*m_AccelerationSlider, acceleration, m_SliderFillSpeed);
    ShopInfoPanelDefault::OnFrame();
}

REGISTER_CLASS(ShopInfoPanelSkin);

void ShopInfoPanelSkin::Describe(TypeBuilder<ShopInfoPanelSkin>& type) {
    type.Inherits<ShopInfoPanelDefault>();
    type.Field("m_StatViewPrefab", &ShopInfoPanelSkin::m_StatViewPrefab);
    type.Field("m_StatViewHolder", &ShopInfoPanelSkin::m_StatViewHolder);
    type.Field("m_StatDefenitions", &ShopInfoPanelSkin::m_StatDefenitions);
}

void ShopInfoPanelSkin::ShowInfo(Ref<GameItem> item) {
    ShopInfoPanelDefault::ShowInfo(item);
    // Cleared before the type check, so that an item of the wrong kind does not leave the previous
    // skin's rows on view.
    ExtensionMethods::DestroyChildrens(*m_StatViewHolder);
    const auto skin = item.As<GameItemSkin>();
    if (!skin) {
        Log::Warning("Пытался показать инфо о скине для неизвестного типа предмета.");
        return;
    }
    for (const Character::StatAttribute& bonus : skin->StatAttributes) {
        // The skin itself gives only the stat and the size of the bonus; icon, name and range come
        // from this definition.
        const Character::StatIcon definition = m_StatDefenitions->GetDefinition(bonus.StatType());
        StatView& row = Instantiate(*m_StatViewPrefab, m_StatViewHolder);
        row.SetIcon(definition.Icon());
        row.SetName(Text::ToUpper(definition.ShowedName()));
        // Where less is better, as with scatter, the range runs downwards and the bar still grows with the benefit.
        const float sign = Math::Sign(definition.StatMaxBonusValue() - definition.StatMinBonusValue());
        // For a stat that runs from 0 to -30 the sign is -1, so the range becomes 0 to 30 and a
        // bonus of -20 is shown as 20. One from 0 to 50 keeps its numbers. Both ends and the value
        // must take the same sign, or the value would fall outside the range.
        row.SetSlider(sign * definition.StatMinBonusValue(), sign * definition.StatMaxBonusValue());
        row.SetValue(sign * bonus.GetStatValue());
    }
}

REGISTER_CLASS(ShopInfoPanelPowerUp);

void ShopInfoPanelPowerUp::Describe(TypeBuilder<ShopInfoPanelPowerUp>& type) {
    type.Inherits<ShopInfoPanel>();
    type.Field("RemainingTimeSlider", &ShopInfoPanelPowerUp::RemainingTimeSlider);
    type.Field("RemainingCooldownSlider", &ShopInfoPanelPowerUp::RemainingCooldownSlider);
    type.Field("RemainingTimeText", &ShopInfoPanelPowerUp::RemainingTimeText);
    type.Field("RemainingCooldownText", &ShopInfoPanelPowerUp::RemainingCooldownText);
}

// Builds on ShopInfoPanel directly, so there is no icon or folding part here, and the bars jump to
// their values instead of easing. Values are written to both bars first, whether or not the last
// lines then show them.
void ShopInfoPanelPowerUp::ShowInfo(Ref<GameItem> item) {
    ShopInfoPanel::ShowInfo(item);
    const auto powerUp = item.As<GameItemPowerUp>();
    if (!powerUp) {
        Log::Warning("Пытался показать инфо PowerUp'а для неизвестного типа предмета.");
        return;
    }
    ShowBar(*RemainingTimeSlider, powerUp->RemainingDuration, powerUp->FullDuration());
    ShowBar(*RemainingCooldownSlider, powerUp->RemainingCooldawn, powerUp->Cooldawn);
    ShowFigures(*powerUp);
    // A bar is drawn only where it measures something: no time is left to count before a purchase, and a purchase's
    // cool-down runs while the time it granted can still be used, so the rest is a bar only once the time is spent.
    RemainingTimeSlider->GetObject().SetActive(ShopManager::BoughtAlredy(powerUp->ID));
    RemainingCooldownSlider->GetObject().SetActive(IsResting(*powerUp));
}

// Decides for both the cool-down bar and its text, so that the two agree. With 120 seconds of use
// and 300 of cool-down left the answer is no; once the use reaches 0 it is yes.
bool ShopInfoPanelPowerUp::IsResting(const GameItemPowerUp& powerUp) {
    return ShopManager::BoughtAlredy(powerUp.ID) && powerUp.RemainingDuration <= 0 && powerUp.RemainingCooldawn > 0;
}

void ShopInfoPanelPowerUp::ShowFigures(const GameItemPowerUp& powerUp) const {
    const bool isOwned = ShopManager::BoughtAlredy(powerUp.ID);
    // Either label may be unset and is then skipped, whereas ShowInfo needs both sliders.
    if (RemainingTimeText) {
        // With a Duration of 600, one not yet bought reads "10:00 a purchase"; an owned one shows
        // what is left, down to "0:00".
        RemainingTimeText->SetText(isOwned ? ClockText(powerUp.RemainingDuration)
                                           : fmt::format("{} a purchase", ClockText(powerUp.Duration)));
    }
    // With a Cooldawn of 300, a power-up that is unowned, still usable or fully rested reads "5:00
    // after use"; a resting one with 90 seconds to go reads "1:30".
    if (RemainingCooldownText) {
        // A purchase's cool-down runs from the purchase, yet the time it granted can be used at once: while time is
        // left, the words tell the rest that follows its use; only a used-up boost counts its rest down.
        RemainingCooldownText->SetText(IsResting(powerUp) ? ClockText(powerUp.RemainingCooldawn)
                                                          : fmt::format("{} after use", ClockText(powerUp.Cooldawn)));
    }
}

}  // namespace Game::Shop
