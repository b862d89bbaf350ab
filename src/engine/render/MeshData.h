#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/Matrix.h"
#include "engine/math/Vector.h"
#include "engine/render/PackedColor.h"
#include "engine/render/Pattern.h"

namespace Engine {

/// One corner of a triangle. It carries the whole look of its surface, so that a city block or a car is one draw call.
struct Vertex {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;         ///< metres under a pattern; fractions of the picture under a texture
    PackedColor Color;  ///< as the palette gives it; darken it where things meet the ground
    Engine::Pattern Pattern = Engine::Pattern::None;
    std::uint8_t Gloss = 0;  ///< 0 is matt; 255 mirrors the sky and catches the sun, like glass or car paint
    std::uint8_t Glow = 0;   ///< 0 is lit by sun and sky; 255 shows its own colour whatever the light
    std::uint8_t Tint = 0;   ///< 255 is multiplied by the property "_ColorTint", like a car's body; 0 ignores it

    /// The alpha of `Color` that would show nothing marks instead an opaque surface that gives way to the lens: within
    /// a metre and a half of the camera the lit shader draws it away in a fine pattern, with no draw call of its own.
    static constexpr std::uint8_t ClearsNearLens = 0;
    /// The least alpha above it marks what hangs over the camera's way, as a tree's crown does, whose underside fills
    /// the top of the picture from farther off: it is drawn away from out to 8 m.
    static constexpr std::uint8_t ClearsOverhead = 1;
    /// The next marks a body that the camera follows from close behind, such as the hero's: only what comes within
    /// 1.25 m of the lens is drawn away, so that the lens pressed against him never shows the inside of his helmet.
    static constexpr std::uint8_t ClearsBesideLens = 2;

    bool IsClearedNearLens() const { return Color.a <= ClearsBesideLens; }
};

/// The bones that move one vertex, as indices into `MeshData::Bones`. The weights sum to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> Bones{};
    std::array<float, 4> Weights{1.0f, 0.0f, 0.0f, 0.0f};
};

/// A bone that a mesh was modelled on.
struct MeshBone {
    std::string Name;           ///< of the scene object that will move it
    Matrix4 InverseBind{1.0f};  ///< from the mesh's space into the bone's, in the pose of modelling
};

/// A run of triangles that a renderer can draw with a material of its own.
struct MeshPart {
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;  ///< three a triangle
};

/// Triangles as plain data. A triangle a, b, c faces the way of Cross(b - a, c - a): clockwise, seen from outside.
struct MeshData {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;  ///< three a triangle
    std::vector<BoneWeights> Skin;       ///< one a vertex, or none for a rigid mesh
    std::vector<MeshBone> Bones;
    std::vector<MeshPart> Parts;  ///< one after the other over all the indices; none when the mesh is all one part

    std::size_t TriangleCount() const { return Indices.size() / 3; }

    /// At least 1.
    std::size_t PartCount() const { return std::max<std::size_t>(Parts.size(), 1); }

    /// The whole mesh for part 0 of a mesh without parts.
    MeshPart Part(std::size_t part) const;
};

/// The smallest box around the vertices; an empty box at the origin when there are none.
Bounds MeasureBounds(const MeshData& mesh);

/// Gives each vertex the mean normal of the triangles that share it.
void RecalculateNormals(MeshData& mesh);

/// Throws when an index, a bone number or a pattern is out of range, the skin does not match the vertices, or the
/// parts do not follow one another over the whole of the indices in whole triangles.
void Validate(const MeshData& mesh);

}  // namespace Engine
