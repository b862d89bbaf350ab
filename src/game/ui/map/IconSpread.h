#pragma once

#include "engine/base/List.h"
#include "engine/math/Vector.h"

namespace Game::MiniMap2 {

/// The round part of an icon that others must keep off, on the ground.
struct IconDisc {
    Engine::Vector2 Center;
    float Radius = 0.0f;
    bool Fixed = false;  ///< stays where it is: the others make way for it
};

/// How far to move each icon so that no two overlap, with `gap` between them: icons that meet push each other apart
/// along the line between their middles, a small one going farther than a large one, so that a pile opens round its
/// heart and every icon stays as near its place as the others allow. The same icons always get the same moves.
Engine::List<Engine::Vector2> SpreadApart(const Engine::List<IconDisc>& icons, float gap);

}  // namespace Game::MiniMap2
