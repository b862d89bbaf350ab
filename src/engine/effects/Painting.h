#pragma once

#include "engine/base/List.h"
#include "engine/math/Color.h"
#include "engine/render/Painter.h"

namespace Engine {

class Renderer;

/// The brush of a renderer's material and overrides, with a picture in place of the material's if one is given.
Brush BrushFor(const Renderer& renderer, const Texture* picture);

/// The colour at a place from 0 to 1 in a row of evenly spaced colours; white for an empty row.
Color ColorAlong(const List<Color>& colors, float place);

}  // namespace Engine
