#pragma once

#include <optional>

#include "engine/math/Pose.h"

namespace Engine {

/// An upright rectangle; `x` and `y` are its bottom left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2.0f; }
    constexpr Rect Grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// Touching edges do not count.
    constexpr bool Overlaps(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// A box along the world's axes.
struct Bounds {
    Vector3 Center;
    Vector3 Extents;  ///< half the size

    static constexpr Bounds FromCorners(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }

    constexpr Vector3 Min() const { return Center - Extents; }
    constexpr Vector3 Max() const { return Center + Extents; }
    constexpr Vector3 Size() const { return Extents * 2.0f; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, Min()), Max()); }
    constexpr bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    constexpr bool Overlaps(const Bounds& other) const {
        return Bounds{Center, Extents + other.Extents}.Contains(other.Center);
    }

    constexpr void Include(const Bounds& other) {
        *this = FromCorners(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
    }

    constexpr void Include(Vector3 point) { Include(Bounds{point, Vector3::Zero}); }

    /// The box around this one after it has been moved, turned and scaled.
    Bounds Transformed(const Pose& pose) const;

    constexpr bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vector3 Origin;
    Vector3 Direction = Vector3::Forward;  ///< of length 1

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : Origin(origin), Direction(direction.Normalized()) {}

    constexpr Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

struct Plane {
    Vector3 Normal = Vector3::Up;  ///< of length 1
    float Offset = 0.0f;           ///< the signed distance of the world's origin

    static Plane Through(Vector3 point, Vector3 normal);

    /// Positive on the side that the normal points to.
    constexpr float DistanceTo(Vector3 point) const { return Vector3::Dot(Normal, point) + Offset; }

    /// How far along the ray it meets the plane, or none when it runs away from it or beside it.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace Engine
