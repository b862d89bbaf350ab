#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector.h"

namespace Game::MiniMap2 {

/// An icon as the map draws it, on the ground in metres: a disc around a place, on a layer.
struct MapIcon {
    Engine::Vector2 Place;
    float Radius = 0.0f;
    float Layer = 0.0f;  ///< a higher one lies on top
};

/// Where to draw each icon so that none covers another: an icon keeps its place unless one on a higher layer (or an
/// earlier one on the same layer) lies there already, and then it stands beside it, as close to its place as it can.
std::vector<Engine::Vector2> SpreadIcons(const std::vector<MapIcon>& icons);

/// How many of the drawn icons another one covers by more than a sliver.
int CoveredIcons(const std::vector<MapIcon>& drawn);

/// Which of the drawn icons a finger at this point is meant for: the topmost whose disc holds it (the nearest among
/// equals), or else the nearest one that it touches within `reach` times its radius, since fingers are wide.
std::optional<std::size_t> IconAt(const std::vector<MapIcon>& drawn, Engine::Vector2 point, float reach);

}  // namespace Game::MiniMap2
