/*
 * Bends a mesh by its bones and measures how far from each bone its vertices lie. Both rest on
 * `InverseBind`, which takes a point from the mesh's space to the bone's.
 */
#include "engine/render/Skinning.h"

namespace Engine {

namespace {

Vector3 Apply(const Matrix4& matrix, Vector3 vector, float w) {
    // With w = 1 a point moves along with the matrix; with w = 0 a normal is turned but not moved.
    const glm::vec4 result = matrix[0] * vector.x + matrix[1] * vector.y + matrix[2] * vector.z + matrix[3] * w;
    return {result.x, result.y, result.z};
}

}  // namespace

void PoseVertices(const MeshData& mesh, std::span<const Pose> bones, std::vector<PosedVertex>& posed) {
    std::vector<Matrix4> matrices;
    matrices.reserve(mesh.Bones.size());
    for (std::size_t bone = 0; bone < mesh.Bones.size(); ++bone) {
        // Read from the right: into the bone's own space, then out to where its pose puts it.
        // `bones` must hold a pose for each bone of the mesh, in the same order.
        matrices.push_back(ToMatrix(bones[bone]) * mesh.Bones[bone].InverseBind);
    }
    posed.resize(mesh.Skin.size());
    for (std::size_t index = 0; index < posed.size(); ++index) {
        const BoneWeights& skin = mesh.Skin[index];
        Matrix4 blend = matrices[skin.Bones[0]] * skin.Weights[0];
        for (std::size_t slot = 1; slot < skin.Bones.size(); ++slot) {
            if (skin.Weights[slot] > 0.0f) {
                blend += matrices[skin.Bones[slot]] * skin.Weights[slot];
            }
        }
        const Vertex& vertex = mesh.Vertices[index];
        posed[index] = {Apply(blend, vertex.Position, 1.0f), Apply(blend, vertex.Normal, 0.0f)};
    }
}

std::vector<float> MeasureBoneReach(const MeshData& mesh) {
    // The -1 stays for a bone that weighs on no vertex, and `WorldBounds` leaves such a bone out.
    std::vector<float> reach(mesh.Bones.size(), -1.0f);
    for (std::size_t index = 0; index < mesh.Skin.size(); ++index) {
        const BoneWeights& skin = mesh.Skin[index];
        for (std::size_t slot = 0; slot < skin.Bones.size(); ++slot) {
            if (skin.Weights[slot] > 0.0f) {
                const std::size_t bone = skin.Bones[slot];
                const Vector3 fromBone = Apply(mesh.Bones[bone].InverseBind, mesh.Vertices[index].Position, 1.0f);
                reach[bone] = std::max(reach[bone], fromBone.Length());
            }
        }
    }
    return reach;
}

}  // namespace Engine
