/*
 * Converts points between the world, the viewport and clip space, and builds the planes round what
 * a view sees. HalfSizeAt holds the main difference between the two kinds of view: in perspective
 * the size grows with depth, and in an orthographic view it is the same everywhere. The
 * conversions work in the view's own axes, where z is the depth.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

namespace {

constexpr float NarrowestField = 0.01f;
constexpr float WidestField = 179.0f;
constexpr float SmallestExtent = 1e-4f;  // keeps a collapsed view from dividing by zero

// Values near zero of either sign become the positive minimum; larger ones keep their sign.
float SafeDivisor(float value) {
    return std::abs(value) < SmallestExtent ? SmallestExtent : value;
}

}  // namespace

bool Frustum::Overlaps(const Bounds& box) const {
    return std::ranges::all_of(Planes, [&box](const Plane& plane) {
        // How far the box extends from its centre along the normal. With extents (1, 2, 3) and a
        // normal of (0, 1, 0) it is 2, so a centre up to 2 behind the plane still passes.
        const float reach = std::abs(plane.Normal.x) * box.Extents.x + std::abs(plane.Normal.y) * box.Extents.y +
                            std::abs(plane.Normal.z) * box.Extents.z;
        return plane.DistanceTo(box.Center) >= -reach;
    });
}

// For 800 by 600, the centre is (400, 300) and so is half the size, which makes x run from 0 to
// 800 and y from 0 to 600.
View View::OfPixels(Vector2 size) {
    return {.Position = {size.x / 2.0f, size.y / 2.0f, 0.0f},
            .IsOrthographic = true,
            .OrthographicSize = size.y / 2.0f,
            .NearClip = -size.y,
            .FarClip = size.y,
            .Pixels = {0.0f, 0.0f, size.x, size.y}};
}

float View::Aspect() const {
    return std::max(Pixels.width, 1.0f) / std::max(Pixels.height, 1.0f);
}

Vector2 View::HalfSizeAt(float depth) const {
    const float halfField = Math::Clamp(FieldOfView, NarrowestField, WidestField) / 2.0f;
    // A negative depth gives a negative size in perspective, so WorldToViewport mirrors points
    // that lie behind the eye.
    const float halfHeight = IsOrthographic ? OrthographicSize : depth * std::tan(halfField * Math::DegreesToRadians);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 View::WorldToViewport(Vector3 point) const {
    const Vector3 local = Rotation.Inverse() * (point - Position);
    const Vector2 half = HalfSizeAt(local.z);
    return {0.5f + 0.5f * local.x / SafeDivisor(half.x), 0.5f + 0.5f * local.y / SafeDivisor(half.y), local.z};
}

Vector3 View::ViewportToWorld(Vector3 point) const {
    const Vector2 half = HalfSizeAt(point.z);
    return Position + Rotation * Vector3{(2.0f * point.x - 1.0f) * half.x, (2.0f * point.y - 1.0f) * half.y, point.z};
}

Ray View::ViewportRay(Vector2 point) const {
    // A zero size leaves only the forward part of the direction, which makes all orthographic rays
    // parallel.
    const Vector2 half = IsOrthographic ? Vector2::Zero : HalfSizeAt(1.0f);
    const Vector3 direction{(2.0f * point.x - 1.0f) * half.x, (2.0f * point.y - 1.0f) * half.y, 1.0f};
    return {ViewportToWorld({point.x, point.y, NearClip}), Rotation * direction};
}

Frustum View::Frustum() const {
    // In perspective the size at the eye is zero and only the spread counts; in an orthographic
    // view it is the reverse. One formula for the sides thus serves both.
    const Vector2 atEye = HalfSizeAt(0.0f);
    const Vector2 spread = HalfSizeAt(1.0f) - atEye;
    const auto side = [this](Vector3 inward, float offset, float slope) {
        return Plane::Through(Position - inward * offset, (inward + Forward() * slope).Normalized());
    };
    return {{side(Right(), atEye.x, spread.x), side(-Right(), atEye.x, spread.x), side(Up(), atEye.y, spread.y),
             side(-Up(), atEye.y, spread.y), Plane::Through(Position + Forward() * NearClip, Forward()),
             Plane::Through(Position + Forward() * FarClip, -Forward())}};
}

Frustum View::Frustum(const Rect& part) const {
    if (part == Pixels) {
        return Frustum();
    }
    const auto inViewport = [this](Vector2 pixel) {
        return Vector2{(pixel.x - Pixels.x) / SafeDivisor(Pixels.width),
                       (pixel.y - Pixels.y) / SafeDivisor(Pixels.height)};
    };
    const Vector2 low = inViewport(part.Min());
    const Vector2 high = inViewport(part.Max());
    const auto at = [this](float x, float y, float depth) { return ViewportToWorld({x, y, depth}); };
    const Vector3 inside = at((low.x + high.x) / 2.0f, (low.y + high.y) / 2.0f, (NearClip + FarClip) / 2.0f);
    // Through the near and the far end of one edge and the near end of the next, facing inwards.
    const auto side = [&](Vector2 from, Vector2 to) {
        const Vector3 near = at(from.x, from.y, NearClip);
        const Vector3 normal = Vector3::Cross(at(from.x, from.y, FarClip) - near, at(to.x, to.y, NearClip) - near);
        const Plane plane = Plane::Through(near, normal);
        // The sign of the cross product depends on the order of the corners, so a point in the
        // middle of the space decides which way is inwards.
        return plane.DistanceTo(inside) >= 0.0f ? plane : Plane::Through(near, -normal);
    };
    // The near and far planes stay those of the whole view; only the four sides are replaced, in
    // the order that Planes documents.
    Engine::Frustum whole = Frustum();
    whole.Planes[0] = side(low, {low.x, high.y});
    whole.Planes[1] = side(high, {high.x, low.y});
    whole.Planes[2] = side(low, {high.x, low.y});
    whole.Planes[3] = side(high, {low.x, high.y});
    return whole;
}

Matrix4 View::ViewProjection() const {
    // A perspective projection needs a near plane in front of the eye, whereas an orthographic one
    // may start behind it, as OfPixels does.
    const float near = IsOrthographic ? NearClip : std::max(NearClip, SmallestExtent);
    const float far = near + SafeDivisor(FarClip - near);
    // The projection takes its window at the near plane, so this must use the adjusted near
    // distance.
    const Vector2 half = HalfSizeAt(near);
    const Matrix4 projection = IsOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                                              : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, far);
    const Quaternion undo = Rotation.Inverse();
    return projection * ToMatrix({undo * -Position, undo});
}

}  // namespace Engine
