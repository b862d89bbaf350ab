/*
 * Draws a material over the meshes in a square beam by painting their triangles once more. `Paint`
 * picks the mesh renderers whose bounds meet the beam's, `AddLitTriangles` appends their triangles
 * in world space, and all go out in one call. Each vertex carries its place in the beam for the
 * shader, as triangles are chosen whole and not cut at the beam's edge.
 */
#include "engine/effects/Projector.h"

#include <numeric>

#include "engine/effects/Painting.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Stage.h"
#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(Projector);

void Projector::Describe(TypeBuilder<Projector>& type) {
    type.Inherits<Renderer>();
    type.Field("FieldOfView", &Projector::FieldOfView);
    type.Field("Reach", &Projector::Reach);
}

Bounds Projector::WorldBounds() const {
    // The box has the beam's greatest width all along, so it holds more than the beam. At 30
    // degrees and 20 m it is 5.36 m to either side.
    const float half = HalfWidthAt(Reach);
    const Pose pose = GetTransform().DrawPose();
    return Bounds::FromCorners({-half, -half, 0.0f}, {half, half, Reach}).Transformed({pose.Position, pose.Rotation});
}

void Projector::Paint(Painter& painter) {
    const Bounds beam = WorldBounds();
    List<PaintVertex> vertices;
    for (const Renderer* renderer : SystemOf<Stage>().Renderers) {
        const auto* surface = dynamic_cast<const MeshRenderer*>(renderer);
        if (surface && surface->Mesh && surface->WorldBounds().Overlaps(beam)) {
            AddLitTriangles(surface->Mesh->Data(), surface->GetTransform().DrawPose(), vertices);
        }
    }
    // No vertices are shared, so the indices simply count up, three to a triangle.
    std::vector<std::uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0U);
    painter.Triangles(BrushFor(*this, nullptr), vertices, indices);
}

float Projector::HalfWidthAt(float depth) const {
    return depth * std::tan(FieldOfView / 2.0f * Math::DegreesToRadians);
}

void Projector::AddLitTriangles(const MeshData& mesh, const Pose& meshPose, List<PaintVertex>& vertices) const {
    // Metres off the surface, so that the mark does not flicker against the mesh in the same
    // plane.
    constexpr float Lift = 0.02f;
    const Bounds beam = WorldBounds();
    const Pose lens = GetTransform().DrawPose();
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
        const auto at = [&](int corner) {
            return meshPose.TransformPoint(mesh.Vertices[mesh.Indices[first + corner]].Position);
        };
        const std::array corners{at(0), at(1), at(2)};
        const Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]).Normalized();
        Bounds bounds{corners[0], Vector3::Zero};
        bounds.Include(corners[1]);
        bounds.Include(corners[2]);
        // Drops faces turned away from the lens or edge on to it, as well as triangles without
        // area, whose normal is zero.
        if (Vector3::Dot(normal, lens.Position - corners[0]) <= 0.0f || !bounds.Overlaps(beam)) {
            continue;
        }
        for (const Vector3 corner : corners) {
            const Vector3 seen = lens.Rotation.Inverse() * (corner - lens.Position);
            // A corner 10 m ahead of a default projector gets depth 0.5 and half width 2.68. The
            // sideways offsets are left undivided because they and the half width vary evenly
            // across a triangle, while their quotient does not.
            vertices.push_back({corner + normal * Lift, {}, {}, {seen.x, seen.y, seen.z / Reach, HalfWidthAt(seen.z)}});
        }
    }
}

}  // namespace Engine
