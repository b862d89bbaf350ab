#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "art/mesh/Paint.h"
#include "engine/base/OrderedMap.h"

namespace Art {

/// Names for paints. Each value is a description, which may build on other names.
using PaintNames = Engine::OrderedMap<std::string, std::string>;

/// Reads descriptions of paint: a name or "#RRGGBB", then any of "*0.8" (darker or lighter), "gloss", "glow" and
/// "tint" (each alone or as "gloss=0.5") and the name of a pattern: "brick *0.9 Brick".
struct Paints {
    const PaintNames* Shared = nullptr;  ///< the palette
    PaintNames Own;                      ///< a model's names, which hide the palette's
    Engine::List<std::string> Swatches;  ///< names that stand for the texels of a one-row texture, left to right

    /// None for "none", which leaves a shape out. Throws for an unknown name or word.
    std::optional<Paint> Find(std::string_view description) const;
};

}  // namespace Art
