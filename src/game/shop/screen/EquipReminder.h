#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Game::Shop {

/// Over the shop's equip button: says what is still to do for a weapon or a power that the player owns but has not put
/// in a slot. Buying one leaves it there, and the slot is the player's to choose, so a player who closes the shop after
/// paying would otherwise go without it.
class EquipReminder final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EquipReminder>& type);

    Engine::Ref<Engine::SceneObject> Plate;
    Engine::Ref<Engine::Label> Text;
    std::string WeaponText = "Yours, but not among your weapons yet: tap Equip and pick its slot";
    std::string PowerText = "Yours, but not in use yet: tap Equip and pick a power slot for it";

    /// What the reminder says of the selected item; empty when it says nothing.
    std::string Reading() const;

protected:
    void OnAfterFrame() override;
};

}  // namespace Game::Shop
