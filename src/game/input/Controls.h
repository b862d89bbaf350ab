#pragma once

#include <string_view>

#include "game/core/keys/ControlsType.h"

namespace Game::Vehicle {
enum class VehicleType;
}

namespace Game::Inputs {

/// The on-screen controls, by the names of their axes and buttons. A name that no shown control has reads 0 or false.
class Controls {
public:
    /// Not clamped.
    static float GetAxis(std::string_view name);
    /// For axes that have no keys of their own, such as those of the map.
    static float GetVirtualOnlyAxis(std::string_view name) { return GetAxis(name); }
    static bool GetButton(std::string_view name);
    /// In a physics step these two mean "since the step before".
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    static void SetControlsByType(ControlsType type);
    /// A kind of vehicle that has no panel leaves the current one.
    static void SetControlsByVehicle(Vehicle::VehicleType type);
    static void SetControlsSubPanel(ControlsType type, int index);
};

}  // namespace Game::Inputs
