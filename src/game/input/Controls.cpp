/*
 * A thin static front for game code: axis and button reads go straight to the engine's
 * `VirtualInput`, and panel changes go to the scene's `ControlsPanelManager`. It keeps no input
 * state of its own. The panel calls use the manager's instance directly, so they need a scene that
 * has one.
 */
#include "game/input/Controls.h"

#include "engine/base/OrderedMap.h"
#include "engine/input/VirtualInput.h"
#include "game/input/panels/ControlsPanelManager.h"
#include "game/vehicle/VehicleType.h"

using namespace Engine;

namespace Game::Inputs {

float Controls::GetAxis(std::string_view name) {
    return VirtualInput::Axis(name);
}

bool Controls::GetButton(std::string_view name) {
    return VirtualInput::Button(name);
}

bool Controls::GetButtonDown(std::string_view name) {
    return VirtualInput::ButtonDown(name);
}

bool Controls::GetButtonUp(std::string_view name) {
    return VirtualInput::ButtonUp(name);
}

void Controls::SetControlsByType(ControlsType type) {
    ControlsPanelManager::Instance()->SwitchPanel(type);
}

void Controls::SetControlsByVehicle(Vehicle::VehicleType type) {
    using Vehicle::VehicleType;
    // Built once, on the first call. `Find` gives a null pointer for a type without an entry, and
    // then no switch is asked for. A `Motorbike`, for example, maps to `ControlsType::Moto`, while
    // a `Bicycle` maps to `Bike`.
    static const OrderedMap<VehicleType, ControlsType> Panels{
        {VehicleType::Car, ControlsType::Car},       {VehicleType::Motorbike, ControlsType::Moto},
        {VehicleType::Bicycle, ControlsType::Bike},  {VehicleType::Tank, ControlsType::Tank},
        {VehicleType::Copter, ControlsType::Copter}, {VehicleType::Mech, ControlsType::Mech}};
    if (const ControlsType* panel = Panels.Find(type)) {
        SetControlsByType(*panel);
    }
}

void Controls::SetControlsSubPanel(ControlsType type, int index) {
    ControlsPanelManager::Instance()->SwitchSubPanel(type, index);
}

}  // namespace Game::Inputs
