#pragma once

#include <array>

#include "engine/math/Geometry.h"
#include "engine/math/Matrix.h"

namespace Engine {

/// The space that a view sees, between six planes that face inwards.
struct Frustum {
    std::array<Plane, 6> Planes;  ///< left, right, bottom, top, near, far

    /// False only when the box lies wholly outside one of the planes; touching counts as inside.
    bool Overlaps(const Bounds& box) const;
};

/// A way of looking at the world, as plain data. Viewport points run from (0, 0) at the bottom left to (1, 1); their z
/// is the depth in metres along the line of sight, negative behind the eye.
struct View {
    Vector3 Position;
    Quaternion Rotation;
    bool IsOrthographic = false;
    float FieldOfView = 60.0f;      ///< degrees from bottom to top
    float OrthographicSize = 5.0f;  ///< half the height, in metres
    float NearClip = 0.3f;
    float FarClip = 450.0f;
    Rect Pixels{0.0f, 0.0f, 1.0f, 1.0f};  ///< the part of the target that it fills

    /// A view of a whole target in which x and y are pixels.
    static View OfPixels(Vector2 size);

    Vector3 Right() const { return Rotation * Vector3::Right; }
    Vector3 Up() const { return Rotation * Vector3::Up; }
    Vector3 Forward() const { return Rotation * Vector3::Forward; }

    /// Width over height.
    float Aspect() const;

    /// Half the width and half the height of what is seen at a depth, in metres.
    Vector2 HalfSizeAt(float depth) const;

    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;

    /// The line of sight through a viewport point. It starts on the near plane.
    Ray ViewportRay(Vector2 point) const;

    Engine::Frustum Frustum() const;
    /// What the view sees through a part of its pixels.
    Engine::Frustum Frustum(const Rect& part) const;

    /// From the world into OpenGL's clip space.
    Matrix4 ViewProjection() const;
};

}  // namespace Engine
