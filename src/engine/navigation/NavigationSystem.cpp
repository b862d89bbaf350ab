/*
 * Keeps weak references to the loaded meshes and a box for each obstacle, and brings the two
 * together whichever comes first. A new mesh is given the obstacles known so far, and a changed
 * obstacle is passed on to the meshes present. Searches ask each mesh and keep the nearest answer.
 * When shown, it also draws the mesh outlines and the agents' paths before each draw.
 */
#include "engine/navigation/NavigationSystem.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/mesh/NavigationMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

// Fewer than two corners draw nothing. The lift keeps the lines from vanishing into the ground.
void DrawLines(const List<Vector3>& corners, Color color) {
    constexpr Vector3 AboveGround{0.0f, 0.1f, 0.0f};
    for (int corner = 1; corner < corners.Count(); ++corner) {
        DebugDraw::Line(corners[corner - 1] + AboveGround, corners[corner] + AboveGround, color);
    }
}

}  // namespace

const List<Ref<NavigationMesh>>& NavigationSystem::Meshes() {
    // The list does not own its meshes, so destroyed ones leave null references. Loops go through
    // here and can then use each entry unchecked.
    meshes.RemoveIf([](Ref<NavigationMesh> mesh) { return !mesh; });
    return meshes;
}

void NavigationSystem::AddMesh(NavigationMesh& mesh) {
    meshes.push_back(mesh);
    for (const auto& [key, box] : obstacles) {
        mesh.SetObstacle(key, box);
    }
}

void NavigationSystem::SetObstacle(int key, const std::optional<ObstacleBox>& box) {
    if (box) {
        // A known key replaces its box, which is how a moving obstacle leaves its old place.
        obstacles[key] = *box;
    } else {
        obstacles.erase(key);
    }
    for (const Ref<NavigationMesh> mesh : Meshes()) {
        mesh->SetObstacle(key, box);
    }
}

std::optional<MeshPlace> NavigationSystem::FindNearest(Vector3 point, float range, AreaMask areas) {
    std::optional<MeshPlace> nearest;
    const auto distanceTo = [point](const NavigationPoint& place) { return Vector3::Distance(point, place.Position); };
    for (const Ref<NavigationMesh> mesh : Meshes()) {
        const std::optional<NavigationPoint> found = mesh->FindNearest(point, range, areas);
        // On a tie the mesh that was added first wins, as only a strictly shorter distance
        // replaces it.
        if (found && (!nearest || distanceTo(*found) < distanceTo(nearest->Point))) {
            nearest = {mesh, *found};
        }
    }
    return nearest;
}

void NavigationSystem::Run(Phase) {
    constexpr float ShownRange = 150.0f;
    constexpr Color GroundColor{0.2f, 1.0f, 0.4f};
    constexpr Color WaterColor{0.2f, 0.4f, 1.0f};
    constexpr Color PathColor{1.0f, 0.2f, 0.8f};
    if (!IsShown || !Camera::Main()) {
        return;
    }
    // The range is an extent, so the box reaches 150 metres to either side of the camera.
    const Bounds region{Camera::Main()->GetTransform().Position(), Vector3::One * ShownRange};
    for (const Ref<NavigationMesh> mesh : Meshes()) {
        for (NavigationMesh::Outline& outline : mesh->OutlinesIn(region)) {
            // An outline does not repeat its first corner, so without this its last edge would be
            // missing.
            outline.Corners.push_back(outline.Corners.front());
            DrawLines(outline.Corners, outline.Area == NavigationArea::Water ? WaterColor : GroundColor);
        }
    }
    for (const Ref<NavigationAgent>& agent : FindAllInScene<NavigationAgent>()) {
        DrawLines(agent->CornersLastKnown(), PathColor);
    }
}

}  // namespace Engine
