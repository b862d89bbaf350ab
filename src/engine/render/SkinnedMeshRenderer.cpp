/*
 * Finds the bones of a mesh among the scene's objects, follows them, and bends the vertices to
 * their poses. `NoteCandidates` records the objects below the skeleton at creation; `Bones`
 * matches them by name when first needed, and again when the mesh or its revision changes.
 * `WorldBounds` and `PlaceMesh` both go through `Bones`, which also refreshes `boneReach`.
 * `PlaceMesh` keeps the posed vertices and makes them anew only when a pose, the mesh or its form
 * changes.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <glm/matrix.hpp>

#include "engine/reflection/Describe.h"
#include "engine/render/Mesh.h"
#include "engine/render/Skinning.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

// The first three columns of the matrix are the scaled axes and the fourth is the position, so the
// columns' lengths give the scale.
Pose ToPose(const Matrix4& matrix) {
    const auto column = [&matrix](int index) { return Vector3{matrix[index].x, matrix[index].y, matrix[index].z}; };
    return {column(3),
            Quaternion::LookRotation(column(2), column(1)),
            {column(0).Length(), column(1).Length(), column(2).Length()}};
}

float LargestScale(const Pose& pose) {
    return std::max({std::abs(pose.Scale.x), std::abs(pose.Scale.y), std::abs(pose.Scale.z)});
}

}  // namespace

REGISTER_CLASS(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Inherits<Renderer>();
    type.Field("Mesh", &SkinnedMeshRenderer::Mesh);
    type.Field("Skeleton", &SkinnedMeshRenderer::Skeleton);
    type.Field("FarDistance", &SkinnedMeshRenderer::FarDistance);
}

void SkinnedMeshRenderer::OnCreate() {
    NoteCandidates();
}

// Binding waits until it is needed, because it takes the mesh, which a run that never draws need not generate.
void SkinnedMeshRenderer::NoteCandidates() {
    Transform& own = GetTransform();
    // An object without children cannot have the bones below it, so the search starts at its
    // parent, if it has one.
    const Ref<Transform> nearest = own.ChildCount() > 0 || !own.Parent() ? Ref<Transform>(own) : own.Parent();
    candidates.clear();
    VisitSubtree((Skeleton ? Skeleton : nearest)->GetObject(), [this](SceneObject& object) {
        candidates.push_back(object.GetTransform());
        return true;
    });
}

void SkinnedMeshRenderer::BindTo(Ref<Transform> skeleton) {
    Skeleton = skeleton;
    boundMesh = {};
    NoteCandidates();
}

Ref<Transform> SkinnedMeshRenderer::FindBone(const std::string& name) const {
    for (const Ref<Transform>& candidate : candidates) {
        if (candidate && candidate->GetObject().Name() == name) {
            return candidate;
        }
    }
    // A skeleton that was set limits the search; otherwise it climbs, and the nearest ancestor
    // with such a bone below it wins.
    if (Skeleton) {
        return Skeleton->FindDescendant(name);
    }
    for (Ref<Transform> above = GetTransform(); above; above = above->Parent()) {
        if (const Ref<Transform> bone = above->FindDescendant(name)) {
            return bone;
        }
    }
    return nullptr;
}

const List<Ref<Transform>>& SkinnedMeshRenderer::Bones() const {
    if (!Mesh) {
        boundMesh = {};
        bones.clear();
    } else if (Mesh.Id() != boundMesh || Mesh->Revision() != boundRevision) {
        bones.clear();
        for (const MeshBone& bone : Mesh->Data().Bones) {
            // A missing bone still takes its place, as none, so that indices match the mesh's
            // bones.
            bones.push_back(FindBone(bone.Name));
        }
        boneReach = MeasureBoneReach(Mesh->Data());
        boundMesh = Mesh.Id();
        boundRevision = Mesh->Revision();
    }
    return bones;
}

void SkinnedMeshRenderer::SetBones(List<Ref<Transform>> newBones) {
    // `Bones` is called first to bring the binding up to date; otherwise its next call could bind
    // anew and overwrite the given list.
    newBones.resize(Bones().size());
    bones = std::move(newBones);
}

Pose SkinnedMeshRenderer::RestPose(int bone) const {
    return ToPose(glm::inverse(Mesh->Data().Bones[bone].InverseBind));
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Pose& own = GetTransform().WorldPose();
    std::optional<Bounds> bounds;
    for (int bone = 0; bone < Bones().Count(); ++bone) {
        if (boneReach[bone] >= 0.0f) {
            const Pose pose = bones[bone] ? bones[bone]->WorldPose() : own * RestPose(bone);
            // No vertex lies farther from the bone than its reach times the largest scale, however
            // the bone turns: reach 0.4 at scale 2 gives 0.8.
            const Bounds around{pose.Position, Vector3::One * (boneReach[bone] * LargestScale(pose))};
            bounds = bounds.value_or(around);
            bounds->Include(around);
        }
    }
    return bounds ? *bounds : (Mesh ? Mesh->LocalBounds() : Bounds{}).Transformed(own);
}

MeshPlacement SkinnedMeshRenderer::PlaceMesh(float distance) {
    if (!Mesh || Mesh->Data().Skin.empty()) {
        return {Mesh.Get(), GetTransform().DrawPose()};
    }
    const bool isCoarse = distance >= FarDistance && Mesh->CoarseData();
    std::vector<Pose> poses;
    // This call may bind anew, so it comes before `boundMesh` and `boundRevision` are read below.
    poses.reserve(Bones().size());
    for (int bone = 0; bone < bones.Count(); ++bone) {
        poses.push_back(bones[bone] ? bones[bone]->DrawPose() : GetTransform().DrawPose() * RestPose(bone));
    }
    // Every pass of a frame asks, and so does every frame of a pause.
    const std::tuple mesh{boundMesh, boundRevision, isCoarse};
    if (poses != bonePoses || mesh != posedMesh) {
        PoseVertices(Mesh->Form(isCoarse), poses, posed);
        bonePoses = std::move(poses);
        posedMesh = mesh;
    }
    return {.Mesh = Mesh.Get(), .Posed = posed, .IsCoarse = isCoarse};
}

}  // namespace Engine
