#pragma once

namespace Game::Vehicle {

/// The kinds of vehicle. `Any` is for quests that take whichever kind.
enum class VehicleType { None = -1, Car, Any, Motorbike, Bicycle, Tank, Copter, Boat, Plane, Mech };

enum class VehicleDoor { LeftDoor, RightDoor };

}  // namespace Game::Vehicle
