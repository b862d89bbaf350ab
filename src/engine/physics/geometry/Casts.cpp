/*
 * Finds where a ray or a moving ball first meets a shape. `CastAgainst` takes the cast into the
 * shape's frame, `CastInFrame` picks the method, and the hit is taken back to the world. Thin rays
 * are solved exactly against boxes, hulls and triangles, while balls and round shapes go through
 * the stepwise `Advance`. A cast that starts inside a convex solid, or behind a triangle, does not
 * hit it.
 */
#include "engine/physics/geometry/Casts.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/geometry/ConvexHull.h"
#include "engine/physics/geometry/Proximity.h"
#include "engine/physics/geometry/TriangleTree.h"

// Bullet casts rays by iteration, which is slow and gives crooked normals on boxes the size of a street.
// Everything here works in the shape's own frame.

namespace Engine::Physics {

namespace {

using Hit = std::optional<CastHit>;

Vector3 PointAt(const Cast& cast, float distance) {
    return cast.Origin + cast.Direction * distance;
}

/// The stretch of a ray that lies behind every plane given so far.
class RayClipper {
public:
    explicit RayClipper(const Cast& ray) : ray(ray), exit(ray.Distance) {}

    // `height` is how far the ray starts outside the plane and `approach` how fast it closes in,
    // so their quotient is the distance to the crossing. The solid is entered at the last plane
    // crossed inwards and left at the first crossed outwards.
    void Clip(Vector3 normal, float offset) {
        const float height = Vector3::Dot(normal, ray.Origin) - offset;
        const float approach = -Vector3::Dot(normal, ray.Direction);
        if (approach > 0.0f && height / approach > entry) {
            entry = height / approach;
            entryNormal = normal;
        } else if (approach < 0.0f) {
            exit = std::min(exit, height / approach);
        } else if (approach == 0.0f && height > 0.0f) {
            // A ray that runs parallel outside one plane can never get in. `exit` only ever
            // shrinks, so no later plane revives it.
            exit = -1.0f;
        }
    }

    Hit Result() const {
        return entry >= 0.0f && entry <= exit ? Hit({entry, PointAt(ray, entry), entryNormal}) : std::nullopt;
    }

private:
    const Cast& ray;
    // Stays negative when the ray starts behind every plane, which `Result` takes as no hit.
    float entry = -1.0f;
    float exit;
    Vector3 entryNormal;
};

// For half sizes of 1, a ray from x = -3 along +x enters through the -x side at 2 and would leave
// through the +x side at 4, so it hits at 2.
Hit RayAgainstBox(const Cast& ray, Vector3 halfSize) {
    RayClipper clipper(ray);
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 normal;
        normal[axis] = 1.0f;
        clipper.Clip(normal, halfSize[axis]);
        clipper.Clip(-normal, halfSize[axis]);
    }
    return clipper.Result();
}

Hit RayAgainstHull(const Cast& ray, const ConvexHull& hull) {
    RayClipper clipper(ray);
    for (const ConvexHull::Face& face : hull.Faces()) {
        clipper.Clip(face.Normal, face.Offset);
    }
    return clipper.Result();
}

Hit RayAgainstTriangle(const Cast& ray, const Triangle& corners) {
    // Neighbouring triangles overlap by this much, so that no ray slips between them.
    constexpr float Seam = 1e-4f;
    const Vector3 normal = AreaNormal(corners).Normalized();
    const float approach = -Vector3::Dot(normal, ray.Direction);
    const float height = Vector3::Dot(normal, ray.Origin - corners[0]);
    // Only the front side counts. Comparing with `Distance * approach` tests the reach without
    // dividing by an approach that may be 0.
    if (approach <= 0.0f || height < 0.0f || height > ray.Distance * approach) {
        return std::nullopt;
    }
    const Vector3 point = PointAt(ray, height / approach);
    for (int corner = 0; corner < 3; ++corner) {
        // Normalized so that the product below is a distance in the plane, which `Seam` can be
        // compared with.
        const Vector3 edge = (corners[(corner + 1) % 3] - corners[corner]).Normalized();
        if (Vector3::Dot(Vector3::Cross(edge, point - corners[corner]), normal) < -Seam) {
            return std::nullopt;
        }
    }
    return CastHit{height / approach, point, normal};
}

/// Newton's method on the gap to a convex solid, which never oversteps because that gap is a convex function.
Hit Advance(const Cast& cast, FunctionView<Gap(Vector3)> gapAt) {
    constexpr int MostSteps = 32;
    constexpr float Touch = 2e-4f;
    float travelled = 0.0f;
    for (int step = 0; step < MostSteps && travelled <= cast.Distance; ++step) {
        const Gap gap = gapAt(PointAt(cast, travelled));
        const float clearance = gap.Distance - cast.Radius;
        const float approach = -Vector3::Dot(gap.Normal, cast.Direction);
        // A cast that already overlaps, or is not closing in at the start, misses.
        if (step == 0 && (clearance < 0.0f || approach <= 0.0f)) {
            break;
        }
        // Tested before the approach, so that a contact reached by now still counts even if the
        // cast is just grazing past.
        if (clearance < Touch) {
            return CastHit{travelled, gap.Point, gap.Normal};
        }
        // The gap has stopped shrinking, and being convex it will not shrink again.
        if (approach <= 0.0f) {
            break;
        }
        // With 3 m of clearance closing at 0.5 m per metre travelled, the next look is 6 m on.
        travelled += clearance / approach;
    }
    return std::nullopt;
}

Hit BallAgainstTriangle(const Cast& cast, const Triangle& corners) {
    // Only the sign matters here, so the normal need not have unit length.
    if (Vector3::Dot(AreaNormal(corners), cast.Origin - corners[0]) < 0.0f) {
        return std::nullopt;
    }
    return Advance(cast, [&](Vector3 point) { return GapToTriangle(point, corners); });
}

// Takes its own copy of the cast because each hit shortens it. Later triangles are then tried only
// up to that distance, so the last hit found is the nearest, and the returned distance lets the
// tree skip what lies beyond.
Hit CastAgainstMesh(Cast cast, const TriangleTree& mesh) {
    Hit nearest;
    mesh.ForEachAlong(cast.Origin, cast.Direction, cast.Radius, cast.Distance, [&](const Triangle& corners) {
        if (const Hit hit =
                cast.Radius > 0.0f ? BallAgainstTriangle(cast, corners) : RayAgainstTriangle(cast, corners)) {
            nearest = hit;
            cast.Distance = hit->Distance;
        }
        return cast.Distance;
    });
    return nearest;
}

Hit CastInFrame(const Cast& cast, const Shape& shape) {
    if (shape.MeshData) {
        return CastAgainstMesh(cast, *shape.MeshData);
    }
    // Flat sides can be clipped exactly only by a ray without thickness; a ball would also have to
    // round their edges.
    if (cast.Radius > 0.0f || shape.IsRound()) {
        return Advance(cast, [&](Vector3 point) { return GapInFrame(point, shape); });
    }
    return shape.HullData ? RayAgainstHull(cast, *shape.HullData) : RayAgainstBox(cast, shape.HalfSize);
}

}  // namespace

std::optional<CastHit> CastAgainst(const Cast& cast, const Shape& shape) {
    const Pose& pose = shape.Frame;
    const Cast local{pose.InverseTransformPoint(cast.Origin), pose.Rotation.Inverse() * cast.Direction, cast.Distance,
                     cast.Radius};
    const Hit hit = CastInFrame(local, shape);
    if (!hit) {
        return std::nullopt;
    }
    // The pose only turns and shifts, so lengths are the same in both frames and the distance
    // needs no conversion.
    return CastHit{hit->Distance, pose.TransformPoint(hit->Point), pose.Rotation * hit->Normal};
}

}  // namespace Engine::Physics
