#pragma once

#include "engine/math/Vector.h"

#include <array>
#include <vector>

namespace Art {

/// A closed flat polygon that does not cross itself. It may be concave and may run either way round.
using Outline = std::vector<Engine::Vector2>;

/// Positive when the outline runs from +x towards +y.
float SignedArea(const Outline& outline);

/// Cuts an outline into triangles (indices of its corners) that run the same way round as it does.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

/// Moves every edge inwards by `distance`, keeping the number of corners.
Outline Inset(const Outline& outline, float distance);

/// An outline that fills the square from -0.5 to 0.5: an ellipse at squareness 0, nearing the square itself at 1.
/// The middle of an edge, not a corner, faces +y.
Outline RoundedOutline(int sides, float squareness);

/// A part of that outline, left open: `sides` edges between two angles, in degrees from +y towards +x.
Outline RoundedArc(int sides, float squareness, float fromDegrees, float toDegrees);

}  // namespace Art
