#pragma once

#include <functional>
#include <optional>

#include "engine/math/Vector.h"

namespace Game::Quests {

/// How far apart the hero and whoever speaks to him face to face stand for a talk: near enough to be seen together,
/// not so near that one stands in the other's shoulder.
struct SpeakingDistance {
    static constexpr float Nearest = 1.5f;   ///< metres between their middles, on the ground
    static constexpr float Farthest = 3.0f;  ///< metres
    static constexpr float Chosen = 2.1f;    ///< metres: where one who stood nearer or farther is put
};

/// Where a person stands nearest to this point, on the ground, or none where nobody can stand there.
using StandingPointFinder = std::function<std::optional<Engine::Vector3>(Engine::Vector3 point)>;

/// Where the speaker stands for the talk. None when he stands at a speaking distance already, or when there is no
/// room for him anywhere round the hero at the chosen distance. He keeps to his side of the hero where there is room
/// there, and otherwise takes the nearest side that has room, turning round the hero a step at a time; one who stands
/// in the hero's very middle steps out in front of him.
std::optional<Engine::Vector3> SpeakingPlace(Engine::Vector3 hero, Engine::Vector3 heroForward, Engine::Vector3 speaker,
                                             const StandingPointFinder& standingPointNear);

}  // namespace Game::Quests
