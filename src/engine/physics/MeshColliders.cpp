/*
 * Builds collision shapes from points and meshes. Both colliders bake the scale into a hull or a
 * triangle tree and keep that result, since BuildShape is called for every catch-up and world
 * query. The cache is rebuilt when the scale differs from the one it was made for, and setters
 * that change the source must reset it themselves.
 */
#include "engine/physics/MeshColliders.h"

#include "engine/physics/geometry/ConvexHull.h"
#include "engine/physics/geometry/TriangleTree.h"
#include "engine/reflection/Describe.h"
#include "engine/render/Mesh.h"

namespace Engine {

REGISTER_CLASS(ConvexCollider);
REGISTER_CLASS(MeshCollider);

using Physics::Shape;

namespace {

std::vector<Physics::Triangle> TrianglesOf(const MeshData& mesh, Vector3 scale) {
    const bool isMirrored = scale.x * scale.y * scale.z < 0.0f;
    std::vector<Physics::Triangle> triangles(mesh.TriangleCount());
    for (std::size_t index = 0; index < triangles.size() * 3; ++index) {
        // Mirroring turns triangles inside out, so the corners are stored in reverse, 0, 1, 2
        // going to 2, 1, 0, to keep them facing outwards. Two negative scales cancel out and need
        // no reversal.
        const std::size_t corner = isMirrored ? 2 - index % 3 : index % 3;
        triangles[index / 3][corner] = Vector3::Scale(mesh.Vertices[mesh.Indices[index]].Position, scale);
    }
    return triangles;
}

}  // namespace

void ConvexCollider::Describe(TypeBuilder<ConvexCollider>& type) {
    type.Inherits<Collider>();
    type.Field("Points", &ConvexCollider::points);
    type.Field("Mesh", &ConvexCollider::mesh);
}

void ConvexCollider::SetPoints(List<Vector3> newPoints) {
    if (Accepts(std::ranges::all_of(newPoints, &Vector3::IsFinite), "a point that is not finite")) {
        points = std::move(newPoints);
        // The scale alone would not reveal that the points have changed.
        hull.reset();
        MarkStale();
    }
}

void ConvexCollider::SetMesh(Ref<Mesh> newMesh) {
    mesh = newMesh;
    hull.reset();
    MarkStale();
}

std::optional<Shape> ConvexCollider::BuildShape(Vector3 scale) const {
    // Compared exactly, so even a tiny change of scale builds a new hull.
    if (!hull || scale != hullScale) {
        std::vector<Vector3> scaled;
        for (const Vector3 point : points) {
            scaled.push_back(Vector3::Scale(point, scale));
        }
        if (mesh) {
            for (const Vertex& vertex : mesh->Data().Vertices) {
                scaled.push_back(Vector3::Scale(vertex.Position, scale));
            }
        }
        hull = std::make_shared<Physics::ConvexHull>(scaled);
        hullScale = scale;
    }
    // Points that all lie in one plane enclose nothing, so they give no shape.
    return hull->HasVolume() ? std::optional(Shape::Hull({}, hull)) : std::nullopt;
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Inherits<Collider>();
    type.Field("Mesh", &MeshCollider::mesh);
}

void MeshCollider::SetMesh(Ref<Mesh> newMesh) {
    mesh = newMesh;
    tree.reset();
    MarkStale();
}

std::optional<Shape> MeshCollider::BuildShape(Vector3 scale) const {
    // Without a mesh there is nothing to build, and Collider then disables the fixture.
    if (!mesh) {
        return std::nullopt;
    }
    if (!tree || scale != treeScale) {
        tree = std::make_shared<Physics::TriangleTree>(TrianglesOf(mesh->Data(), scale));
        treeScale = scale;
    }
    return tree->Triangles().empty() ? std::nullopt : std::optional(Shape::Mesh({}, tree));
}

}  // namespace Engine
