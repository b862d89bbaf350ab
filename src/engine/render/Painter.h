#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"
#include "engine/render/PackedColor.h"

namespace Engine {

class Material;
struct MaterialProperties;
class Texture;
struct View;

/// A corner of geometry that is made anew each frame: widgets, text, particles, lines.
struct PaintVertex {
    Vector3 Position;  ///< world space under a camera; pixels from the bottom left in an overlay
    Vector2 Uv;
    PackedColor Color;
    Vector4 Extra;  ///< free for the shader: `aExtra`
};

/// How geometry is coloured. What it points at must live until the frame is drawn.
struct Brush {
    const Engine::Material* Material = nullptr;      ///< none: vertex colour times texture, blended, from both sides
    const Engine::Texture* Texture = nullptr;        ///< in place of the material's main texture
    const MaterialProperties* Properties = nullptr;  ///< laid over the material's
    std::optional<Rect> Clip;                        ///< pixels of the target outside which nothing is drawn

    bool operator==(const Brush&) const = default;
};

/// Takes geometry for drawing, in the order given. Neighbouring strokes with equal brushes become one draw call.
/// The shader sees `aPosition`, `aUv`, `aColor` and `aExtra` (see shaders/include/Paint.glsl).
class Painter {
public:
    virtual ~Painter() = default;

    /// The camera that is being drawn, or in an overlay the screen.
    virtual const View& CurrentView() const = 0;

    /// Three indices a triangle.
    virtual void Triangles(const Brush& brush, std::span<const PaintVertex> vertices,
                           std::span<const std::uint32_t> indices) = 0;

    /// Four vertices a quad, in order around it.
    virtual void Quads(const Brush& brush, std::span<const PaintVertex> vertices) = 0;

    /// Two vertices a line, one pixel wide.
    virtual void Lines(const Brush& brush, std::span<const PaintVertex> vertices) = 0;

    /// Tells that what has been painted covers these pixels wholly and opaquely, so that nothing behind them shows.
    virtual void Occlude(const Rect& /*pixels*/) {}
};

}  // namespace Engine
