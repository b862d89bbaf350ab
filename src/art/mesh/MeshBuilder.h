#pragma once

#include "art/mesh/Paint.h"
#include "art/mesh/Solid.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshData.h"

#include <span>
#include <string_view>

namespace Art {

/// How a solid is shaded.
struct Shading {
    float SmoothDegrees = 50.0f;  ///< edges that bend less than this are rounded off; 0 shows every facet
    float FootShade = 0.0f;       ///< share by which the paint darkens from the solid's top to its foot
};

/// The paint of one band of a solid, and the bones of the ring that starts it.
struct Finish {
    Art::Paint Paint;
    Engine::BoneWeights Bones;
};

/// Gathers painted solids and polygons into one mesh.
///
///     MeshBuilder mesh;
///     const auto placed = mesh.Place({10, 0, 4}, Quaternion::Euler(0, 90, 0));
///     mesh.Add(Cylinder(0.1f, 4.0f), Palette::Find("iron"), {0, 2, 0});
///     MeshData data = mesh.Take();
///
/// Unless they are given, texture coordinates are metres along each face, as patterns want them.
class MeshBuilder {
public:
    /// While one lives, what is added is placed by it. Placements nest, and may mirror.
    class [[nodiscard]] Placement {
    public:
        Placement(MeshBuilder& builder, const Engine::Matrix4& inner);
        Placement(const Placement&) = delete;
        Placement& operator=(const Placement&) = delete;
        ~Placement();

    private:
        MeshBuilder& builder;
        Engine::Matrix4 outer;
    };

    Placement Place(Engine::Vector3 position, Engine::Quaternion rotation = {}, Engine::Vector3 scale = {1, 1, 1});

    void Add(const Solid& solid, const Paint& paint, Engine::Vector3 at = {}, Shading shading = {});

    /// One finish for each section of the solid; the last one serves for any further sections.
    void Add(const Solid& solid, std::span<const Finish> sections, Shading shading = {});

    /// A whole mesh without bones, such as a lamp post that is merged into its block.
    void Add(const Engine::MeshData& other);

    /// Flat polygons. Their corners run clockwise, seen from the front.
    void Quad(const std::array<Engine::Vector3, 4>& corners, const Paint& paint);
    void Quad(const std::array<Engine::Vector3, 4>& corners, const std::array<Engine::Vector2, 4>& uvs,
              const Paint& paint);
    void Polygon(const std::vector<Engine::Vector3>& corners, const Paint& paint);

    /// Prints an outline of (x, y) on the surfaces that face +z, `lift` above them. The print follows their curves
    /// and their bones. It lands on the triangles from `firstTriangle` on, but never on another print.
    void Decal(const Outline& outline, const Paint& paint, float lift, std::size_t firstTriangle = 0);

    /// The number of a bone, for `Finish::Bones`. A mesh that names any bone is skinned.
    std::uint8_t Bone(std::string_view name);

    std::size_t TriangleCount() const { return mesh.TriangleCount(); }
    bool IsEmpty() const { return mesh.Indices.empty(); }

    /// What has been built so far, for touching up.
    Engine::MeshData& Data() { return mesh; }

    /// Hands the mesh over and starts an empty one.
    Engine::MeshData Take();

private:
    /// `w` is 1 for a point and 0 for a direction.
    static Engine::Vector3 Transformed(const Engine::Matrix4& matrix, Engine::Vector3 vector, float w);
    void SetPlacement(const Engine::Matrix4& placement);
    Engine::Vertex Placed(Engine::Vertex vertex) const;
    Engine::Vertex PlacedOnFace(Engine::Vector3 position, Engine::Vector3 normal, Engine::Vector3 faceNormal,
                                const Paint& paint) const;
    std::uint32_t AddVertex(const Engine::Vertex& vertex, const Engine::BoneWeights& bones = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    Engine::MeshData mesh;
    std::vector<bool> isDecal;  ///< by triangle; shorter than the mesh when the last triangles are none
    Engine::Matrix4 toMesh{1.0f};
    Engine::Matrix4 normalsToMesh{1.0f};
    bool mirrored = false;
};

/// Gives a vertex the look of a paint.
void ApplyPaint(Engine::Vertex& vertex, const Paint& paint);

}  // namespace Art
