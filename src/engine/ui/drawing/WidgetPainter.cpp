#include "engine/ui/drawing/WidgetPainter.h"

#include <algorithm>

#include "engine/render/AlphaTexture.h"
#include "engine/render/Material.h"
#include "engine/ui/drawing/ConvexPolygon.h"
#include "engine/ui/drawing/GlyphAtlas.h"

namespace Engine {

namespace {

constexpr std::size_t IndicesPerTriangle = 3;
constexpr float HalfwayRound = 0.70710678f;  ///< the sine and cosine of 45 degrees

/// The triangles of a convex polygon of n corners are the first n - 2 of these.
constexpr auto FanIndices = [] {
    std::array<std::uint32_t, IndicesPerTriangle * ConvexPolygon::MostCorners> indices{};
    for (std::uint32_t triangle = 0; triangle < ConvexPolygon::MostCorners; ++triangle) {
        indices[IndicesPerTriangle * triangle + 1] = triangle + 1;
        indices[IndicesPerTriangle * triangle + 2] = triangle + 2;
    }
    return indices;
}();

float FittingRadius(const Rect& area, float radius) {
    return std::min(radius, 0.5f * std::min(area.width, area.height));
}

/// The point that lies in `to` as the given one lies in `from`.
Vector2 Remap(Vector2 point, const Rect& from, const Rect& to) {
    return {to.x + (point.x - from.x) / from.width * to.width, to.y + (point.y - from.y) / from.height * to.height};
}

bool IsEmpty(const Rect& area) {
    return area.width <= 0.0f || area.height <= 0.0f;
}

}  // namespace

void WidgetPainter::Begin(const WidgetSurface& next) {
    surface = next;
    cuts.clear();
}

bool WidgetPainter::MayLeaveOutBlank() const {
    const auto isShapedBy = [&](std::string_view shader) { return surface.Material->Shader == shader; };
    return surface.IsPixelSizeExact && surface.Material && surface.Material->Blend == BlendMode::Alpha &&
           std::ranges::any_of(ShapedShaders, isShapedBy);
}

std::array<HalfPlane, 4> WidgetPainter::CornerTrims(const Rect& shape, float radius, float reach) const {
    // Past the line that touches a corner's arc, pushed out by the reach, the distance to the shape is at least that.
    std::array<HalfPlane, 4> trims{};
    if (!MayLeaveOutBlank() || radius <= 0.0f) {
        return trims;
    }
    const Vector2 inset = shape.Size() * 0.5f - Vector2::One * radius;
    std::size_t index = 0;
    for (const float across : {-1.0f, 1.0f}) {
        for (const float up : {-1.0f, 1.0f}) {
            const Vector2 outward = Vector2{across, up} * HalfwayRound;
            const Vector2 centre = shape.Center() + Vector2{across * inset.x, up * inset.y};
            trims[index++] = {-outward, Vector2::Dot(outward, centre) + radius + reach};
        }
    }
    return trims;
}

template <class Shade>
void WidgetPainter::Emit(const Rect& area, const Texture& texture, const Ink& ink, Shade shade,
                         std::span<const HalfPlane> trims) {
    if (IsEmpty(area) || std::max(ink.From.a, ink.To.a) * surface.Tint.a <= 0.0f) {
        return;
    }
    ConvexPolygon polygon = ConvexPolygon::Box(area.Min(), area.Max());
    // Corners are given their colour in bytes, so corners added along a ramp would shift its steps.
    const bool isEven = ink.From == ink.To;
    // Each cut adds a triangle, which only pays where it leaves out a corner some pixels deep.
    constexpr float LeastDepth = 16.0f;  ///< pixels
    for (const HalfPlane& trim : isEven ? trims : std::span<const HalfPlane>{}) {
        const Vector2 corner{trim.Normal.x < 0.0f ? area.Max().x : area.x,
                             trim.Normal.y < 0.0f ? area.Max().y : area.y};
        if (trim.Normal != Vector2::Zero &&
            -(Vector2::Dot(trim.Normal, corner) + trim.Offset) >= LeastDepth * surface.PixelSize) {
            polygon.Cut(trim.Normal, trim.Offset);
        }
    }
    for (const HalfPlane& cut : cuts) {
        polygon.Cut(cut.Normal, cut.Offset);
    }
    std::array<PaintVertex, ConvexPolygon::MostCorners> vertices;
    std::size_t count = 0;
    for (const Vector2 corner : polygon.Corners()) {
        PaintVertex& vertex = vertices[count++];
        vertex.Position = surface.Origin + surface.Right * corner.x + surface.Up * corner.y;
        const float ramp = Vector2::Dot(ink.Ramp.Normal, corner) + ink.Ramp.Offset;
        vertex.Color = Color::Lerp(ink.From, ink.To, ramp) * surface.Tint;
        shade(corner, vertex);
    }
    if (count >= IndicesPerTriangle) {
        painter.Triangles({.Material = surface.Material, .Texture = &texture}, std::span(vertices).first(count),
                          std::span(FanIndices).first(IndicesPerTriangle * (count - 2)));
    }
}

void WidgetPainter::BoxPiece(const Rect& piece, const Rect& area, float radius, float edge, const Ink& ink) {
    if (IsEmpty(area)) {
        return;
    }
    const Vector4 shape{edge, FittingRadius(area, radius), 0.5f * area.width, 0.5f * area.height};
    // The shader covers nothing half a pixel and half the blur outside the shape; one pixel more is left to spare.
    const float reach = 0.5f * (surface.PixelSize + std::max(-edge, 0.0f)) + surface.PixelSize;
    Emit(
        piece, atlas.Sheet(), ink,
        [&](Vector2 corner, PaintVertex& vertex) {
            vertex.Uv = corner - area.Center();
            vertex.Extra = shape;
        },
        CornerTrims(area, shape.y, reach));
}

void WidgetPainter::Box(const Rect& area, float radius, const Ink& ink) {
    BoxPiece(area.Grown(surface.PixelSize), area, radius, 0.0f, ink);
    if (IsOpaqueAndSquare(area, radius, ink)) {
        // A pixel is wholly covered where its middle lies half a pixel or more inside the box.
        const Vector3 low = surface.Origin + surface.Right * area.x + surface.Up * area.y;
        const Vector3 high = surface.Origin + surface.Right * area.Max().x + surface.Up * area.Max().y;
        // Edges that should lie on a pixel's border may miss it by a rounding error.
        constexpr float Rounding = 1e-3f;
        const Vector2 min{std::ceil(low.x - Rounding), std::ceil(low.y - Rounding)};
        const Vector2 max{std::floor(high.x + Rounding), std::floor(high.y + Rounding)};
        if (min.x < max.x && min.y < max.y && IsUncut(Rect::FromCorners(min, max))) {
            painter.Occlude(Rect::FromCorners(min, max));
        }
    }
}

bool WidgetPainter::IsOpaqueAndSquare(const Rect& area, float radius, const Ink& ink) const {
    const bool isUpright = surface.Right.y == 0.0f && surface.Up.x == 0.0f && surface.Right.x > 0.0f &&
                           surface.Up.y > 0.0f && surface.Right.z == 0.0f && surface.Up.z == 0.0f;
    const bool isOpaque = std::min(ink.From.a, ink.To.a) * surface.Tint.a >= 1.0f;
    const bool isPlainlyDrawn = surface.Material && surface.Material->Shader == PlainShader &&
                                surface.Material->Blend == BlendMode::Alpha && surface.Material->Color.a >= 1.0f;
    return isUpright && isOpaque && isPlainlyDrawn && FittingRadius(area, radius) <= 0.0f;
}

bool WidgetPainter::IsUncut(const Rect& pixels) const {
    // The middles of the outermost pixels, in the widget's units; a clip along the box's own edges keeps them all.
    const Rect middles = pixels.Grown(-0.5f);
    for (const HalfPlane& cut : cuts) {
        for (const Vector2 corner :
             {middles.Min(), middles.Max(), Vector2{middles.x, middles.Max().y}, Vector2{middles.Max().x, middles.y}}) {
            const Vector2 place{(corner.x - surface.Origin.x) / surface.Right.x,
                                (corner.y - surface.Origin.y) / surface.Up.y};
            if (Vector2::Dot(cut.Normal, place) + cut.Offset < 0.0f) {
                return false;
            }
        }
    }
    return true;
}

void WidgetPainter::BlurredBox(const Rect& area, float radius, float blur, const Ink& ink) {
    BoxPiece(area.Grown(surface.PixelSize + 0.5f * blur), area, radius + 0.5f * blur, -blur, ink);
}

void WidgetPainter::Stroke(const Rect& area, float radius, float width, const Ink& ink) {
    // Four strips, so that the pixels in the middle of a large panel are not shaded a second time. What they leave
    // out lies a pixel or more inside the line's inner edge: a box rounded like the panel but smaller by the line's
    // width, whose rounded corners it meets halfway round, so that even a ring of a round map leaves out its middle.
    const float inset = width + surface.PixelSize;
    const float innerRadius = std::max(FittingRadius(area, radius) - inset, 0.0f);
    const Rect outer = area.Grown(surface.PixelSize);
    const Rect inner = area.Grown(-(inset + innerRadius * (1.0f - HalfwayRound)));
    if (IsEmpty(inner)) {
        BoxPiece(outer, area, radius, width, ink);
        return;
    }
    for (const Rect& strip : {Rect::FromCorners(outer.Min(), {outer.Max().x, inner.y}),
                              Rect::FromCorners({outer.x, inner.Max().y}, outer.Max()),
                              Rect::FromCorners({outer.x, inner.y}, {inner.x, inner.Max().y}),
                              Rect::FromCorners({inner.Max().x, inner.y}, {outer.Max().x, inner.Max().y})}) {
        BoxPiece(strip, area, radius, width, ink);
    }
}

void WidgetPainter::Textured(const Texture& texture, const Rect& region, const Rect& area, const Rect& frame,
                             float radius, const Ink& ink) {
    // The shader measures in radii, so even a square corner needs one.
    const float unit = std::max(FittingRadius(frame, radius), 0.25f * surface.PixelSize);
    const Vector2 halfSize = frame.Size() / (2.0f * unit);
    Emit(
        area, texture, ink,
        [&](Vector2 corner, PaintVertex& vertex) {
            const Vector2 place = (corner - frame.Center()) / unit;
            vertex.Uv = Remap(corner, area, region);
            vertex.Extra = {place.x, place.y, -halfSize.x, halfSize.y};
        },
        CornerTrims(frame, unit, 1.5f * surface.PixelSize));
}

void WidgetPainter::Glyph(Typeface face, char32_t character, Vector2 pen, float size, const Ink& ink, float growth,
                          float blur) {
    const GlyphAtlas::Glyph glyph = atlas.Find(face, character);
    const Rect area = Rect::FromCorners(pen + glyph.Area.Min() * size, pen + glyph.Area.Max() * size);
    if (IsEmpty(area)) {
        return;
    }
    // The field ends at the spread; to reach further would show the glyph's rectangle.
    constexpr float Reach = GlyphAtlas::Spread - 1.5f;
    const float texelsPerUnit = glyph.TexelsPerEm / size;
    const float texelGrowth = std::min(growth * texelsPerUnit, Reach);
    const float texelBlur = std::min(blur * texelsPerUnit, 2.0f * (Reach - texelGrowth));
    // Most of a glyph's field is blank paper around the ink, where the shader covers nothing; on the screen, where a
    // pixel's size is known, only the ink and the soft edge that its outline, blur and a pixel give it are painted.
    // Each point keeps the place in the field that it had in the whole rectangle, and a ramp its corners' colours.
    Rect painted = area;
    if (MayLeaveOutBlank() && ink.From == ink.To) {
        constexpr float Sampling = 1.0f;  ///< texels the filtered field may fall short of the distance
        const float edge = texelGrowth + 0.5f * (surface.PixelSize * texelsPerUnit + texelBlur) + Sampling;
        const float blank = GlyphAtlas::Spread - edge;
        if (blank > 0.0f) {
            painted = area.Grown(-blank / texelsPerUnit);
        }
    }
    Emit(painted, atlas.Sheet(), ink, [&](Vector2 corner, PaintVertex& vertex) {
        const Vector2 across = Remap(corner, area, {0.0f, 0.0f, 0.5f, 0.5f});
        vertex.Uv = Remap(corner, area, glyph.Uv);
        vertex.Extra = {texelGrowth, texelBlur, 0.0f, across.x + across.y};
    });
}

}  // namespace Engine
