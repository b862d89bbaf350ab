/*
 * Prints an outline on triangles that are already in the mesh. Each one that faces the print is
 * brought into the outline's plane and cut by Clip to the convex parts of the outline. The cut
 * corners remember their shares of the three old vertices, from which BlendVertex and BlendBones
 * make new ones, so the print follows the surface and moves with it. The new triangles are marked
 * at the end to keep later prints off them.
 */
#include "art/mesh/MeshBuilder.h"

#include <algorithm>
#include <functional>
#include <glm/matrix.hpp>
#include <map>

namespace Art {

using namespace Engine;

namespace {

/// A corner of a triangle that is being cut to an outline.
struct Corner {
    Vector2 Seen;    ///< in the outline's plane
    Vector3 Shares;  ///< of the triangle's three vertices
};

using Piece = std::vector<Corner>;

// Twice the signed area of the triangle between the points, so its sign tells the side. From (0,
// 0) to (1, 0), the point (0, 2) gives 2 and (0, -2) gives -2.
float SideOf(Vector2 point, Vector2 from, Vector2 to) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// The part of a piece that lies inside a convex outline.
Piece Clip(Piece piece, const Outline& convex) {
    // Makes the depth positive inside, whichever way round the outline runs.
    const float winding = SignedArea(convex) < 0.0f ? -1.0f : 1.0f;
    // Each edge cuts what the one before has left. The corners keep their order, so a piece winds
    // the same way as its triangle; once nothing is left, it stays empty.
    for (std::size_t edge = 0; edge < convex.size(); ++edge) {
        const auto depthOf = [&](const Corner& corner) {
            return winding * SideOf(corner.Seen, convex[edge], convex[(edge + 1) % convex.size()]);
        };
        Piece kept;
        for (std::size_t index = 0; index < piece.size(); ++index) {
            const Corner& here = piece[index];
            const Corner& next = piece[(index + 1) % piece.size()];
            if (depthOf(here) >= 0.0f) {
                kept.push_back(here);
            }
            // Only a true crossing adds a corner. One that lies on the edge has a depth of 0 and
            // was kept above, so it is not doubled.
            if (depthOf(here) * depthOf(next) < 0.0f) {
                // Depths of 1 and -3 put the crossing a quarter of the way along.
                const float along = depthOf(here) / (depthOf(here) - depthOf(next));
                kept.push_back(
                    {Vector2::Lerp(here.Seen, next.Seen, along), Vector3::Lerp(here.Shares, next.Shares, along)});
            }
        }
        piece = std::move(kept);
    }
    return piece;
}

/// The outline itself when it is convex, which makes the fewest pieces; otherwise its triangles.
std::vector<Outline> ConvexParts(const Outline& outline) {
    const std::size_t count = outline.size();
    const float area = SignedArea(outline);
    bool convex = true;
    for (std::size_t index = 0; index < count; ++index) {
        // Each corner must turn the same way as the outline as a whole. Three corners in a line
        // give 0 and do no harm.
        convex =
            convex && SideOf(outline[(index + 2) % count], outline[index], outline[(index + 1) % count]) * area >= 0;
    }
    if (convex) {
        return {outline};
    }
    std::vector<Outline> parts;
    for (const auto& [a, b, c] : Triangulate(outline)) {
        parts.push_back({outline[a], outline[b], outline[c]});
    }
    return parts;
}

// Also drops a piece that was cut down to nothing or to a line, where the outline and the triangle
// merely touch.
bool IsSliver(const Piece& piece) {
    constexpr float SmallestArea = 1e-7f;
    Outline outline;
    for (const Corner& corner : piece) {
        outline.push_back(corner.Seen);
    }
    return std::abs(SignedArea(outline)) < SmallestArea;
}

// Mixes the skins of three vertices by their shares. Weights are first added up by bone, because
// the same bone may sit in a different slot of each vertex.
BoneWeights BlendBones(const MeshData& mesh, const std::array<std::uint32_t, 3>& vertices, Vector3 shares) {
    BoneWeights blend;
    if (mesh.Skin.empty()) {
        return blend;
    }
    const std::array<float, 3> shareOf{shares.x, shares.y, shares.z};
    std::map<std::uint8_t, float> weightOfBone;
    for (std::size_t corner = 0; corner < vertices.size(); ++corner) {
        const BoneWeights& skin = mesh.Skin[vertices[corner]];
        for (std::size_t slot = 0; slot < skin.Bones.size(); ++slot) {
            weightOfBone[skin.Bones[slot]] += skin.Weights[slot] * shareOf[corner];
        }
    }
    std::vector<std::pair<std::uint8_t, float>> heaviest(weightOfBone.begin(), weightOfBone.end());
    // The map lists bones by number and the sort is stable, so bones of equal weight are chosen
    // the same way each time.
    std::ranges::stable_sort(heaviest, std::greater(), &std::pair<std::uint8_t, float>::second);
    // Drops the lightest bones when there are too many and fills up with weights of 0 when there
    // are too few. What remains is scaled to a sum of 1 below.
    heaviest.resize(blend.Bones.size());
    const float total = heaviest[0].second + heaviest[1].second + heaviest[2].second + heaviest[3].second;
    for (std::size_t slot = 0; slot < heaviest.size(); ++slot) {
        blend.Bones[slot] = heaviest[slot].first;
        blend.Weights[slot] = heaviest[slot].second / total;
    }
    return blend;
}

// The old vertices are already placed in the mesh, so the result must not be placed again. Paint
// and coordinates are left to the caller.
Vertex BlendVertex(const MeshData& mesh, const std::array<std::uint32_t, 3>& vertices, Vector3 shares) {
    const auto blend = [&](Vector3 Vertex::*member) {
        return mesh.Vertices[vertices[0]].*member * shares.x + mesh.Vertices[vertices[1]].*member * shares.y +
               mesh.Vertices[vertices[2]].*member * shares.z;
    };
    Vertex vertex;
    vertex.Position = blend(&Vertex::Position);
    vertex.Normal = blend(&Vertex::Normal).Normalized();
    return vertex;
}

}  // namespace

void MeshBuilder::Decal(const Outline& outline, const Paint& paint, float lift, std::size_t firstTriangle) {
    // On faces seen nearly edge-on a print would be smeared.
    constexpr float LeastFacing = 0.2f;
    const Matrix4 fromMesh = glm::inverse(toMesh);
    const Vector3 front = Transformed(toMesh, Vector3::Forward, 0.0f).Normalized();
    const std::vector<Outline> parts = ConvexParts(outline);
    // Fixed before the loop, which adds triangles itself and must not print on those.
    const std::size_t end = mesh.TriangleCount();
    // Triangles added since the last print have no mark yet and are none; the resize at the end
    // then marks just the new ones.
    isDecal.resize(end, false);

    for (std::size_t triangle = firstTriangle; triangle < end; ++triangle) {
        // Copies of the indices, because the list grows further down and may move in memory.
        const std::array vertices{mesh.Indices[3 * triangle], mesh.Indices[3 * triangle + 1],
                                  mesh.Indices[3 * triangle + 2]};
        const auto at = [&](int corner) { return mesh.Vertices[vertices[corner]].Position; };
        // The edges are normalised first, as the cross product of very short ones could be too
        // small to normalise.
        const Vector3 normal = Vector3::Cross((at(1) - at(0)).Normalized(), (at(2) - at(0)).Normalized()).Normalized();
        // 0.2 is the cosine of about 78 degrees. Faces that look away are negative and drop out
        // too, but one hidden behind another is printed on as well.
        if (isDecal[triangle] || Vector3::Dot(normal, front) < LeastFacing) {
            continue;
        }
        // Dropping z projects the print straight along its own axis, however deep the surface
        // lies.
        const auto seen = [&](int corner) { return Transformed(fromMesh, at(corner), 1.0f).XY(); };
        const Piece whole{{seen(0), {1, 0, 0}}, {seen(1), {0, 1, 0}}, {seen(2), {0, 0, 1}}};
        for (const Outline& part : parts) {
            const Piece piece = Clip(whole, part);
            if (IsSliver(piece)) {
                continue;
            }
            const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
            for (const Corner& corner : piece) {
                Vertex vertex = BlendVertex(mesh, vertices, corner.Shares);
                // The direction has a length of 1, so the lift is not stretched by the scale of a
                // placement.
                vertex.Position += front * lift;
                vertex.Uv = PatternCoordinates(vertex.Position, normal);
                ApplyPaint(vertex, paint);
                AddVertex(vertex, BlendBones(mesh, vertices, corner.Shares));
            }
            for (std::uint32_t corner = 2; corner < piece.size(); ++corner) {
                // A fan is enough, since a triangle cut to a convex part stays convex: five
                // corners give three triangles. The order comes from the old triangle, which
                // already allows for mirroring, so AddTriangle would wrongly turn it around under
                // a mirrored placement.
                mesh.Indices.insert(mesh.Indices.end(), {first, first + corner - 1, first + corner});
            }
        }
    }
    isDecal.resize(mesh.TriangleCount(), true);
}

}  // namespace Art
