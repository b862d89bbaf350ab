/*
 * Collects vertices and triangles in mesh space, placing them by the current matrix as they are
 * added. Place changes that matrix until the returned Placement dies, which puts the outer one
 * back. A solid passes through Smoother for its normals and CutIntoTriangles for its faces, and
 * its vertices are shared wherever they look the same. As soon as a bone is named, the skin is
 * kept exactly as long as the list of vertices, and Take hands out the result.
 */
#include "art/mesh/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <utility>

namespace Art {

using namespace Engine;

namespace {

/// Vertex normals of a solid. Large faces outweigh small ones, so a bevel is rounded while the sides stay flat.
class Smoother {
public:
    Smoother(const Solid& solid, float degrees)
        : facesAtPoint(solid.Points.size()), leastAgreement(std::cos(degrees * Math::DegreesToRadians) - 1e-4f) {
        for (const Solid::Face& face : solid.Faces) {
            for (const int corner : face.Corners) {
                // The size is the number of this face, because its normal is only added further
                // down.
                facesAtPoint[corner].push_back(areaNormals.size());
            }
            // Scaled up first, as the faces of small parts are too small to be normalised.
            constexpr float SquareMillimetres = 1e6f;
            areaNormals.push_back(solid.AreaNormal(face) * SquareMillimetres);
        }
    }

    Vector3 OfFace(std::size_t face) const { return areaNormals[face].Normalized(); }

    // Sums the normals of the faces at a point that bend little enough from this one, each as long
    // as its area. Faces are compared with this face and not with each other, so two faces at one
    // point may get different normals, which leaves a hard edge between them.
    Vector3 AtCorner(std::size_t face, int point) const {
        Vector3 sum;
        for (const std::size_t neighbour : facesAtPoint[point]) {
            if (Vector3::Dot(OfFace(neighbour), OfFace(face)) >= leastAgreement) {
                sum += areaNormals[neighbour];
            }
        }
        return sum.Normalized();
    }

private:
    std::vector<Vector3> areaNormals;
    std::vector<std::vector<std::size_t>> facesAtPoint;
    float leastAgreement;
};

/// Triangles of a face, as places in its list of corners.
std::vector<std::array<int, 3>> CutIntoTriangles(const Solid& solid, const Solid::Face& face, Vector3 normal) {
    // Lays the face flat, with its first edge as x. The first two corners must lie apart, or that
    // edge has no direction.
    const Vector3 origin = solid.Points[face.Corners[0]].Position;
    const Vector3 across = (solid.Points[face.Corners[1]].Position - origin).Normalized();
    const Vector3 along = Vector3::Cross(normal, across);
    Outline outline;
    for (const int corner : face.Corners) {
        const Vector3 offset = solid.Points[corner].Position - origin;
        outline.emplace_back(Vector3::Dot(offset, across), Vector3::Dot(offset, along));
    }
    // A twisted quad folds along its shorter diagonal, which makes the two sides of a symmetric solid alike.
    const bool startAtSecond =
        outline.size() == 4 && Vector2::Distance(outline[0], outline[2]) < Vector2::Distance(outline[1], outline[3]);
    std::rotate(outline.begin(), outline.begin() + (startAtSecond ? 1 : 0), outline.end());
    std::vector<std::array<int, 3>> triangles = Triangulate(outline);
    for (std::array<int, 3>& triangle : triangles) {
        for (int& corner : triangle) {
            // Undoes the rotation: place 0 is corner 1 of the face, and place 3 is corner 0 again.
            corner = startAtSecond ? (corner + 1) % 4 : corner;
        }
    }
    return triangles;
}

// Leaves out position and bones, because the vertices compared belong to the same point of a solid
// and have both in common.
bool LookAlike(const Vertex& a, const Vertex& b) {
    return a.Normal == b.Normal && a.Uv == b.Uv && a.Color == b.Color && a.Pattern == b.Pattern && a.Gloss == b.Gloss &&
           a.Glow == b.Glow && a.Tint == b.Tint;
}

// Heights are the solid's own, before it is placed, so a column laid on its side still darkens
// towards its foot. There must be at least one point.
std::pair<float, float> FootAndTop(const Solid& solid) {
    const auto [foot, top] =
        std::ranges::minmax(solid.Points, {}, [](const Solid::Point& point) { return point.Position.y; });
    return {foot.Position.y, top.Position.y};
}

}  // namespace

void ApplyPaint(Vertex& vertex, const Paint& paint) {
    vertex.Color = paint.Color;
    vertex.Pattern = paint.Pattern;
    vertex.Gloss = ToByte(paint.Gloss);
    vertex.Glow = ToByte(paint.Glow);
    vertex.Tint = ToByte(paint.Tint);
    // A paint without a texel leaves the coordinates alone, so those of a pattern have to be set
    // before this is called.
    vertex.Uv = paint.Texel.value_or(vertex.Uv);
}

MeshBuilder::Placement::Placement(MeshBuilder& owner, const Matrix4& inner) : builder(owner), outer(owner.toMesh) {
    // The inner matrix acts on a point first and the outer one after it. Placements must end in
    // the reverse order of their making, as variables in a scope do, since each brings back the
    // matrix it found.
    builder.SetPlacement(outer * inner);
}

MeshBuilder::Placement::~Placement() {
    builder.SetPlacement(outer);
}

MeshBuilder::Placement MeshBuilder::Place(Vector3 position, Quaternion rotation, Vector3 scale) {
    return {*this, ToMatrix({position, rotation, scale})};
}

void MeshBuilder::Add(const Solid& solid, const Paint& paint, Vector3 at, Shading shading) {
    const Placement placed = Place(at);
    const Finish finish{paint, {}};
    Add(solid, std::span(&finish, 1), shading);
}

void MeshBuilder::Add(const Solid& solid, std::span<const Finish> sections, Shading shading) {
    if (solid.Faces.empty()) {
        return;
    }
    const auto finishOf = [sections](int section) -> const Finish& {
        // With two finishes, section 5 gets the second one. There must be at least one, or the
        // subtraction wraps around.
        return sections[std::min(static_cast<std::size_t>(section), sections.size() - 1)];
    };
    const Smoother smoother(solid, shading.SmoothDegrees);
    const auto [foot, top] = FootAndTop(solid);
    // Lives for this call only, so two solids never share vertices, even where they touch.
    std::vector<std::vector<std::uint32_t>> verticesAtPoint(solid.Points.size());

    const auto vertexAt = [&](std::size_t face, int corner) {
        const Solid::Point& point = solid.Points[corner];
        // With a FootShade of 0.3 the paint is at full strength at the top, at 0.85 halfway and at
        // 0.7 at the foot.
        const float brightness = 1.0f - shading.FootShade * Math::InverseLerp(top, foot, point.Position.y);
        const Vertex vertex = PlacedOnFace(point.Position, smoother.AtCorner(face, corner), smoother.OfFace(face),
                                           finishOf(solid.Faces[face].Section).Paint.Shaded(brightness));
        std::vector<std::uint32_t>& made = verticesAtPoint[corner];
        const auto twin =
            std::ranges::find_if(made, [&](std::uint32_t index) { return LookAlike(mesh.Vertices[index], vertex); });
        // The paint goes by the face's section but the bones by the point's, so a ring between two
        // colours moves as one and does not tear open.
        return twin != made.end() ? *twin : made.emplace_back(AddVertex(vertex, finishOf(point.Section).Bones));
    };

    for (std::size_t face = 0; face < solid.Faces.size(); ++face) {
        std::vector<std::uint32_t> vertices;
        for (const int corner : solid.Faces[face].Corners) {
            vertices.push_back(vertexAt(face, corner));
        }
        for (const auto& [a, b, c] : CutIntoTriangles(solid, solid.Faces[face], smoother.OfFace(face))) {
            AddTriangle(vertices[a], vertices[b], vertices[c]);
        }
    }
}

void MeshBuilder::Add(const MeshData& other) {
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (const Vertex& vertex : other.Vertices) {
        // Only position and normal are placed; paint and texture coordinates stay those of the
        // other mesh.
        AddVertex(Placed(vertex));
    }
    for (std::size_t index = 0; index < other.Indices.size(); index += 3) {
        // Its indices count from its own first vertex: with 100 vertices already here, its 2
        // becomes 102.
        AddTriangle(first + other.Indices[index], first + other.Indices[index + 1], first + other.Indices[index + 2]);
    }
}

void MeshBuilder::Quad(const std::array<Vector3, 4>& corners, const Paint& paint) {
    // The diagonals take all four corners into account, which gives a fair normal even when these
    // are not quite in one plane.
    const Vector3 normal = Vector3::Cross(corners[2] - corners[0], corners[3] - corners[1]).Normalized();
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (const Vector3& corner : corners) {
        AddVertex(PlacedOnFace(corner, normal, normal, paint));
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void MeshBuilder::Quad(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs, const Paint& paint) {
    Quad(corners, paint);
    // Relies on the other Quad adding exactly four new vertices at the end, in the order of the
    // corners. The given coordinates also win over a paint's texel.
    const std::span<Vertex> added = std::span(mesh.Vertices).last(corners.size());
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        added[corner].Uv = uvs[corner];
    }
}

void MeshBuilder::Polygon(const std::vector<Vector3>& corners, const Paint& paint) {
    Add(Sheet(corners), paint);
}

std::uint8_t MeshBuilder::Bone(std::string_view name) {
    const auto known = std::ranges::find(mesh.Bones, name, &MeshBone::Name);
    const auto number = static_cast<std::uint8_t>(known - mesh.Bones.begin());
    if (known == mesh.Bones.end()) {
        mesh.Bones.push_back({std::string(name)});
        // Vertices made before the first bone was named get empty weights here, so that skin and
        // vertices match from now on.
        mesh.Skin.resize(mesh.Vertices.size());
    }
    return number;
}

MeshData MeshBuilder::Take() {
    // The marks belong to the triangles that are handed over. The placement is kept, so one that
    // is still alive goes on to place what is added to the next mesh.
    isDecal.clear();
    // A mesh lives as long as its asset, and a list grown one vertex at a time holds up to as much again unused.
    mesh.Vertices.shrink_to_fit();
    mesh.Indices.shrink_to_fit();
    mesh.Skin.shrink_to_fit();
    return std::exchange(mesh, {});
}

Vector3 MeshBuilder::Transformed(const Matrix4& matrix, Vector3 vector, float w) {
    const glm::vec4 result = matrix * glm::vec4(vector.x, vector.y, vector.z, w);
    return {result.x, result.y, result.z};
}

void MeshBuilder::SetPlacement(const Matrix4& placement) {
    toMesh = placement;
    // Keeps normals upright on their faces under uneven scales: when x is doubled, (1, 1, 0) must
    // turn into (0.5, 1, 0) and not (2, 1, 0). The matrix needs an inverse, so no scale may be 0.
    normalsToMesh = glm::transpose(glm::inverse(placement));
    // Flips along two axes cancel out, and the determinant is positive again.
    mirrored = glm::determinant(placement) < 0.0f;
}

Vertex MeshBuilder::Placed(Vertex vertex) const {
    vertex.Position = Transformed(toMesh, vertex.Position, 1.0f);
    vertex.Normal = Transformed(normalsToMesh, vertex.Normal, 0.0f).Normalized();
    return vertex;
}

Vertex MeshBuilder::PlacedOnFace(Vector3 position, Vector3 normal, Vector3 faceNormal, const Paint& paint) const {
    Vertex vertex;
    vertex.Position = position;
    vertex.Normal = normal;
    vertex = Placed(vertex);
    // Plain paint keeps one coordinate throughout, so that neighbouring faces can share their vertices.
    if (paint.Pattern != Pattern::None) {
        // Measured after placing, so that a scaled solid does not stretch its pattern, and with
        // the normal of the face, so that its corners agree although their smoothed normals
        // differ.
        vertex.Uv = PatternCoordinates(vertex.Position, Transformed(normalsToMesh, faceNormal, 0.0f).Normalized());
    }
    ApplyPaint(vertex, paint);
    return vertex;
}

std::uint32_t MeshBuilder::AddVertex(const Vertex& vertex, const BoneWeights& bones) {
    mesh.Vertices.push_back(vertex);
    if (!mesh.Bones.empty()) {
        mesh.Skin.push_back(bones);
    }
    return static_cast<std::uint32_t>(mesh.Vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A mirror turns the order of corners around; swapping two of them keeps the front at the
    // front.
    mesh.Indices.insert(mesh.Indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
}

}  // namespace Art
