#pragma once

namespace Game::Inputs {

/// The input hub's slots. `Pan`, `Rotate` and `Move` carry a `Vector2`, `Zoom` a float, `WaypointPos` a `Vector3`, and
/// the others a bool.
enum class InputType {
    Pan,
    Zoom,
    Rotate,
    Move,
    Reset,
    Aim,
    Fire,
    Crouch,
    Walk,
    Sprint,
    Jump,
    Die,
    WaypointPos,
    ShootRope,
    MeleeArm,
    MeleeFoot,
    Fly,
    Action,
    InputLast
};

enum class InputGroup {
    CameraMove,  ///< from `Pan` to `Aim`
    Character,   ///< from `Fire` to `Action`
    All,
    None
};

enum class InputPreset { ThirdPerson, RTS, RPG, Orbit, FPS, Custom };

}  // namespace Game::Inputs
