#pragma once

#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

class Canvas;
class SceneObject;

/// What lies under a point of the screen. An object is hit if it has a pointer or drag handler, or a graphic that
/// blocks.
namespace HitTest {

/// Topmost first. With a canvas, only the objects for which that is the innermost canvas.
List<Ref<SceneObject>> All(Vector2 pixel, Ref<Canvas> within = nullptr);

/// None over the bare game.
Ref<SceneObject> Topmost(Vector2 pixel);

/// The object that a press on the given one goes to: itself or the nearest above it with a `PointerHandler`.
Ref<SceneObject> PressTarget(Ref<SceneObject> hit);

/// The same for a `DragHandler`.
Ref<SceneObject> DragTarget(Ref<SceneObject> hit);

/// Whether a touch at the point would go to this object, or to one inside it.
bool Reaches(Vector2 pixel, SceneObject& object);

}  // namespace HitTest

}  // namespace Engine
