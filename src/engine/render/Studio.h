#pragma once

#include <span>
#include <vector>

#include "engine/render/Lighting.h"
#include "engine/render/View.h"

namespace Engine {

class Renderer;
class SceneObject;
struct MeshPlacement;

/// From where a model is photographed.
struct StudioAngle {
    float Yaw = 0.0f;    ///< degrees round the model: 0 looks at its front (+z), 90 at its right side (+x)
    float Pitch = 0.0f;  ///< degrees above it
    float Roll = 0.0f;   ///< degrees by which it leans anticlockwise in the picture
};

/// Bright, nearly white light from over the photographer's left shoulder.
Lighting StudioLighting(StudioAngle angle);

/// The enabled renderers of an object, live or a template, and of the objects below it that are switched on.
std::vector<Renderer*> RenderersOf(SceneObject& top);

/// Appends the world positions of a placed mesh's vertices.
void AppendPoints(const MeshPlacement& placement, std::vector<Vector3>& points);

/// A view through a long lens in which the points are centred and take up that share of the picture.
View FramePoints(std::span<const Vector3> points, StudioAngle angle, Vector2 pixels, float fill);

}  // namespace Engine
