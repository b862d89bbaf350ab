#pragma once

#include "engine/math/Color.h"
#include "engine/render/Pattern.h"

#include <optional>

namespace Art {

/// The look of a surface. Any colour converts to a plain matt paint.
struct Paint {
    Engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
    float Gloss = 0.0f;  ///< 0 is matt; 1 mirrors the sky
    float Glow = 0.0f;   ///< 1 shows its own colour whatever the light
    float Tint = 0.0f;   ///< 1 is multiplied by the renderer's "_ColorTint"
    Engine::Pattern Pattern = Engine::Pattern::None;
    std::optional<Engine::Vector2> Texel;  ///< the one point of the texture that the whole surface shows

    Paint() = default;
    Paint(const Engine::Color& color, Engine::Pattern pattern = Engine::Pattern::None)
        : Color(color), Pattern(pattern) {}

    /// The same paint, darker below 1 and lighter above.
    Paint Shaded(float brightness) const {
        Paint shaded = *this;
        shaded.Color = Color.Shaded(brightness);
        return shaded;
    }
};

}  // namespace Art
