#pragma once

#include "art/mesh/Shape.h"
#include "engine/render/MeshData.h"

namespace Art {

/// Turns a list of shapes into triangles. Bones are named but not yet bound to a skeleton. A fault is thrown with the
/// place of the shape in the list.
Engine::MeshData BuildShapes(const Engine::List<Shape>& shapes, const Paints& paints);

}  // namespace Art
