#pragma once

#include <tuple>

#include "engine/base/List.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh that bones bend. The bones are ordinary objects, found by the names in the mesh and then followed
/// wherever they are moved in the hierarchy. A bone that is not found stays at rest with the renderer's own object.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    Ref<Engine::Mesh> Mesh;   ///< it may be changed at any time
    Ref<Transform> Skeleton;  ///< the object below which the bones are; by default the nearest one above that has them
    /// Metres at high quality from which the mesh's coarse form is drawn, where it has one: a person there stands
    /// some thirty pixels tall in a picture 720 high, and the sides and bevels that it leaves out are under a pixel.
    float FarDistance = 45.0f;

    /// In the order of the mesh's bones; none for one that is missing.
    const List<Ref<Transform>>& Bones() const;
    void SetBones(List<Ref<Transform>> newBones);

    /// Forgets the bones, and takes those of the same names below another object.
    void BindTo(Ref<Transform> skeleton);

    Bounds WorldBounds() const override;
    MeshPlacement PlaceMesh(float distance) override;
    bool HasMesh() const override { return static_cast<bool>(Mesh); }

protected:
    void OnCreate() override;

private:
    void NoteCandidates();
    Ref<Transform> FindBone(const std::string& name) const;
    Pose RestPose(int bone) const;

    List<Ref<Transform>> candidates;  ///< the skeleton as it was at creation, before anything could leave it
    mutable List<Ref<Transform>> bones;
    mutable std::vector<float> boneReach;
    mutable ObjectId boundMesh;
    mutable int boundRevision = 0;
    std::vector<Pose> bonePoses;  ///< that `posed` was made from
    std::vector<PosedVertex> posed;
    std::tuple<ObjectId, int, bool> posedMesh;
};

}  // namespace Engine
