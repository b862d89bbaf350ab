#pragma once

namespace Game {

/// The kinds of on-screen control panel.
enum class ControlsType { None, Any, Character, OnFoot, OnFly, Car, Tank, Moto, Bike, Boat, Copter, Plane, Mech };

}  // namespace Game
