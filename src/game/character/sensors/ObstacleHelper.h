#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"

namespace Game::Character {

enum class ObstacleType { None, ObstacleLow, ObstacleMedium, ObstacleHigh };

/// Something with a top to stand on.
struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    Engine::Vector3 WallPoint;   ///< on its top, just behind the edge
    Engine::Vector3 WallNormal;  ///< of its face
    float Height = 0.0f;         ///< length of the probe that came down on its top
    float Distance = 0.0f;       ///< to its face
};

namespace ObstacleHelper {

// Metres up to which an obstacle is of that type.
constexpr float HeightObstacleLow = 1.0f;
constexpr float HeightObstacleMid = 1.5f;
constexpr float HeightObstacleHigh = 3.0f;
constexpr float HeightCharacter = 2.0f;

/// The nearest obstacle ahead of somebody whose feet are at `pos`.
Obstacle FindObstacle(Engine::Vector3 pos, Engine::Vector3 dir, float maxDistance, float maxHeight,
                      Engine::LayerMask layerMask);

/// `None` too when there is no room to stand on the top.
ObstacleType GetType(Engine::Vector3 ground, Engine::Vector3 top);

}  // namespace ObstacleHelper

}  // namespace Game::Character
