#pragma once

#include "engine/physics/geometry/FunctionView.h"
#include "engine/physics/geometry/Shape.h"

namespace Engine::Physics {

/// How something stands off a shape.
struct Gap {
    float Distance = 0.0f;  ///< negative when they overlap
    Vector3 Point;          ///< on the shape
    Vector3 Normal;         ///< out of the shape
};

/// From a convex shape to a point. Both the point and the answer are in the shape's own frame.
Gap GapInFrame(Vector3 point, const Shape& shape);
Gap GapToTriangle(Vector3 point, const Triangle& corners);

/// Reports the places where `first` comes within `reach` of `second`; points and normals are those of `second`.
/// Two meshes never meet.
void FindGaps(const Shape& first, const Shape& second, float reach, FunctionView<void(const Gap&)> report);

/// Whether two shapes share any space.
bool Overlaps(const Shape& first, const Shape& second);

/// Whether two shapes share any space, and how far their points may move, both shapes' farthest moves added, before
/// the answer could change: zero where that is not known.
struct OverlapVerdict {
    bool IsOverlapping = false;
    float Leeway = 0.0f;  ///< metres
};
OverlapVerdict CompareOverlap(const Shape& first, const Shape& second);

}  // namespace Engine::Physics
