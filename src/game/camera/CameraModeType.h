#pragma once

namespace Game::Cameras::Modes {

/// The kinds of camera mode. A rig holds at most one mode of each.
enum class Type {
    ThirdPerson,
    ThirdPersonVehicle,
    RTS,
    RPG,
    LookAt,
    Orbit,
    Dead,
    FPS,
    Debug,
    None,
    Shop,
    Fly,
    ThirdPersonBig
};

}  // namespace Game::Cameras::Modes
