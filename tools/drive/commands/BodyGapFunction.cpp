// How near two bodies come as they are drawn, not as their colliders stand: a hero's shoulders, arms and cape, or a
// fighter's guard, reach past the capsule that the physics sees.

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "tools/drive/Command.h"
#include "tools/drive/Operand.h"
#include "tools/drive/ValuePath.h"

using namespace Engine;

namespace Drive {

namespace {

/// Where every vertex that an object and all below it draw stands in the world this frame, the bones' bends included.
std::vector<Vector3> DrawnPoints(SceneObject& object) {
    std::vector<Vector3> points;
    for (const Ref<Renderer>& renderer : object.FindAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled() || !renderer->HasMesh()) {
            continue;
        }
        const MeshPlacement placed = renderer->PlaceMesh(0.0f);
        if (!placed.Posed.empty()) {
            for (const PosedVertex& vertex : placed.Posed) {
                points.push_back(vertex.Position);
            }
        } else if (placed.Mesh) {
            for (const Vertex& vertex : placed.Mesh->Data().Vertices) {
                points.push_back(placed.Pose.TransformPoint(vertex.Position));
            }
        }
    }
    return points;
}

struct Span {
    float Least = std::numeric_limits<float>::max();
    float Most = std::numeric_limits<float>::lowest();

    void Include(float value) {
        Least = std::min(Least, value);
        Most = std::max(Most, value);
    }
    bool Holds(float value) const { return value >= Least && value <= Most; }
};

/// How far the points reach from `from` along `towards`, on the ground, among those whose offset to the side of that
/// line lies within `across`: an arm flung out to the side reaches nobody who stands straight ahead.
float Reach(const std::vector<Vector3>& points, Vector3 from, Vector3 towards, Vector3 side, const Span& across) {
    float reach = 0.0f;
    for (const Vector3& point : points) {
        const Vector3 offset = (point - from).WithY(0.0f);
        if (across.Holds(Vector3::Dot(offset, side))) {
            reach = std::max(reach, Vector3::Dot(offset, towards));
        }
    }
    return reach;
}

/// How much air lies between what two objects draw, on the ground along the line between their positions: their
/// distance apart less how far each one's picture reaches towards the other, within the breadth of the other. Below 0
/// they are drawn in each other. `gap(OBJECT, OBJECT)`.
Json DrawnGap(std::string_view paths) {
    const auto comma = paths.find(',');
    if (comma == std::string_view::npos) {
        throw Error("gap wants two objects, apart by a comma: {}", paths);
    }
    SceneObject& first = FindObject(Text::Trim(paths.substr(0, comma)));
    SceneObject& second = FindObject(Text::Trim(paths.substr(comma + 1)));
    const Vector3 from = first.GetTransform().Position();
    const Vector3 to = second.GetTransform().Position();
    const Vector3 between = (to - from).WithY(0.0f);
    const float apart = between.Length();
    if (apart <= TinyLength) {
        return -1.0f;
    }
    const Vector3 towards = between / apart;
    const Vector3 side = Vector3::Cross(Vector3::Up, towards);
    const std::vector<Vector3> firstPoints = DrawnPoints(first);
    const std::vector<Vector3> secondPoints = DrawnPoints(second);
    if (firstPoints.empty() || secondPoints.empty()) {
        throw Error("gap needs two objects that draw something: {}", paths);
    }
    Span firstAcross;
    Span secondAcross;
    for (const Vector3& point : firstPoints) {
        firstAcross.Include(Vector3::Dot((point - from).WithY(0.0f), side));
    }
    for (const Vector3& point : secondPoints) {
        secondAcross.Include(Vector3::Dot((point - from).WithY(0.0f), side));
    }
    return apart - Reach(firstPoints, from, towards, side, secondAcross) -
           Reach(secondPoints, to, -towards, side, firstAcross);
}

[[maybe_unused]] const bool isDrawnGapAdded = AddFunction("gap", DrawnGap);

}  // namespace

}  // namespace Drive
