#include "engine/render/frame/ShadowReceivers.h"

#include <algorithm>
#include <span>

namespace Engine {

namespace {

constexpr float TexelsOfMargin = 3.0f;

/// What of a convex polygon lies on the side of the plane that its normal points to.
std::vector<Vector3> ClippedBy(const std::vector<Vector3>& polygon, const Plane& plane) {
    std::vector<Vector3> kept;
    for (std::size_t corner = 0; corner < polygon.size(); ++corner) {
        const Vector3 from = polygon[corner];
        const Vector3 to = polygon[(corner + 1) % polygon.size()];
        const float fromDistance = plane.DistanceTo(from);
        const float toDistance = plane.DistanceTo(to);
        if (fromDistance >= 0.0f) {
            kept.push_back(from);
        }
        if ((fromDistance >= 0.0f) != (toDistance >= 0.0f)) {
            kept.push_back(from + (to - from) * (fromDistance / (fromDistance - toDistance)));
        }
    }
    return kept;
}

/// A square on the plane, centred where it passes nearest to a point.
std::vector<Vector3> SquareOn(const Plane& plane, Vector3 near, float halfSide) {
    const Vector3 centre = near - plane.Normal * plane.DistanceTo(near);
    const Vector3 across = std::abs(plane.Normal.y) < 0.9f ? Vector3::Up : Vector3::Right;
    const Vector3 side = Vector3::Cross(plane.Normal, across).Normalized() * halfSide;
    const Vector3 other = Vector3::Cross(plane.Normal, side);
    return {centre - side - other, centre + side - other, centre + side + other, centre - side + other};
}

/// The faces of the space on the inner side of every plane. Each plane's face is found by cutting a square on it,
/// larger than that space, with all the other planes.
std::vector<std::vector<Vector3>> FacesInside(std::span<const Plane> planes, Vector3 near, float reach) {
    std::vector<std::vector<Vector3>> faces;
    for (std::size_t face = 0; face < planes.size(); ++face) {
        std::vector<Vector3> polygon = SquareOn(planes[face], near, reach);
        for (std::size_t other = 0; other < planes.size() && !polygon.empty(); ++other) {
            if (other != face) {
                polygon = ClippedBy(polygon, planes[other]);
            }
        }
        if (!polygon.empty()) {
            faces.push_back(std::move(polygon));
        }
    }
    return faces;
}

float Turn(Vector2 origin, Vector2 first, Vector2 second) {
    const Vector2 a = first - origin;
    const Vector2 b = second - origin;
    return a.x * b.y - a.y * b.x;
}

/// The convex hull, anticlockwise, by the monotone chain.
std::vector<Vector2> Hull(std::vector<Vector2> points) {
    std::ranges::sort(points, [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) {
        return points;
    }
    std::vector<Vector2> hull(2 * points.size());
    std::size_t count = 0;
    for (const Vector2 point : points) {
        while (count >= 2 && Turn(hull[count - 2], hull[count - 1], point) <= 0.0f) {
            --count;
        }
        hull[count++] = point;
    }
    const std::size_t lower = count + 1;
    for (auto point = points.rbegin() + 1; point != points.rend(); ++point) {
        while (count >= lower && Turn(hull[count - 2], hull[count - 1], *point) <= 0.0f) {
            --count;
        }
        hull[count++] = *point;
    }
    hull.resize(count - 1);
    return hull;
}

/// Whether an upright rectangle, given by its centre and half its size, overlaps a convex polygon. They are apart
/// only if one of the polygon's edges or one of the rectangle's sides parts them.
bool Overlaps(Vector2 centre, Vector2 halfSize, std::span<const Vector2> polygon) {
    Vector2 lowest = polygon.front();
    Vector2 highest = polygon.front();
    for (std::size_t corner = 0; corner < polygon.size(); ++corner) {
        const Vector2 from = polygon[corner];
        const Vector2 to = polygon[(corner + 1) % polygon.size()];
        lowest = Vector2::Min(lowest, from);
        highest = Vector2::Max(highest, from);
        const Vector2 outwards{to.y - from.y, from.x - to.x};
        const float reach = std::abs(outwards.x) * halfSize.x + std::abs(outwards.y) * halfSize.y;
        if (Vector2::Dot(outwards, centre - from) > reach) {
            return false;
        }
    }
    return centre.x + halfSize.x >= lowest.x && centre.x - halfSize.x <= highest.x &&
           centre.y + halfSize.y >= lowest.y && centre.y - halfSize.y <= highest.y;
}

}  // namespace

ShadowReceivers::ShadowReceivers(const View& sunView, const View& camera, const Frustum& seen, float lowestGround)
    : intoSunView(sunView.Rotation.Inverse()),
      margin(TexelsOfMargin * 2.0f * sunView.OrthographicSize / std::max(sunView.Pixels.width, 1.0f)) {
    const Frustum column = sunView.Frustum();
    // The map's four sides, but not its ends along the sun's rays: what lies beyond them still takes its shadows.
    std::vector<Plane> planes(column.Planes.begin(), column.Planes.begin() + 4);
    planes.insert(planes.end(), seen.Planes.begin(), seen.Planes.end());
    planes.push_back(Plane::Through({0, lowestGround, 0}, Vector3::Up));
    // Every corner lies in the camera's frustum, within this of the eye, and so within this of the eye's nearest
    // point on any plane.
    const float reach = 2.0f * std::max(camera.FarClip, camera.NearClip + 1.0f) + 2.0f * camera.OrthographicSize;
    std::vector<Vector2> across;
    for (std::vector<Vector3>& face : FacesInside(planes, camera.Position, reach)) {
        for (Vector3& corner : face) {
            corner = intoSunView * corner;
            across.push_back(corner.XY());
            deepest = std::max(deepest, corner.z);
        }
        faces.push_back(std::move(face));
    }
    outline = Hull(std::move(across));
}

bool ShadowReceivers::MayBeShadedBy(const Bounds& box) const {
    if (outline.empty()) {
        return false;
    }
    const Vector3 centre = intoSunView * box.Center;
    const Quaternion outOfSunView = intoSunView.Inverse();
    const auto reachAlong = [&](Vector3 axis) {
        const Vector3 world = outOfSunView * axis;
        return std::abs(world.x) * box.Extents.x + std::abs(world.y) * box.Extents.y +
               std::abs(world.z) * box.Extents.z;
    };
    const Vector2 halfSize = Vector2{reachAlong(Vector3::Right), reachAlong(Vector3::Up)} + Vector2{margin, margin};
    const float nearest = centre.z - reachAlong(Vector3::Forward) - margin;
    if (nearest > deepest || !Overlaps(centre.XY(), halfSize, outline)) {
        return false;
    }
    // Only what lies farther from the sun than the box can take its shadow.
    const Plane beyond = Plane::Through({0, 0, nearest}, Vector3::Forward);
    std::vector<Vector2> shaded;
    for (const std::vector<Vector3>& face : faces) {
        for (const Vector3 corner : ClippedBy(face, beyond)) {
            shaded.push_back(corner.XY());
        }
    }
    return !shaded.empty() && Overlaps(centre.XY(), halfSize, Hull(std::move(shaded)));
}

}  // namespace Engine
