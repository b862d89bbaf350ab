#pragma once

#include "art/mesh/Shape.h"
#include "engine/render/MeshData.h"

namespace Art {

/// Turns a list of shapes into triangles. Bones are named but not yet bound to a skeleton. A fault is thrown with the
/// place of the shape in the list.
Engine::MeshData BuildShapes(const Engine::List<Shape>& shapes, const Paints& paints);

/// How finely shapes are made: `Coarse` is for the distance, with half as many sides and no bevels.
enum class Detail { Full, Coarse };

/// The same, with each of the later shapes as a part of its own after the first, so that a renderer can give each part
/// a material of its own. Without later shapes the mesh is one part.
Engine::MeshData BuildShapes(const Engine::List<Shape>& shapes, const Engine::List<Shape>& laterParts,
                             const Paints& paints, Detail detail = Detail::Full);

}  // namespace Art
