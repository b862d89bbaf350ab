#include "engine/effects/Painting.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Engine {

Brush BrushFor(const Renderer& renderer, const Texture* picture) {
    // Without overrides the brushes of different renderers are equal, so that they share a draw call.
    const MaterialProperties* overrides = renderer.Overrides.Count() == 0 ? nullptr : &renderer.Overrides;
    return {.Material = renderer.Material.Get(), .Texture = picture, .Properties = overrides};
}

Color ColorAlong(const List<Color>& colors, float place) {
    if (colors.empty()) {
        return Color::White;
    }
    const int last = colors.Count() - 1;
    const float scaled = Math::Clamp01(place) * static_cast<float>(last);
    const int before = Math::FloorToInt(scaled);
    return Color::Lerp(colors[before], colors[std::min(before + 1, last)], scaled - static_cast<float>(before));
}

}  // namespace Engine
