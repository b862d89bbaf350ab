#include "engine/effects/RibbonRenderer.h"

#include "engine/effects/Painting.h"
#include "engine/effects/Ribbon.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(RibbonRenderer);

void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type) {
    type.Inherits<Renderer>();
    type.Field("StartWidth", &RibbonRenderer::StartWidth);
    type.Field("EndWidth", &RibbonRenderer::EndWidth);
    type.Field("Colors", &RibbonRenderer::Colors);
    type.Field("Picture", &RibbonRenderer::Picture);
}

void RibbonRenderer::SetWidth(float start, float end) {
    StartWidth = start;
    EndWidth = end;
}

Bounds RibbonRenderer::WorldBounds() const {
    const List<PathPoint> path = Path();
    Bounds bounds{path.empty() ? Vector3::Zero : path.front().Position, Vector3::Zero};
    for (const PathPoint& point : path) {
        bounds.Include(Bounds{point.Position, Vector3::One * std::max(StartWidth, EndWidth)});
    }
    return bounds;
}

void RibbonRenderer::Paint(Painter& painter) {
    // A ribbon much thinner than a pixel would break up into crawling dashes.
    constexpr float FewestPixels = 1.2f;
    const View& view = painter.CurrentView();
    List<RibbonPoint> points;
    for (const PathPoint& point : Path()) {
        const float distance = Vector3::Distance(point.Position, view.Position);
        const float pixel = 2.0f * view.HalfSizeAt(distance).y / view.Pixels.height;
        const float width = std::max(Math::Lerp(StartWidth, EndWidth, point.Place), FewestPixels * pixel);
        points.push_back({point.Position, width, ColorAlong(Colors, point.Place)});
    }
    painter.Quads(BrushFor(*this, Picture.Get()), BuildRibbon(points, view.Position));
}

}  // namespace Engine
