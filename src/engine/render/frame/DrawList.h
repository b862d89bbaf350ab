#pragma once

#include <vector>

#include "engine/render/MeshPlacement.h"
#include "engine/render/Painter.h"
#include "engine/render/View.h"

namespace Engine {

/// One copy of a mesh, as the vertex stage reads it.
struct Instance {
    std::array<Vector4, 3> Rows;  ///< of the matrix into the world
    PackedColor Tint;
};

/// One draw call.
struct DrawCommand {
    Engine::Brush Brush;
    const Engine::Mesh* Mesh = nullptr;  ///< none for a painter's geometry
    std::span<const PosedVertex> Posed;  ///< of a skinned mesh
    int Part = -1;                       ///< of the mesh, or -1 for all of it
    bool IsCoarse = false;               ///< the mesh's coarse form
    bool IsMirrored = false;             ///< the copies' scale turns their triangles inside out
    bool IsLines = false;
    std::size_t First = 0;  ///< the range of instances or, without a mesh, of indices
    std::size_t Count = 0;
};

/// What one pass will draw, in order, as plain data. Neighbours that differ only in place become one command.
class DrawList final : public Painter {
public:
    explicit DrawList(const View& view) : view(view) {}

    void AddMesh(const Brush& brush, const MeshPlacement& placement, PackedColor tint = {});

    const View& CurrentView() const override { return view; }
    void Triangles(const Brush& brush, std::span<const PaintVertex> corners,
                   std::span<const std::uint32_t> order) override;
    void Quads(const Brush& brush, std::span<const PaintVertex> corners) override;
    void Lines(const Brush& brush, std::span<const PaintVertex> ends) override;
    void Occlude(const Rect& pixels) override { occluders.push_back(pixels); }

    const std::vector<DrawCommand>& Commands() const { return commands; }
    const std::vector<Instance>& Instances() const { return instances; }
    const std::vector<PaintVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Rect>& Occluders() const { return occluders; }

private:
    /// Appends the vertices, and answers the index of the first.
    std::uint32_t AddVertices(std::span<const PaintVertex> added);
    void Append(const DrawCommand& command);

    View view;
    std::vector<DrawCommand> commands;
    std::vector<Instance> instances;
    std::vector<PaintVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Rect> occluders;
};

/// What lies in both rectangles; of no size where they do not overlap.
Rect Intersection(const Rect& first, const Rect& second);

/// What is left of a picture of the given size between the bands along its bottom and its top that the occluders
/// hide from side to side; empty when they hide it all.
Rect UnhiddenBetweenBands(Vector2 size, std::span<const Rect> occluders);

}  // namespace Engine
