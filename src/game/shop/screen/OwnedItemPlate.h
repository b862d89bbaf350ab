#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Game::Shop {

/// On the column of the shop's buy and equip buttons: when the selected item is the player's and none of those
/// buttons has anything left to offer, its plate takes their place, so that the corner says what the player has
/// instead of standing empty.
class OwnedItemPlate final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OwnedItemPlate>& type);

    Engine::Ref<Engine::SceneObject> Plate;  ///< a child; the other children are the buttons
    Engine::Ref<Engine::Label> Text;
    std::string OwnedText = "Owned";
    std::string EquippedText = "Equipped";
    std::string VehicleText = "Yours, waiting at your garage";  ///< for the vehicle that the garage keeps

    /// What the plate says of the selected item; empty when it says nothing.
    std::string Reading() const;

protected:
    void OnAfterFrame() override;

private:
    bool AnyButtonShown() const;
};

}  // namespace Game::Shop
