#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Pattern.h"

namespace Engine {

/// The looks of all patterns, read from config/Patterns.json into the rows that shaders/include/Patterns.glsl takes.
/// Throws when the file is faulty or leaves a pattern out.
std::vector<Vector4> LoadPatternTable();

/// The patterns of a table whose openings are panes of glass rather than patches of paint.
PatternSet GlazedPatterns(std::span<const Vector4> table);

}  // namespace Engine
