#pragma once

#include <optional>

#include "engine/physics/geometry/Shape.h"

namespace Engine::Physics {

/// The path of a ball, or of a point when the radius is 0.
struct Cast {
    Vector3 Origin;
    Vector3 Direction;  ///< of length 1
    float Distance = 0.0f;
    float Radius = 0.0f;
};

/// Where a cast meets a shape.
struct CastHit {
    float Distance = 0.0f;
    Vector3 Point;   ///< on the shape
    Vector3 Normal;  ///< out of the shape
};

/// The first touch from outside. A cast passes through the solid that it starts in, and through back faces.
std::optional<CastHit> CastAgainst(const Cast& cast, const Shape& shape);

}  // namespace Engine::Physics
