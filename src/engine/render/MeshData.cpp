/*
 * Checks and measures plain triangle data. `Validate` is the gate that makes the other code's
 * unchecked indexing sound, so it has to run before indices are followed. A mesh without parts
 * counts as one part throughout.
 */
#include "engine/render/MeshData.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Engine {

Bounds MeasureBounds(const MeshData& mesh) {
    // Without this, `front` would be called on an empty vector.
    if (mesh.Vertices.empty()) {
        return {};
    }
    Vector3 low = mesh.Vertices.front().Position;
    Vector3 high = low;
    for (const Vertex& vertex : mesh.Vertices) {
        low = Vector3::Min(low, vertex.Position);
        high = Vector3::Max(high, vertex.Position);
    }
    return Bounds::FromCorners(low, high);
}

void RecalculateNormals(MeshData& mesh) {
    // Comes first because the loop below follows indices unchecked and in threes.
    Validate(mesh);
    for (Vertex& vertex : mesh.Vertices) {
        vertex.Normal = Vector3::Zero;
    }
    for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
        Vertex& a = mesh.Vertices[mesh.Indices[first]];
        Vertex& b = mesh.Vertices[mesh.Indices[first + 1]];
        Vertex& c = mesh.Vertices[mesh.Indices[first + 2]];
        // Left at its full length, which is twice the triangle's area, so large triangles count
        // for more in the mean. Right-angled legs of 1 and 1 weigh 1; legs of 2 and 2 weigh 4.
        const Vector3 weighted = Vector3::Cross(b.Position - a.Position, c.Position - a.Position);
        a.Normal += weighted;
        b.Normal += weighted;
        c.Normal += weighted;
    }
    for (Vertex& vertex : mesh.Vertices) {
        vertex.Normal = vertex.Normal.Normalized();
    }
}

MeshPart MeshData::Part(std::size_t part) const {
    // The implied single part spans all the indices, and is empty for an empty mesh.
    if (Parts.empty() && part == 0) {
        return {0, static_cast<std::uint32_t>(Indices.size())};
    }
    if (part >= Parts.size()) {
        throw Error("a mesh of {} parts has no part {}", PartCount(), part);
    }
    return Parts[part];
}

namespace {

void ValidateParts(const MeshData& mesh) {
    // Where the next part has to start. Parts {0, 6} and {6, 3} move it from 0 to 6 to 9, so the
    // mesh must have exactly 9 indices; a gap or an overlap throws.
    std::size_t next = 0;
    for (const MeshPart& part : mesh.Parts) {
        if (part.FirstIndex != next || part.IndexCount % 3 != 0) {
            throw Error("a mesh part of indices {} to {} does not follow whole triangles from index {}",
                        part.FirstIndex, part.FirstIndex + part.IndexCount, next);
        }
        next += part.IndexCount;
    }
    if (!mesh.Parts.empty() && next != mesh.Indices.size()) {
        throw Error("the parts of a mesh cover {} of its {} indices", next, mesh.Indices.size());
    }
}

}  // namespace

void Validate(const MeshData& mesh) {
    ValidateParts(mesh);
    if (mesh.Indices.size() % 3 != 0) {
        throw Error("a mesh needs three indices a triangle, but has {}", mesh.Indices.size());
    }
    // The emptiness test must stay in front, as `max` of an empty range is undefined.
    if (!mesh.Indices.empty() && std::ranges::max(mesh.Indices) >= mesh.Vertices.size()) {
        throw Error("a mesh of {} vertices uses vertex {}", mesh.Vertices.size(), std::ranges::max(mesh.Indices));
    }
    if (!mesh.Skin.empty() && mesh.Skin.size() != mesh.Vertices.size()) {
        throw Error("a mesh of {} vertices has bone weights for {}", mesh.Vertices.size(), mesh.Skin.size());
    }
    for (const BoneWeights& weights : mesh.Skin) {
        // All four bone numbers are checked, even those of weight 0, so unused slots must hold a
        // valid number too. A skin without any bones throws, as 0 is already out of range.
        if (std::ranges::max(weights.Bones) >= mesh.Bones.size()) {
            throw Error("a mesh of {} bones uses bone {}", mesh.Bones.size(), std::ranges::max(weights.Bones));
        }
    }
    for (const Vertex& vertex : mesh.Vertices) {
        if (static_cast<int>(vertex.Pattern) >= PatternCount) {
            throw Error("a mesh uses pattern {}, which does not exist", static_cast<int>(vertex.Pattern));
        }
    }
}

}  // namespace Engine
