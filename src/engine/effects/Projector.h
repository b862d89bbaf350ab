#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

struct MeshData;
struct PaintVertex;

/// Casts its material along +z onto the rigid meshes in front of it, as a slide projector would: a mark on the ground.
/// The material's shader must be "Projected". It walks every triangle of those meshes, so use few and briefly.
class Projector final : public Renderer {
public:
    static void Describe(TypeBuilder<Projector>& type);

    float FieldOfView = 30.0f;  ///< degrees across its square beam
    float Reach = 20.0f;        ///< metres

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) override;

private:
    float HalfWidthAt(float depth) const;
    void AddLitTriangles(const MeshData& mesh, const Pose& meshPose, List<PaintVertex>& vertices) const;
};

}  // namespace Engine
