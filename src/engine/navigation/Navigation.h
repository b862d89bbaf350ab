#pragma once

#include <optional>

#include "engine/navigation/NavigationPath.h"

/// Questions to the navigation meshes of the loaded scenes, for code that has no `NavigationAgent`.
namespace Engine::Navigation {

/// The nearest walkable place within `range` metres along each axis.
std::optional<NavigationPoint> FindNearest(Vector3 point, float range, AreaMask areas = AllAreas);

/// The way from the walkable place within a few metres of `from` to the one nearest to `to`.
NavigationPath FindPath(Vector3 from, Vector3 to, AreaMask areas = AllAreas);

/// Whether the meshes around the camera, and the agents' paths, are drawn over the picture.
void SetShown(bool isShown);

}  // namespace Engine::Navigation
