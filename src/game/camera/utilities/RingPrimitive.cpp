/*
 * Builds a flat ring mesh and the object that displays it. Create makes the object, its mesh and
 * its material once, and Generate later refills that same mesh, so the object must already carry a
 * renderer with one. Both take their vertices from GenerateGeometry, which limits the shape's
 * measures first.
 */
#include "game/camera/utilities/RingPrimitive.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Cameras::RingPrimitive {

SceneObject& Create(const Shape& shape, Color color) {
    SceneObject& ring = SceneObject::Create("DebugRing");
    ring.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.Mesh = Mesh::Create(GenerateGeometry(shape));
        renderer.Material = Material::Create("VertexLit");
        renderer.Material->Color = color;
        renderer.Material->DoubleSided = true;
        renderer.CastsShadows = false;  // a marker, not a thing in the world
    });
    // The geometry faces down, and half a turn about x brings it face up.
    ring.GetTransform().SetRotation(Quaternion::AngleAxis(180.0f, Vector3::Right));
    return ring;
}

void Generate(SceneObject& ring, const Shape& shape) {
    ring.Find<MeshRenderer>()->Mesh->SetData(GenerateGeometry(shape));
}

MeshData GenerateGeometry(const Shape& shape) {
    constexpr int FewestSegments = 3;
    constexpr int MostSegments = 100;
    constexpr float LargestMeasure = 100.0f;
    // Clamping comes before the cast, as a negative count would turn into a huge unsigned one.
    const auto segments = static_cast<std::uint32_t>(Math::Clamp(shape.Segments, FewestSegments, MostSegments));
    const Vector2 outer = Vector2::Min(Vector2::Max(shape.Radii, {}), Vector2::One * LargestMeasure);
    const Vector2 inner = outer - Vector2::One * Math::Clamp(shape.Width, 0.0f, LargestMeasure);
    // This is 1 for a circle, and the test avoids dividing by a zero radius.
    const float outerUvScale = outer.y > 0.0f ? outer.x / outer.y : 1.0f;

    MeshData mesh;
    for (std::uint32_t segment = 0; segment < segments; ++segment) {
        const float degrees = 360.0f * static_cast<float>(segment) / static_cast<float>(segments);
        const Vector2 outwards{Math::Sin(degrees), Math::Cos(degrees)};
        // The outer vertex goes in before the inner one, so even indices lie on the outer edge and
        // odd ones on the inner. The index arithmetic below relies on this.
        for (const auto& [radii, uvScale] : {std::pair{outer, outerUvScale}, std::pair{inner, 1.0f}}) {
            Vertex& vertex = mesh.Vertices.emplace_back();
            vertex.Position = {radii.x * outwards.x, 0.0f, radii.y * outwards.y};
            vertex.Normal = Vector3::Down;
            vertex.Uv = (Vector2::One + outwards * uvScale) / 2.0f;
        }
        const std::uint32_t here = 2 * segment;
        // The remainder closes the ring: with 50 segments the last has here at 98 and next at 0,
        // giving the triangles 98, 99, 0 and 0, 99, 1.
        const std::uint32_t next = 2 * ((segment + 1) % segments);
        mesh.Indices.insert(mesh.Indices.end(), {here, here + 1, next, next, here + 1, next + 1});
    }
    return mesh;
}

}  // namespace Game::Cameras::RingPrimitive
