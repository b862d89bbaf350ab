#pragma once

#include "engine/navigation/bake/BakedTile.h"

namespace Engine {

/// Makes `tiles` those of the geometry. A tile whose own part of the world is unchanged is kept; the others are
/// baked, on all cores. Answers how many were baked or dropped.
int UpdateTiles(BakedTiles& tiles, const NavigationGeometry& geometry, const BakeSettings& settings);

}  // namespace Engine
