/*
 * Paints a panel, an image or an icon, wholly or filled in part. Paint chooses by the fill amount:
 * the sweep and the bar set cuts on the painter or shorten the area, then hand over to PaintWhole,
 * which picks the kind of content. IsPanel makes the same choice for the bar's shape and for
 * whether the picture blocks by default, so the two must agree. Colours with a gradient come from
 * InkOver, which spans the rectangle it is given. Shadows are painted first and outlines of panels
 * and images last.
 */
#include "engine/ui/Picture.h"

#include "engine/render/Texture.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/IconSprite.h"
#include "engine/ui/drawing/WidgetPainter.h"
#include "engine/ui/layout/Placement.h"

namespace Engine {

namespace {

constexpr float ShadowDrop = 0.25f;  ///< of its blur
constexpr float HalfTurn = 180.0f;

HalfPlane Through(Vector2 point, Vector2 normal) {
    // The value at a place is its distance from the line along the normal, times the normal's
    // length, and is zero at the point itself. For the point (3, 0) and the normal (1, 0) the
    // offset is -3, so x = 5 gives 2. A cut keeps the positive side.
    return {normal, -Vector2::Dot(normal, point)};
}

/// The largest rectangle of the given shape in the middle of an area.
Rect FittedIn(const Rect& area, Vector2 shape) {
    // An area of 200 by 100 and a shape of 1 by 1 give a square of 100.
    return AlignedIn(area, shape * std::min(area.width / shape.x, area.height / shape.y), Anchor::Center);
}

/// The edge at which a bar begins.
Anchor BaseOf(FillDirection direction) {
    // In the order of FillDirection: a bar that fills to the right begins at the left. The turning
    // directions have no entry and would make at() throw; Paint sends them to PaintSweep.
    constexpr std::array Bases{Anchor::Left, Anchor::Right, Anchor::Bottom, Anchor::Top};
    return Bases.at(static_cast<std::size_t>(direction));
}

/// The four lines that cut one axis of a nine-sliced picture.
std::array<float, 4> Slices(float start, float length, float firstBorder, float lastBorder) {
    // Borders that do not fit shrink in proportion. Borders of 20 and 40 in a length of 30 are
    // halved, which cuts at 0, 10, 10 and 30 and leaves no middle.
    const float squeeze = firstBorder + lastBorder > length ? length / (firstBorder + lastBorder) : 1.0f;
    return {start, start + firstBorder * squeeze, start + length - lastBorder * squeeze, start + length};
}

}  // namespace

REGISTER_CLASS(Picture);

void Picture::Describe(TypeBuilder<Picture>& type) {
    type.Inherits<Graphic>();
    type.Field("Texture", &Picture::Texture);
    type.Field("Sprite", &Picture::Sprite);
    type.Field("Icon", &Picture::Icon);
    type.Field("KeepsAspect", &Picture::KeepsAspect);
    type.Field("Radius", &Picture::Radius);
    type.Field("Ring", &Picture::Ring);
    type.Field("Outline", &Picture::Outline);
    type.Field("OutlineColor", &Picture::OutlineColor);
    type.Field("Shadow", &Picture::Shadow);
    type.Field("ShadowColor", &Picture::ShadowColor);
    type.Field("Gradient", &Picture::Gradient);
    type.Field("GradientTowards", &Picture::GradientTowards);
    type.Field("Fill", &Picture::Fill);
    // Content writes this field without SetFillAmount's clamping, so Paint takes anything from 1
    // up as whole and draws nothing at 0 or below.
    type.Field("FillAmount", &Picture::fillAmount);
    type.Method("SetFillAmount", &Picture::SetFillAmount);
}

void Picture::SetFillAmount(float value) {
    // Written so that a value that is not a number fails the comparison and becomes 0.
    fillAmount = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

void Picture::OnContentLoaded() {
    if (!Icon.empty()) {
        Fonts::Icon(Icon);
    }
}

bool Picture::IsPanel() const {
    // A sprite takes precedence over an icon, so an icon name makes no difference here once a
    // sprite is set.
    return !Texture && (Sprite ? Sprite.Is<PanelSprite>() : Icon.empty());
}

void Picture::Paint(WidgetPainter& painter, const Rect& area) const {
    if (fillAmount >= 1.0f) {
        PaintWhole(painter, area);
    } else if (Fill == FillDirection::Clockwise || Fill == FillDirection::Anticlockwise) {
        PaintSweep(painter, area);
    } else if (fillAmount > 0.0f) {
        PaintBar(painter, area);
    }
}

void Picture::PaintSweep(WidgetPainter& painter, const Rect& area) const {
    const float side = Fill == FillDirection::Clockwise ? 1.0f : -1.0f;
    const auto onward = [side](float degrees) { return Vector2{side * Math::Cos(degrees), -Math::Sin(degrees)}; };
    // Two cuts make a wedge of at most half a turn.
    const float end = 2.0f * HalfTurn * fillAmount;
    // Clockwise at 0.75 the end is 270 degrees. The first pass keeps the right half; the second
    // starts at 180 and keeps the lower left quarter. Both paint the picture over the full area,
    // so image and gradient stay in place, and each takes its two cuts off again before the next.
    for (float start = 0.0f; start < end; start += HalfTurn) {
        painter.PushCut(Through(area.Center(), onward(start)));
        painter.PushCut(Through(area.Center(), -onward(std::min(end, start + HalfTurn))));
        PaintWhole(painter, area);
        painter.PopCut();
        painter.PopCut();
    }
}

void Picture::PaintBar(WidgetPainter& painter, const Rect& area) const {
    const Anchor base = BaseOf(Fill);
    // Points from the base into the area: (1, 0) when filling right, (0, -1) when filling down.
    // Squaring it gives the axis without its sign, for use with sizes.
    const Vector2 onward = Vector2::One - 2.0f * FractionOf(base);
    const Vector2 axis = Vector2::Scale(onward, onward);
    const float whole = Vector2::Dot(area.Size(), axis);
    const float filled = whole * fillAmount;

    // A panel shortens until its round ends meet; only then is it cut, as an image always is.
    const float shortest = IsPanel() ? std::min({2.0f * Radius, area.width, area.height}) : whole;
    // A panel of 200 by 20 with a large radius has a shortest length of 20. At 0.5 it is painted
    // 100 long, uncut; at 0.05 it stays 20 long and is cut at 10. For an image the shortest length
    // is the whole one, so the bar equals the area and the cut does all the work.
    const Rect bar = AlignedIn(area, area.Size() - axis * (whole - std::max(filled, shortest)), base);
    if (filled >= shortest) {
        PaintWhole(painter, bar);
        return;
    }
    painter.PushCut(Through(PointIn(area, FractionOf(base)) + onward * filled, -onward));
    PaintWhole(painter, bar);
    painter.PopCut();
}

void Picture::PaintWhole(WidgetPainter& painter, const Rect& area) const {
    if (IsPanel()) {
        PaintPanel(painter, area);
    } else if (Texture) {
        PaintImage(painter, area, *Texture, {0.0f, 0.0f, 1.0f, 1.0f}, {});
    } else if (const Ref<IconSprite> icon = Sprite.As<IconSprite>()) {
        PaintIconSprite(painter, area, *icon);
    } else if (Sprite) {
        PaintImage(painter, area, *Sprite->Texture, Sprite->UvArea(), Sprite->Border);
    } else {
        PaintIcon(painter, area, Icon, Color, Outline, OutlineColor);
    }
}

void Picture::PaintShadow(WidgetPainter& painter, const Rect& area) const {
    if (Shadow > 0.0f) {
        const Rect dropped{area.x, area.y - Shadow * ShadowDrop, area.width, area.height};
        painter.BlurredBox(dropped, Radius, Shadow, {ShadowColor.WithAlpha(ShadowColor.a * Color.a)});
    }
}

void Picture::PaintPanel(WidgetPainter& painter, const Rect& area) const {
    // Null when no sprite is set, in which case the picture's own colour and outline hold.
    const Ref<PanelSprite> look = Sprite.As<PanelSprite>();
    const Ink ink = InkOver(area, look ? Color * look->Color : Color);
    PaintShadow(painter, area);
    if (Ring > 0.0f) {
        painter.Stroke(area, Radius, Ring, ink);
    } else {
        painter.Box(area, Radius, ink);
    }
    if (look && look->Outline > 0.0f) {
        painter.Stroke(area, Radius, look->Outline, {look->OutlineColor});
    } else if (Outline > 0.0f) {
        painter.Stroke(area, Radius, Outline, {OutlineColor});
    }
}

void Picture::PaintIcon(WidgetPainter& painter, const Rect& area, const std::string& name, Engine::Color color,
                        float outline, Engine::Color outlineColor) const {
    const char32_t icon = Fonts::Icon(name);
    const Rect square = FittedIn(area, Vector2::One);
    // Shadow and outline fade with the alpha of the icon's colour, so a transparent icon leaves
    // neither behind.
    const auto faded = [&](Engine::Color layer) { return Ink{layer.WithAlpha(layer.a * color.a)}; };
    if (Shadow > 0.0f) {
        const Vector2 dropped = square.Min() + Vector2::Down * (Shadow * ShadowDrop);
        painter.Glyph(Typeface::Icons, icon, dropped, square.width, faded(ShadowColor), outline, Shadow);
    }
    if (outline > 0.0f) {
        painter.Glyph(Typeface::Icons, icon, square.Min(), square.width, faded(outlineColor), outline);
    }
    painter.Glyph(Typeface::Icons, icon, square.Min(), square.width, InkOver(square, color));
}

void Picture::PaintIconSprite(WidgetPainter& painter, const Rect& area, const IconSprite& icon) const {
    // A pin is painted from its texture, tinted by the picture's colour alone. Without a texture
    // it falls through to the badge or the plain icon.
    if (icon.Pin && icon.Texture) {
        const Rect frame = FittedIn(area, {1.0f, IconSprite::PinHeight});
        painter.Textured(*icon.Texture, {0.0f, 0.0f, 1.0f, 1.0f}, frame, frame, 0.0f, InkOver(frame, Color));
        return;
    }
    const Rect square = FittedIn(area, Vector2::One);
    const float rim = square.width * IconSprite::BadgeRim;
    if (!icon.Badge) {
        PaintIcon(painter, area, icon.Icon, Color * icon.Color, icon.Outlined ? rim : Outline,
                  icon.Outlined ? IconSprite::Dark : OutlineColor);
        return;
    }
    const Ink dark{IconSprite::Dark.WithAlpha(Color.a)};
    const Rect inner = AlignedIn(square, square.Size() * IconSprite::BadgeIcon, Anchor::Center);
    // Three layers, back to front. On a square of 100 the dark disc is 100 across, the coloured
    // one 88, as the rim takes 6 from each side, and the icon is 62. The radius is larger than
    // half the side, which makes the boxes round.
    painter.Box(square, square.width, dark);
    painter.Box(square.Grown(-rim), square.width, InkOver(square, Color * icon.Color));
    painter.Glyph(Typeface::Icons, Fonts::Icon(icon.Icon), inner.Min(), inner.width, dark);
}

void Picture::PaintImage(WidgetPainter& painter, const Rect& area, const Engine::Texture& texture, const Rect& region,
                         Vector4 border) const {
    const Vector2 pixels{static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    // Both sizes are divisors below.
    if (pixels.x <= 0.0f || pixels.y <= 0.0f) {
        return;
    }
    // The shape is that of the region in pixels, not of the whole texture: half the width of a 256
    // by 128 texture is fitted as a square.
    const Rect frame = KeepsAspect ? FittedIn(area, Vector2::Scale(pixels, region.Size())) : area;
    const std::array xs = Slices(frame.x, frame.width, border.x, border.z);
    const std::array ys = Slices(frame.y, frame.height, border.y, border.w);
    // The same cuts in texture coordinates. On the picture a border is as many units wide as it
    // has pixels, unless Slices squeezes it.
    const std::array us = Slices(region.x, region.width, border.x / pixels.x, border.z / pixels.x);
    const std::array vs = Slices(region.y, region.height, border.y / pixels.y, border.w / pixels.y);
    const Ink ink = InkOver(frame, Color);
    PaintShadow(painter, frame);
    // Without a border, all slices but the middle one are empty.
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        // Every piece is given the whole frame and the same ink, so that the corners are rounded
        // and the gradient runs over the picture, not over each slice.
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            painter.Textured(texture, Rect::FromCorners({us[column], vs[row]}, {us[column + 1], vs[row + 1]}),
                             Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}), frame, Radius,
                             ink);
        }
    }
    if (Outline > 0.0f) {
        painter.Stroke(frame, Radius, Outline, {OutlineColor});
    }
}

Ink Picture::InkOver(const Rect& area, Engine::Color color) const {
    // The area's extent along the gradient. Downwards over a height of 40 the ramp is -0.5 at the
    // top and 0.5 at the bottom; adding 0.5 makes it run from 0 to 1. The length of
    // GradientTowards cancels out, and TinyLength prevents a division by zero when the direction
    // or the area is empty.
    const float length = std::abs(GradientTowards.x) * area.width + std::abs(GradientTowards.y) * area.height;
    HalfPlane ramp = Through(area.Center(), GradientTowards / std::max(length, TinyLength));
    ramp.Offset += 0.5f;
    return {color, color * Gradient, ramp};
}

}  // namespace Engine
