/*
 * Answers one-off questions about the navigation meshes by passing them to the `NavigationSystem`.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/mesh/NavigationMesh.h"
#include "engine/render/DebugDraw.h"

namespace Engine::Navigation {

std::optional<NavigationPoint> FindNearest(Vector3 point, float range, AreaMask areas) {
    const std::optional<MeshPlace> place = SystemOf<NavigationSystem>().FindNearest(point, range, areas);
    return place ? std::optional(place->Point) : std::nullopt;
}

NavigationPath FindPath(Vector3 from, Vector3 to, AreaMask areas) {
    constexpr float StartRange = 5.0f;
    const std::optional<MeshPlace> start = SystemOf<NavigationSystem>().FindNearest(from, StartRange, areas);
    // The search runs on the mesh where the start was found. Without a start, the path carries
    // only its goal.
    return start ? start->Mesh->FindPath(start->Point, to, areas) : NavigationPath{.Goal = to};
}

void SetShown(bool isShown) {
    SystemOf<NavigationSystem>().IsShown = isShown;
    // Hiding the meshes leaves debug drawing as it was, since other code may have enabled it.
    DebugDraw::SetEnabled(isShown || DebugDraw::IsEnabled());
}

}  // namespace Engine::Navigation
