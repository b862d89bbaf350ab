#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/character/WeaponNameList.h"

namespace Engine {
class Label;
class Slider;
}  // namespace Engine

namespace Game::Character {
class HitEntity;
}

namespace Game::Weapons {

/// A run of kills.
struct ComboInfo {
    static void Describe(Engine::TypeBuilder<ComboInfo>& type);

    Shop::WeaponNameList WeaponNameInList = Shop::WeaponNameList::None;  ///< of the last kill
    int ComboMultiplier = 0;                                             ///< kills so far
    Engine::Ref<Character::HitEntity> LastVictim;
};

/// Counts the hero's kills while they follow each other quickly: all of them, and those with one weapon.
/// It owns the meter on the HUD, but leaves it to its listeners to show that.
class ComboManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ComboManager>& type);

    using ComboInfo = Weapons::ComboInfo;

    /// None in a scene without one.
    static Engine::Ref<ComboManager> Instance();

    /// What the player calls a weapon: the `Name` of the one in the hero's hand or in the catalogue, else its name in
    /// the list (an ability's, for one).
    static std::string LabelOf(Shop::WeaponNameList weapon);

    bool DebugLog = false;
    float MaxTimeBetweenKills = 3.0f;  ///< seconds
    bool AutoCalculateMaxTime = true;  ///< the fewer pedestrians the settings allow, the longer that is
    float AutoCalculateMult = 1.0f;

    Engine::Ref<Engine::Transform> ComboPanel;
    Engine::Ref<Engine::Label> ComboMeterText;
    Engine::Ref<Engine::Slider> ComboMeterSlider;
    float ComboMeterUpdateCooldown = 0.01f;  ///< seconds for which a text stands at least

    Engine::Signal<const ComboInfo&> OverallComboEvent;
    Engine::Signal<const ComboInfo&> WeaponComboEvent;  ///< not while the hero is in a vehicle

    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }
    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }

    /// Vehicles do not count.
    void ComboCount(Engine::Ref<Character::HitEntity> victim);

    void OnPlayerDie() { ResetAllCombos(); }
    void ResetAllCombos();
    void ResetWeaponCombo();
    void ResetOverallCombo();

    /// Shows "X3 COMBO with " and the label, or hides the meter.
    void UpdateComboMeter(int multiplier, const std::string& label, bool hide = false);
    void HideComboMeter() { UpdateComboMeter(0, "", true); }

    /// Seconds until the combo ends.
    float TimeLeft() const;

    /// Seconds since the last kill.
    float KillingDellay() const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Shop::WeaponNameList WeaponThatKilled(const Character::HitEntity& victim) const;
    bool HasMeter() const { return ComboPanel && ComboMeterText && ComboMeterSlider; }
    void ShowMeter(bool isShown) const;

    static inline Engine::Ref<ComboManager> instance;

    Shop::WeaponNameList previousWeapon = Shop::WeaponNameList::None;
    float maxTimeBetweenKills = 0.0f;       ///< the window in force
    std::optional<float> previousKillTime;  ///< none while no combo runs
    float previousComboMeterUpdateTime = -Engine::Math::Infinity;
    ComboInfo weaponComboInfo;
    ComboInfo overallComboInfo;
};

}  // namespace Game::Weapons
