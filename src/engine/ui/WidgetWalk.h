#pragma once

#include <optional>

#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace Engine {

class Canvas;
class Widget;

/// An active widget with all that it takes over from the objects above it.
struct WalkedWidget {
    const Engine::Widget* Widget = nullptr;
    const Canvas* Root = nullptr;
    const Canvas* Nearest = nullptr;  ///< the innermost canvas around it
    int Order = 0;
    Color Tint = Color::White;
    bool TakesTouches = true;
    std::optional<Rect> Clip;  ///< in the root's own coordinates

    /// A pressed control is drawn smaller: a world point p is shown at p * Shrink + Shift.
    float Shrink = 1.0f;
    Vector3 Shift;
};

/// The active widgets of the given root canvases from back to front, which is the order of drawing and the reverse of
/// the order of touching. The result holds plain pointers, for use on the spot.
List<WalkedWidget> WalkWidgets(const List<Ref<Canvas>>& roots);

}  // namespace Engine
