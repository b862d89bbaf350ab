#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Game::Weapons {

class BaseComboEffect;
struct ComboInfo;
class Weapon;

/// Shows combos on the meter and rewards them with effects, which end when the hero dies or gets into a vehicle.
/// One on a weapon that is put away takes no notice.
class SpecialWeaponComboController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SpecialWeaponComboController>& type);

    /// Every kill from this count on starts the effects again.
    struct ComboEffectTrigger {
        static void Describe(Engine::TypeBuilder<ComboEffectTrigger>& type);

        int ComboTriggerMultiplier = 0;
        Engine::List<Engine::Ref<BaseComboEffect>> ComboEffects;
    };

    bool DebugLog = false;
    bool WeaponDependent = true;       ///< it counts kills with its weapon only, and hides the meter on others
    Engine::Ref<Weapon> LinkedWeapon;  ///< when unset, the one beside it
    Engine::List<ComboEffectTrigger> comboEffectTriggers;

    void OnCombo(const ComboInfo& combo);
    void StopAllEffects();
    void DisallowCombo(float seconds);

    /// Lifts a block whose time is up, and starts the weapon's count afresh.
    void AutoAllowCombo();

    void OnPlayerDie() { StopAllEffects(); }
    void OnPlayerEnterVehicle() { StopAllEffects(); }

protected:
    void OnStart() override;
    void OnFrame() override { AutoAllowCombo(); }

private:
    std::string LabelFor(const ComboInfo& combo) const;
    void Start(BaseComboEffect& effect, const ComboInfo& combo);

    bool comboAllowed = true;
    std::optional<float> stopCDTime;
};

}  // namespace Game::Weapons
