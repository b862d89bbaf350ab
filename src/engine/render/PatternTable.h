#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

/// The looks of all patterns, read from config/Patterns.json into the rows that shaders/include/Patterns.glsl takes.
/// Throws when the file is faulty or leaves a pattern out.
std::vector<Vector4> LoadPatternTable();

}  // namespace Engine
