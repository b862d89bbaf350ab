#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

namespace Physics {
class ConvexHull;
class TriangleTree;
}  // namespace Physics

class Mesh;

/// The smallest convex solid around some points and the vertices of a mesh: a ramp, a gabled roof, a rock.
class ConvexCollider final : public Collider {
public:
    static void Describe(TypeBuilder<ConvexCollider>& type);

    void SetPoints(List<Vector3> newPoints);
    void SetMesh(Ref<Mesh> newMesh);

protected:
    std::optional<Physics::Shape> BuildShape(Vector3 scale) const override;

private:
    List<Vector3> points;
    Ref<Mesh> mesh;

    mutable std::shared_ptr<const Physics::ConvexHull> hull;
    mutable Vector3 hullScale;
};

/// The very triangles of a mesh, for scenery that no few convex shapes describe. It is a surface without an inside,
/// dearer than the other colliders, and never meets another of its kind.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    void SetMesh(Ref<Mesh> newMesh);
    bool IsConvex() const override { return false; }

protected:
    std::optional<Physics::Shape> BuildShape(Vector3 scale) const override;

private:
    Ref<Mesh> mesh;

    mutable std::shared_ptr<const Physics::TriangleTree> tree;
    mutable Vector3 treeScale;
};

}  // namespace Engine
