#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/base/List.h"
#include "engine/math/Geometry.h"
#include "engine/render/Painter.h"
#include "engine/text/Fonts.h"

namespace Engine {

class GlyphAtlas;

/// The points p with Dot(Normal, p) + Offset >= 0.
struct HalfPlane {
    Vector2 Normal;
    float Offset = 0.0f;
};

/// A colour, which may run into another over an area.
struct Ink {
    Color From = Color::White;
    Color To = From;
    HalfPlane Ramp{};  ///< gives 0 where the colour is `From` and 1 where it is `To`
};

/// Where and how one graphic is painted.
struct WidgetSurface {
    Vector3 Origin;  ///< of the widget's own coordinates, in the painter's
    Vector3 Right;
    Vector3 Up;
    float PixelSize = 1.0f;         ///< in the widget's units; the room left around a shape for its soft edge
    bool IsPixelSizeExact = false;  ///< on the screen, where a pixel is no larger than `PixelSize` anywhere
    Color Tint = Color::White;
    const Engine::Material* Material = nullptr;
};

/// Turns rounded boxes, pictures and glyphs, given in a widget's own units, into geometry for the widget shaders.
/// Boxes and glyphs share one brush, so a whole screen of them is one draw call.
class WidgetPainter {
public:
    WidgetPainter(Painter& painter, GlyphAtlas& atlas) : painter(painter), atlas(atlas) {}

    /// Starts the next graphic, with no cuts.
    void Begin(const WidgetSurface& next);

    /// Nothing outside the half plane is painted until the cut is popped.
    void PushCut(HalfPlane kept) { cuts.push_back(kept); }
    void PopCut() { cuts.pop_back(); }

    void Box(const Rect& area, float radius, const Ink& ink);
    void BlurredBox(const Rect& area, float radius, float blur, const Ink& ink);

    /// A line of the given width along the inside of a box's edge.
    void Stroke(const Rect& area, float radius, float width, const Ink& ink);

    /// Shows a region of a texture in an area, trimmed to the rounded `frame`.
    void Textured(const Texture& texture, const Rect& region, const Rect& area, const Rect& frame, float radius,
                  const Ink& ink);

    /// `size` is an em; the outline is pushed out by `growth` and softened over `blur`.
    void Glyph(Typeface face, char32_t character, Vector2 pen, float size, const Ink& ink, float growth = 0.0f,
               float blur = 0.0f);

private:
    /// The usual widget shader, which draws an opaque box's colour as it is.
    static constexpr std::string_view PlainShader = "Widget";

    /// Whether a box covers its pixels wholly: upright on the screen, square-cornered and opaque.
    bool IsOpaqueAndSquare(const Rect& area, float radius, const Ink& ink) const;
    /// Whether no cut takes anything from these pixels of an upright surface.
    bool IsUncut(const Rect& pixels) const;
    void BoxPiece(const Rect& piece, const Rect& area, float radius, float edge, const Ink& ink);

    /// The shaders that draw nothing outside a shape's soft edge, where its cover is 0.
    static constexpr std::array<std::string_view, 3> ShapedShaders{PlainShader, "WidgetShine", "WidgetGrey"};

    /// Whether what the shape leaves blank may go unpainted: on the screen, where a pixel has a known size, and
    /// under a shader that covers nothing there, blended so that nothing shows where nothing is covered.
    bool MayLeaveOutBlank() const;
    /// Half planes that leave out the blank corners of a rounded shape, whose soft edge ends `reach` outside it;
    /// none where the blank may not be left out.
    std::array<HalfPlane, 4> CornerTrims(const Rect& shape, float radius, float reach) const;

    /// `shade` gives a corner its `Uv` and `Extra`; `trims` take away what the shader would leave blank.
    template <class Shade>
    void Emit(const Rect& area, const Texture& texture, const Ink& ink, Shade shade,
              std::span<const HalfPlane> trims = {});

    Painter& painter;
    GlyphAtlas& atlas;
    WidgetSurface surface;
    List<HalfPlane> cuts;
};

}  // namespace Engine
