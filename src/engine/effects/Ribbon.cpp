/*
 * Lays a strip of quads along a path and turns it to face the eye. The lengths are summed first,
 * since texture u needs the total; then each point gets two edge vertices, which are joined to the
 * pair before.
 */
#include "engine/effects/Ribbon.h"

namespace Engine {

namespace {

List<float> LengthsAlong(std::span<const RibbonPoint> points) {
    // Starting with 0 gives even an empty path a last entry to read.
    List<float> lengths{0.0f};
    for (std::size_t index = 1; index < points.size(); ++index) {
        lengths.push_back(lengths.back() + Vector3::Distance(points[index - 1].Position, points[index].Position));
    }
    return lengths;
}

}  // namespace

List<PaintVertex> BuildRibbon(std::span<const RibbonPoint> points, Vector3 eye) {
    const List<float> lengths = LengthsAlong(points);
    List<PaintVertex> quads;
    // Covers empty paths, single points and points all in one place, and keeps the division by the
    // total sound.
    if (lengths.back() < TinyLength) {
        return quads;
    }
    std::array<PaintVertex, 2> behind;
    Vector3 across;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const RibbonPoint& point = points[index];
        // Runs from the point before to the point after, or to the point itself at either end,
        // which evens out the bends.
        const Vector3 along = points[std::min(index + 1, points.size() - 1)].Position -
                              points[std::max<std::size_t>(index, 1) - 1].Position;
        // Where the path points at the eye there is no across, and the last one serves.
        if (const Vector3 fresh = Vector3::Cross(along, eye - point.Position).Normalized(); fresh != Vector3::Zero) {
            // Keeps to the side used before, or the strip would cross over itself where the path
            // swings past the eye.
            across = Vector3::Dot(fresh, across) < 0.0f ? -fresh : fresh;
        }
        const float length = lengths[static_cast<int>(index)];
        const auto edge = [&](float v) {
            const Vector3 position = point.Position + across * (point.Width * (v - 0.5f));
            return PaintVertex{position, {length / lengths.back(), v}, point.Color, {length}};
        };
        if (index > 0) {
            // Goes round the quad's outline, so this point's edges come in reverse. 4 points give
            // 3 quads.
            quads.insert(quads.end(), {behind[0], behind[1], edge(1.0f), edge(0.0f)});
        }
        behind = {edge(0.0f), edge(1.0f)};
    }
    return quads;
}

}  // namespace Engine
