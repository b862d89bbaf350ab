/*
 * Paints the widgets of root canvases, giving a WidgetPainter the surface, tint, material and clip
 * of each before its graphics draw. Run comes first in a drawn frame: it makes room in the glyph
 * atlas and settles the interface. Screen canvases then arrive through Paint as an overlay, while
 * a WorldCanvasRenderer passes its own canvas to the same PaintCanvases. Both routes share one
 * atlas and one fallback material.
 */
#include "engine/ui/drawing/CanvasDrawing.h"

#include "engine/render/Material.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Hooks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetWalk.h"
#include "engine/ui/drawing/WidgetPainter.h"

namespace Engine {

namespace {

/// The room left for a soft edge in the world, where pixels have no fixed size.
constexpr float WorldEdgeFraction = 0.02f;

/// Where the widget's own coordinates fall for the painter; none when it has shrunk to nothing.
std::optional<WidgetSurface> SurfaceOf(const WalkedWidget& entry) {
    const bool isOnScreen = entry.Root->Space == CanvasSpace::Screen;
    const Pose pose = entry.Widget->GetTransform().DrawPose();
    // On the screen depth is dropped, so a widget turned 60 degrees about its upright axis gets a
    // Right of half the length and looks narrower.
    const auto flattened = [&](Vector3 vector) { return isOnScreen ? vector.WithZ(0.0f) : vector; };
    WidgetSurface surface;
    surface.Origin = flattened(pose.Position * entry.Shrink + entry.Shift);
    surface.Right = flattened(pose.TransformVector(Vector3::Right) * entry.Shrink);
    surface.Up = flattened(pose.TransformVector(Vector3::Up) * entry.Shrink);
    const float scale = std::min(surface.Right.Length(), surface.Up.Length());
    // A widget seen edge-on or scaled to nothing has no area, and its pixel size below would
    // divide by zero.
    if (scale < TinyLength) {
        return std::nullopt;
    }
    // On the screen, a scale of 2 makes a pixel half a unit wide; the shorter axis decides, which
    // gives the larger pixel. In the world the size is an estimate from the diagonal: a widget of
    // 3 by 4 gets 0.02 * 5 = 0.1.
    surface.PixelSize = isOnScreen ? 1.0f / scale : WorldEdgeFraction * entry.Widget->Size().Length();
    surface.IsPixelSizeExact = isOnScreen;
    return surface;
}

/// The edges of the clip rectangle, carried from the root's coordinates into the widget's.
std::array<HalfPlane, 4> ClipCuts(const WalkedWidget& entry, const WidgetSurface& surface) {
    const Pose root = entry.Root->GetTransform().DrawPose();
    const Vector2 origin = root.InverseTransformPoint(surface.Origin).XY();
    const Vector2 right = root.InverseTransformVector(surface.Right).XY();
    const Vector2 up = root.InverseTransformVector(surface.Up).XY();
    // Regrouped by the root's axes: a widget point p has the root x of origin.x + Dot(alongX, p).
    // With the clip's left edge at 10 and the origin at 30, the first cut keeps Dot(alongX, p) +
    // 20 >= 0. This holds for turned and scaled widgets too, as the normals need not have length
    // one.
    const Vector2 alongX{right.x, up.x};
    const Vector2 alongY{right.y, up.y};
    return {{{alongX, origin.x - entry.Clip->x},
             {-alongX, entry.Clip->Max().x - origin.x},
             {alongY, origin.y - entry.Clip->y},
             {-alongY, entry.Clip->Max().y - origin.y}}};
}

void PaintGraphic(const Graphic& graphic, const WalkedWidget& entry, const Material& usual, WidgetPainter& painter) {
    std::optional<WidgetSurface> surface = SurfaceOf(entry);
    if (!surface) {
        return;
    }
    surface->Tint = entry.Tint.WithAlpha(entry.Tint.a * graphic.Opacity);
    surface->Material = graphic.Material ? graphic.Material.Get() : &usual;
    // Begin forgets the cuts of the graphic before, so the clip has to be pushed after it.
    painter.Begin(*surface);
    if (entry.Clip) {
        for (const HalfPlane& cut : ClipCuts(entry, *surface)) {
            painter.PushCut(cut);
        }
    }
    Hooks::Guard(graphic, "drawing", [&] { graphic.Paint(painter, entry.Widget->Area()); });
}

}  // namespace

CanvasDrawing::CanvasDrawing() : System("interface drawing", {Phase::BeforeDraw}) {
    Overlay::Add(this);
}

void CanvasDrawing::PaintCanvases(const List<Ref<Canvas>>& roots, Painter& painter, Ref<Material> material) {
    const Material& usual = material ? *material : Material::Shared(widgetMaterial, "Widget", BlendMode::Alpha);
    WidgetPainter widgetPainter(painter, atlas);
    for (const WalkedWidget& entry : WalkWidgets(roots)) {
        const SceneObject& object = entry.Widget->GetObject();
        // A fully transparent widget fails the condition at once, so none of its components is
        // looked at. The others paint in the order in which the object lists them.
        for (int index = 0; entry.Tint.a > 0.0f && index < object.ComponentCount(); ++index) {
            const auto* graphic = ComponentQuery::As<Graphic>(object.ComponentAt(index));
            if (graphic && graphic->IsEnabled()) {
                PaintGraphic(*graphic, entry, usual, widgetPainter);
            }
        }
    }
}

void CanvasDrawing::Run(Phase) {
    // Has to happen before this frame's painting, because clearing the sheet later would take
    // glyphs from vertices that already refer to them.
    atlas.MakeRoom();
    SystemOf<InterfaceSystem>().Settle();
}

void CanvasDrawing::Paint(Painter& painter) {
    // World canvases are left to their renderers, or they would be painted over the screen as
    // well.
    const auto isOnScreen = [](const Canvas& canvas) { return canvas.Space == CanvasSpace::Screen; };
    PaintCanvases(SystemOf<InterfaceSystem>().RootCanvases(isOnScreen), painter);
}

REGISTER_CLASS(WorldCanvasRenderer);

Bounds WorldCanvasRenderer::WorldBounds() const {
    // Text and children often reach beyond the canvas's own rectangle.
    const Rect area = Widget::Of(GetObject()).Area();
    const Bounds local{{area.Center().x, area.Center().y, 0.0f}, {area.width, area.height, 0.0f}};
    return local.Transformed(GetTransform().DrawPose());
}

void WorldCanvasRenderer::Paint(Painter& painter) {
    SystemOf<CanvasDrawing>().PaintCanvases({Find<Canvas>()}, painter, Material);
}

}  // namespace Engine
