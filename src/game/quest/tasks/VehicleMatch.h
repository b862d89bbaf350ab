#pragma once

namespace Game::Vehicle {
class DrivableVehicle;
enum class VehicleList;
enum class VehicleType;
}  // namespace Game::Vehicle

namespace Game::Quests {

/// The model that a vehicle is of.
Vehicle::VehicleList NameOf(const Vehicle::DrivableVehicle& vehicle);

/// The vehicles that a task accepts.
struct VehicleMatch {
    Vehicle::VehicleList Name;  ///< `None` for any
    Vehicle::VehicleType Type;

    bool AcceptsNameOf(const Vehicle::DrivableVehicle& vehicle) const;
    bool Accepts(const Vehicle::DrivableVehicle& vehicle) const;
};

}  // namespace Game::Quests
