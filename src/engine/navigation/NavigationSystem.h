#pragma once

#include <map>
#include <optional>

#include "engine/navigation/NavigationPath.h"
#include "engine/navigation/bake/TileLayers.h"
#include "engine/scene/System.h"

namespace Engine {

class NavigationMesh;

struct MeshPlace {
    Ref<NavigationMesh> Mesh;
    NavigationPoint Point;
};

/// Knows the loaded meshes and the obstacles on them. Game code uses `Navigation` and the components instead.
class NavigationSystem final : public System {
public:
    NavigationSystem() : System("navigation", {Phase::BeforeDraw}) {}

    bool IsShown = false;

    /// It is forgotten when it is destroyed.
    void AddMesh(NavigationMesh& mesh);

    /// See `NavigationMesh::SetObstacle`. It holds for meshes that come later, too.
    void SetObstacle(int key, const std::optional<ObstacleBox>& box);

    std::optional<MeshPlace> FindNearest(Vector3 point, float range, AreaMask areas);

    void Run(Phase phase) override;

private:
    const List<Ref<NavigationMesh>>& Meshes();

    List<Ref<NavigationMesh>> meshes;
    std::map<int, ObstacleBox> obstacles;
};

}  // namespace Engine
