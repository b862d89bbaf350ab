/*
 * Builds the mesh data for a list of shapes at full or coarse detail and ties it to a skeleton.
 * Both `Generate` and `GenerateCoarse` go through `Built`, which makes the geometry, binds it to
 * the resting bones and then marks vertices if asked to. The coarse mesh also depends on the full
 * one from `Data()`, whose bone numbers it takes over.
 */
#include "art/mesh/ShapeMesh.h"

#include <glm/matrix.hpp>

#include "art/mesh/BuildShapes.h"
#include "art/mesh/Palette.h"
#include "engine/scene/Essentials.h"

namespace Art {

using namespace Engine;

REGISTER_CLASS(ShapeMesh);

namespace {

/// A bone as the mesh is modelled on it.
struct RestingBone {
    Engine::Pose Pose;
    Vector3 Girth = Vector3::One;
};

RestingBone FindBone(const ShapeMesh& mesh, const std::string& name) {
    // Reached only for bones that the shapes name, so a mesh without bones needs no skeleton.
    if (!mesh.Skeleton) {
        throw Error("shapes name the bone \"{}\", but the mesh has no Skeleton", name);
    }
    const Ref<Transform> bone = mesh.Skeleton->GetTransform().FindDescendant(name);
    if (!bone) {
        throw Error("the skeleton has no bone \"{}\"", name);
    }
    // Cutting the name at the dot lets one entry serve both sides: "thigh.R" and "thigh.L" both
    // look up "thigh". A name without a dot is used whole.
    const Vector3* girth = mesh.Build.Find(name.substr(0, name.find('.')));
    return {bone->WorldPose(), girth ? *girth : Vector3::One};
}

void BindToSkeleton(MeshData& data, const ShapeMesh& mesh) {
    List<RestingBone> bones;
    for (MeshBone& bone : data.Bones) {
        // `bones` keeps the order of `data.Bones`, so the numbers in the skin fit both lists.
        bones.push_back(FindBone(mesh, bone.Name));
        bone.InverseBind = glm::inverse(ToMatrix(bones.back().Pose));
    }
    for (std::size_t index = 0; index < data.Skin.size(); ++index) {
        const BoneWeights& skin = data.Skin[index];
        Vector3 position;
        for (std::size_t slot = 0; slot < skin.Bones.size(); ++slot) {
            const RestingBone& bone = bones[skin.Bones[slot]];
            const Vector3 local = bone.Pose.InverseTransformPoint(data.Vertices[index].Position);
            // Each bone widens the vertex in its own space, and the results are blended by weight.
            // With a girth of 1.2 along x, a vertex 0.1 from the bone moves to 0.12, or to 0.11 if
            // half its weight is on a bone of girth 1. Weights must add up to 1, or the vertex
            // would drift even at girth 1.
            position += bone.Pose.TransformPoint(Vector3::Scale(local, bone.Girth)) * skin.Weights[slot];
        }
        data.Vertices[index].Position = position;
    }
}

/// Numbers the bones of a mesh as another mesh of the same skeleton does, so that one set of poses bends both; false
/// where it hangs on a bone that the other lacks.
bool NumberBonesAs(MeshData& data, const MeshData& other) {
    // The table is finished before anything is changed, so a failure leaves the mesh as it was.
    // With bones hips, head here and hips, spine, head in the other, it holds 0, 2.
    std::vector<std::uint8_t> renumbered;
    for (const MeshBone& bone : data.Bones) {
        const auto found = std::ranges::find(other.Bones, bone.Name, &MeshBone::Name);
        if (found == other.Bones.end()) {
            return false;
        }
        renumbered.push_back(static_cast<std::uint8_t>(found - other.Bones.begin()));
    }
    for (BoneWeights& skin : data.Skin) {
        for (auto& bone : skin.Bones) {
            bone = renumbered[bone];
        }
    }
    data.Bones = other.Bones;
    return true;
}

void MarkClearedBesideLens(MeshData& data) {
    constexpr std::uint8_t Opaque = 255;
    for (Vertex& vertex : data.Vertices) {
        // Any other alpha already has a meaning, such as the mark that "overhead" sets in a paint,
        // and is kept.
        if (vertex.Color.a == Opaque) {
            vertex.Color.a = Vertex::ClearsBesideLens;
        }
    }
}

}  // namespace

void ShapeMesh::Describe(TypeBuilder<ShapeMesh>& type) {
    type.Inherits<Mesh>();
    type.Field("Shapes", &ShapeMesh::Shapes);
    type.Field("LaterParts", &ShapeMesh::LaterParts);
    type.Field("Colors", &ShapeMesh::Colors);
    type.Field("Swatches", &ShapeMesh::Swatches);
    type.Field("Skeleton", &ShapeMesh::Skeleton);
    type.Field("Build", &ShapeMesh::Build);
    type.Field("ClearsBesideLens", &ShapeMesh::ClearsBesideLens);
}

void ShapeMesh::Generate(MeshData& data) const {
    data = Built(Detail::Full);
}

bool ShapeMesh::GenerateCoarse(MeshData& data) const {
    // Without a skin there is no coarse version.
    if (Data().Skin.empty()) {
        return false;
    }
    data = Built(Detail::Coarse);
    // The renumbering comes last because it alone changes the data. On false, `data` has already
    // been overwritten and is not to be used.
    return !data.Skin.empty() && data.PartCount() == Data().PartCount() && NumberBonesAs(data, Data());
}

MeshData ShapeMesh::Built(Detail detail) const {
    try {
        MeshData data = BuildShapes(Shapes, LaterParts, {&Palette::Shared(), Colors, Swatches}, detail);
        BindToSkeleton(data, *this);
        if (ClearsBesideLens) {
            MarkClearedBesideLens(data);
        }
        return data;
    } catch (const Error& error) {
        // Errors from names, shapes and bones do not say which mesh they arose in, so the asset's
        // path is put in front.
        throw Error("{}: {}", AssetPath().empty() ? "a mesh written in place" : AssetPath(), error.what());
    }
}

}  // namespace Art
