#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

/// Rings of `sides` points around a path of at least two points, mitred at the bends and never twisting. The radius
/// changes evenly from the first ring to the last.
std::vector<std::vector<Vector3>> PipeRings(const std::vector<Vector3>& path, float startRadius, float endRadius,
                                            int sides);

/// The path without the points that lie on the straight way between their neighbours.
std::vector<Vector3> WithoutColinearPoints(const std::vector<Vector3>& path);

/// The path with each corner replaced by a curve of `segments` pieces that starts `reach` before it.
std::vector<Vector3> WithRoundedCorners(const std::vector<Vector3>& path, float reach, int segments);

}  // namespace Engine
