#pragma once

namespace Game::Vehicle {

/// The vehicles' model names, as quests and achievements ask for them and the message feed shows them.
enum class VehicleList {
    None,
    Regent,      ///< saloon
    Pipit,       ///< hatchback
    Mule,        ///< pick-up
    Courier,     ///< van
    Ranger,      ///< off-roader
    SteelSnake,  ///< sports car
    Police = 10,
    RobotCar,
    HeroCar,
    Hornet,  ///< motorcycle
    Bicycle,
    Tank,
    Helicopter,
    Bigfoot,
    Spider,
    Taxi = 23,
};

}  // namespace Game::Vehicle
