#pragma once

namespace Game::Character {

/// How a person's body is being moved.
enum class AnimState { Move, MoveAim, Crouch, Death, Obstacle, Jump, WallClimb, GetInOutVehicle, Fly, FlyAim };

}  // namespace Game::Character
