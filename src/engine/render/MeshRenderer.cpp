/*
 * Places a rigid mesh at its object's transform, picks the near or far mesh by distance, and keeps
 * the world bounds until something they depend on changes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflection/Describe.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace Engine {

REGISTER_CLASS(MeshRenderer);

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Inherits<Renderer>();
    type.Field("Mesh", &MeshRenderer::Mesh);
    type.Field("FarMesh", &MeshRenderer::FarMesh);
    type.Field("FarDistance", &MeshRenderer::FarDistance);
}

Bounds MeshRenderer::WorldBounds() const {
    const Transform& transform = GetTransform();
    if (!Mesh) {
        // Without a near mesh the bounds shrink to a point, even if there is a far one.
        return {transform.Position(), Vector3::Zero};
    }
    // The id is needed beside the revision, since two different meshes can both be at revision 0.
    const BoundsSource source{Mesh.Id(), Mesh->Revision(), transform.PoseVersion()};
    if (source != boundsSource) {
        boundsSource = source;
        bounds = Mesh->LocalBounds().Transformed(transform.WorldPose());
    }
    return bounds;
}

MeshPlacement MeshRenderer::PlaceMesh(float distance) {
    return {FarMesh && distance >= FarDistance ? FarMesh.Get() : Mesh.Get(), GetTransform().DrawPose()};
}

}  // namespace Engine
