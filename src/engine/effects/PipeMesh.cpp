/*
 * Turns a list of points into a pipe mesh and shows it on the object's mesh renderer. `Build`
 * thins and rounds the path, has rings laid around it, and joins these into a wall with optional
 * caps and back faces. The helpers append to one `MeshData`, and their order matters: back faces
 * copy all that is there, and normals come last. The component keeps the mesh it made in order to
 * release it on a rebuild or at its end.
 */
#include "engine/effects/PipeMesh.h"

#include "engine/effects/PipePath.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(PipeMesh);

namespace {

using Ring = std::vector<Vector3>;

/// Adds a ring's points and answers the index of the first.
std::uint32_t AddRing(MeshData& mesh, const Ring& ring) {
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (const Vector3 point : ring) {
        mesh.Vertices.emplace_back().Position = point;
    }
    return first;
}

// Needs at least one ring, and the same number of points in each. Neighbouring stretches share the
// ring between them: 5 rings of 8 points give 40 vertices and 4 * 8 * 2 = 64 triangles.
void AddWall(MeshData& mesh, const std::vector<Ring>& rings) {
    const auto sides = static_cast<std::uint32_t>(rings.front().size());
    std::uint32_t behind = AddRing(mesh, rings.front());
    for (std::size_t index = 1; index < rings.size(); ++index) {
        const std::uint32_t ahead = AddRing(mesh, rings[index]);
        for (std::uint32_t side = 0; side < sides; ++side) {
            // Wraps round to close the pipe: of 8 sides, side 7 joins on to point 0.
            const std::uint32_t next = (side + 1) % sides;
            mesh.Indices.insert(mesh.Indices.end(), {behind + side, ahead + side, ahead + next});
            mesh.Indices.insert(mesh.Indices.end(), {behind + side, ahead + next, behind + next});
        }
        behind = ahead;
    }
}

// A fan from the first point, so the ring must be convex; 8 points give 6 triangles. The ring is
// added anew because a vertex has one normal, which cannot suit both wall and cap.
void AddCap(MeshData& mesh, const Ring& ring) {
    const std::uint32_t first = AddRing(mesh, ring);
    for (std::uint32_t corner = 2; corner < ring.size(); ++corner) {
        mesh.Indices.insert(mesh.Indices.end(), {first, first + corner - 1, first + corner});
    }
}

void AddBackFaces(MeshData& mesh) {
    // A copy, since the mesh grows while its old content is read.
    const MeshData front = mesh;
    mesh.Vertices.insert(mesh.Vertices.end(), front.Vertices.begin(), front.Vertices.end());
    // Reading the indices backwards turns each triangle over: with 6 vertices, 0 1 2 3 4 5 adds 11
    // 10 9 8 7 6.
    for (auto index = front.Indices.rbegin(); index != front.Indices.rend(); ++index) {
        mesh.Indices.push_back(*index + static_cast<std::uint32_t>(front.Vertices.size()));
    }
}

// Gives each index a vertex of its own, so 64 triangles end up with 192 vertices and no normal is
// shared between faces.
void UnshareVertices(MeshData& mesh) {
    std::vector<Vertex> own;
    for (std::uint32_t& index : mesh.Indices) {
        own.push_back(mesh.Vertices[index]);
        index = static_cast<std::uint32_t>(own.size() - 1);
    }
    mesh.Vertices = std::move(own);
}

}  // namespace

void PipeMesh::Describe(TypeBuilder<PipeMesh>& type) {
    type.Field("Points", &PipeMesh::Points);
    type.Field("Radius", &PipeMesh::Radius);
    type.Field("Sides", &PipeMesh::Sides);
    type.Field("ElbowRadius", &PipeMesh::ElbowRadius);
    type.Field("ElbowSegments", &PipeMesh::ElbowSegments);
    type.Field("FlatShading", &PipeMesh::FlatShading);
    type.Field("EndCaps", &PipeMesh::EndCaps);
    type.Field("DoubleSided", &PipeMesh::DoubleSided);
    type.Field("SkipsColinearPoints", &PipeMesh::SkipsColinearPoints);
    type.Method("Build", &PipeMesh::Build);
}

void PipeMesh::Build() {
    // Thrown before anything changes, so an earlier mesh stays in place.
    if (Points.Count() < 2 || Sides < 3) {
        throw Error("a pipe needs at least 2 points and 3 sides");
    }
    const std::vector<Vector3> corners = SkipsColinearPoints ? WithoutColinearPoints(Points) : Points;
    const std::vector<Ring> rings =
        PipeRings(WithRoundedCorners(corners, ElbowRadius, ElbowSegments), Radius, Radius, Sides);
    MeshData data;
    AddWall(data, rings);
    if (EndCaps) {
        AddCap(data, rings.front());
        // Reversed, so that this cap faces out of the far end and not back into the pipe.
        AddCap(data, {rings.back().rbegin(), rings.back().rend()});
    }
    if (DoubleSided) {
        AddBackFaces(data);
    }
    if (FlatShading) {
        UnshareVertices(data);
    }
    RecalculateNormals(data);

    Assets::Release(built);
    built = Mesh::Create(std::move(data));
    GetObject().FindOrAdd<MeshRenderer>().Mesh = built;
}

void PipeMesh::OnDestroy() {
    Assets::Release(built);
}

}  // namespace Engine
