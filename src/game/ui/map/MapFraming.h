#pragma once

#include "engine/math/Vector.h"

namespace Game::MiniMap2 {

/// What the full map shows.
struct MapFraming {
    Engine::Vector3 Center;  ///< on the ground
    float Size = 0.0f;       ///< metres from the middle to the top
};

/// How far the full map may be moved and zoomed.
struct MapLimits {
    Engine::Vector3 WorldCenter;
    float SmallestSize = 0.0f;
    float LargestSize = 0.0f;  ///< also how far from the world's centre the view may reach
};

/// Drags the map by `pan`, in half heights, and zooms out by `zoom` metres. A pan that would look past the limit is
/// refused, and zooming out at the limit draws the view towards the centre.
MapFraming PanAndZoom(const MapFraming& framing, Engine::Vector2 pan, float zoom, const MapLimits& limits);

}  // namespace Game::MiniMap2
