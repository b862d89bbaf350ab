#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a rigid mesh at its object. Renderers with the same mesh and material share one draw call, even with different
/// tints.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Ref<Engine::Mesh> Mesh;
    Ref<Engine::Mesh> FarMesh;  ///< a coarser one for the distance, if there is one
    float FarDistance = 80.0f;  ///< metres at high quality from which the far mesh is drawn

    Bounds WorldBounds() const override;
    MeshPlacement PlaceMesh(float distance) override;
    bool HasMesh() const override { return Mesh || FarMesh; }

private:
    /// What the kept bounds were worked out from.
    struct BoundsSource {
        ObjectId Mesh;
        int MeshRevision = 0;
        std::uint32_t PoseVersion = 0;

        bool operator==(const BoundsSource&) const = default;
    };

    mutable BoundsSource boundsSource;
    mutable Bounds bounds;
};

}  // namespace Engine
