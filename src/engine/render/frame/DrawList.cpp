/*
 * Records the meshes and painted shapes of a pass as commands that refer to ranges of shared
 * arrays. Each adding method calls Append while the array still ends where the new range begins,
 * and then pushes exactly as many entries as it announced. Joining neighbours relies on that,
 * since it only raises a count. The free functions work out which pixels remain to be drawn.
 */
#include "engine/render/frame/DrawList.h"

#include "engine/base/Error.h"

namespace Engine {

namespace {

// Skinned meshes are kept apart, because each brings its own posed vertices and a command holds
// one set.
bool CanJoin(const DrawCommand& first, const DrawCommand& second) {
    return first.Mesh == second.Mesh && first.Part == second.Part && first.IsCoarse == second.IsCoarse &&
           first.Brush == second.Brush && first.IsLines == second.IsLines && first.IsMirrored == second.IsMirrored &&
           first.Posed.empty() && second.Posed.empty();
}

}  // namespace

void DrawList::AddMesh(const Brush& brush, const MeshPlacement& placement, PackedColor tint) {
    Append({.Brush = brush,
            .Mesh = placement.Mesh,
            .Posed = placement.Posed,
            .Part = placement.Part,
            .IsCoarse = placement.IsCoarse,
            .IsMirrored = placement.IsMirrored(),
            .First = instances.size(),
            .Count = 1});
    const Matrix4 matrix = ToMatrix(placement.Pose);
    // The matrix is indexed by column first, so a row is gathered across its columns. The fourth
    // row is not kept.
    const auto row = [&matrix](int index) {
        return Vector4{matrix[0][index], matrix[1][index], matrix[2][index], matrix[3][index]};
    };
    instances.push_back({{row(0), row(1), row(2)}, tint});
}

void DrawList::Triangles(const Brush& brush, std::span<const PaintVertex> corners,
                         std::span<const std::uint32_t> order) {
    // Checked before anything is appended, so a throw leaves the list as it was. The test for
    // emptiness must come first, as an empty range has no maximum.
    if (order.size() % 3 != 0 || (!order.empty() && std::ranges::max(order) >= corners.size())) {
        throw Error("{} indices make no triangles of {} vertices", order.size(), corners.size());
    }
    Append({.Brush = brush, .First = indices.size(), .Count = order.size()});
    const std::uint32_t base = AddVertices(corners);
    for (const std::uint32_t index : order) {
        indices.push_back(base + index);
    }
}

void DrawList::Quads(const Brush& brush, std::span<const PaintVertex> corners) {
    // Corners left over after the last full four make no quad: 10 corners give 2 quads and 12
    // indices.
    const std::size_t count = corners.size() / 4;
    Append({.Brush = brush, .First = indices.size(), .Count = count * 6});
    std::uint32_t first = AddVertices(corners);
    for (std::size_t quad = 0; quad < count; ++quad, first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

void DrawList::Lines(const Brush& brush, std::span<const PaintVertex> ends) {
    const std::size_t count = ends.size() / 2 * 2;
    Append({.Brush = brush, .IsLines = true, .First = indices.size(), .Count = count});
    const std::uint32_t base = AddVertices(ends);
    for (std::uint32_t end = 0; end < count; ++end) {
        indices.push_back(base + end);
    }
}

Rect Intersection(const Rect& first, const Rect& second) {
    const Vector2 low = Vector2::Max(first.Min(), second.Min());
    // Where the rectangles are apart, the upper corner is raised to the lower one, which gives a
    // size of zero rather than a negative one.
    return Rect::FromCorners(low, Vector2::Max(low, Vector2::Min(first.Max(), second.Max())));
}

Rect UnhiddenBetweenBands(Vector2 size, std::span<const Rect> occluders) {
    std::vector<Rect> bands;
    for (const Rect& occluder : occluders) {
        if (occluder.x <= 0.0f && occluder.Max().x >= size.x) {
            bands.push_back(occluder);
        }
    }
    // Sorted by lower edge, one pass is enough: after a gap, no later band can reach down to the
    // covered part. With a height of 100 and bands 0 to 20, 15 to 40 and 90 to 100, the bottom
    // rises to 40 and the top falls to 90.
    std::ranges::sort(bands, {}, [](const Rect& band) { return band.y; });
    float bottom = 0.0f;
    for (const Rect& band : bands) {
        if (band.y <= bottom) {
            bottom = std::max(bottom, band.Max().y);
        }
    }
    std::ranges::sort(bands, std::greater{}, [](const Rect& band) { return band.Max().y; });
    float top = size.y;
    for (const Rect& band : bands) {
        if (band.Max().y >= top) {
            top = std::min(top, band.y);
        }
    }
    return Rect::FromCorners({0.0f, std::min(bottom, size.y)}, {size.x, std::max(top, std::min(bottom, size.y))});
}

std::uint32_t DrawList::AddVertices(std::span<const PaintVertex> added) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), added.begin(), added.end());
    return first;
}

void DrawList::Append(const DrawCommand& command) {
    // Only the last command is tried, which keeps the drawing order; its range ends where the new
    // one starts.
    if (!commands.empty() && CanJoin(commands.back(), command)) {
        commands.back().Count += command.Count;
    } else if (command.Count > 0) {
        commands.push_back(command);
    }
}

}  // namespace Engine
