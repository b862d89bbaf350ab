/*
 * Works out the shape of a pipe from plain points, without touching a scene or a mesh. One
 * function drops needless points and one bends the corners, each returning a new path, and
 * `PipeRings` sets a ring of points at each point of the path it is given. Dropping should come
 * before rounding, since gentle curve points could otherwise be dropped again.
 */
#include "engine/effects/PipePath.h"

#include "engine/math/Quaternion.h"

namespace Engine {

std::vector<std::vector<Vector3>> PipeRings(const std::vector<Vector3>& path, float startRadius, float endRadius,
                                            int sides) {
    // `slant` is the cosine of half the bend: 0.71 for a right angle. The floor is reached at a
    // bend of about 145 degrees; beyond it the mitre would shoot out into a long spike.
    constexpr float SharpestMitre = 0.3f;
    const std::size_t last = path.size() - 1;
    // `at` throws for a path of fewer than two points, before `last` is used.
    Vector3 heading = (path.at(1) - path[0]).Normalized();
    Quaternion frame = Quaternion::LookRotation(heading);
    std::vector<std::vector<Vector3>> rings(path.size());
    for (std::size_t index = 0; index <= last; ++index) {
        // The last point keeps the old heading, so the end ring stands square to the path, as the
        // first does.
        const Vector3 onward = index < last ? (path[index + 1] - path[index]).Normalized() : heading;
        const Vector3 mitre = (heading + onward).Normalized();
        const float slant = std::max(Vector3::Dot(heading, mitre), SharpestMitre);
        const float radius = Math::Lerp(startRadius, endRadius, static_cast<float>(index) / static_cast<float>(last));
        for (int side = 0; side < sides; ++side) {
            // The half step puts flat sides, not corners, at the top: 4 sides give 45, 135, 225
            // and 315 degrees.
            const float angle = (static_cast<float>(side) + 0.5f) * 360.0f / static_cast<float>(sides);
            const Vector3 spoke = frame * Vector3{Math::Sin(angle), Math::Cos(angle), 0.0f} * radius;
            // Slides the point along the arriving stretch on to the mitre plane, so that stretch
            // keeps its full width up to the bend.
            rings[index].push_back(path[index] + spoke - heading * (Vector3::Dot(spoke, mitre) / slant));
        }
        // Turns the frame by no more than the bend itself, which is why the rings do not twist. It
        // follows the ring because the spokes belong to the arriving stretch.
        frame = Quaternion::FromTo(heading, onward) * frame;
        heading = onward;
    }
    return rings;
}

std::vector<Vector3> WithoutColinearPoints(const std::vector<Vector3>& path) {
    constexpr float LeastBendDegrees = 0.1f;
    std::vector<Vector3> kept;
    for (std::size_t index = 0; index < path.size(); ++index) {
        // The first and last points stay, and testing for the last first keeps `index + 1` in
        // range. Measuring from the last kept point lets slow bends add up: equal stretches
        // turning 0.06 degrees each measure 0.06, 0.09 and then 0.12, which is kept.
        if (kept.empty() || index + 1 == path.size() ||
            Vector3::Angle(path[index] - kept.back(), path[index + 1] - path[index]) > LeastBendDegrees) {
            kept.push_back(path[index]);
        }
    }
    return kept;
}

std::vector<Vector3> WithRoundedCorners(const std::vector<Vector3>& path, float reach, int segments) {
    if (path.size() < 3 || reach <= 0.0f || segments < 1) {
        return path;
    }
    // Less than half, so that neighbouring curves never meet.
    constexpr float LongestShare = 0.45f;
    std::vector<Vector3> rounded{path.front()};
    for (std::size_t index = 1; index + 1 < path.size(); ++index) {
        const Vector3 corner = path[index];
        // With a reach of 0.5, a neighbour 4 m away gives 0.5 m, and one 1 m away only 0.45 m.
        const Vector3 entry = corner + Vector3::ClampLength((path[index - 1] - corner) * LongestShare, reach);
        const Vector3 exit = corner + Vector3::ClampLength((path[index + 1] - corner) * LongestShare, reach);
        for (int step = 0; step <= segments; ++step) {
            const float along = static_cast<float>(step) / static_cast<float>(segments);
            // A quadratic Bézier curve that leaves and arrives along the straight stretches. 6
            // segments put 7 points in place of the corner.
            rounded.push_back(
                Vector3::Lerp(Vector3::Lerp(entry, corner, along), Vector3::Lerp(corner, exit, along), along));
        }
    }
    rounded.push_back(path.back());
    return rounded;
}

}  // namespace Engine
