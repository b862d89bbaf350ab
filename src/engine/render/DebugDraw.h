#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace Engine {

class Painter;

/// Thin lines in the world, for developers. They are off at first, and then cost nothing. Each stays for that many
/// seconds of scaled time, and at least for the frame in which it was asked for.
namespace DebugDraw {

bool IsEnabled();
void SetEnabled(bool enabled);

void Line(Vector3 from, Vector3 to, Color color = Color::White, float seconds = 0.0f);
void Box(const Bounds& box, const Pose& pose = {}, Color color = Color::White, float seconds = 0.0f);
void Sphere(Vector3 centre, float radius, Color color = Color::White, float seconds = 0.0f);

/// For the main camera.
void PaintAll(Painter& painter);

}  // namespace DebugDraw

}  // namespace Engine
