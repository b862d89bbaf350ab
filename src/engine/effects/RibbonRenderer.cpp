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

List<RibbonRenderer::PathPoint> RibbonRenderer::WithClosestApproaches(const List<PathPoint>& path, Vector3 eye) {
    // Nearer to its ends than this share of a stretch, the end itself is near enough.
    constexpr float EndShare = 0.02f;
    List<PathPoint> points;
    for (int index = 0; index < path.Count(); ++index) {
        if (index > 0) {
            const PathPoint& from = path[index - 1];
            const PathPoint& to = path[index];
            const Vector3 stretch = to.Position - from.Position;
            const float lengthSquared = stretch.LengthSquared();
            const float share =
                lengthSquared > 0.0f ? Vector3::Dot(eye - from.Position, stretch) / lengthSquared : 0.0f;
            if (share > EndShare && share < 1.0f - EndShare) {
                points.push_back({from.Position + stretch * share, Math::Lerp(from.Place, to.Place, share)});
            }
        }
        points.push_back(path[index]);
    }
    return points;
}

void RibbonRenderer::Paint(Painter& painter) {
    // A ribbon much thinner than a pixel would break up into crawling dashes, and one that passes close by the eye
    // would be drawn as a band across the whole view. The widest of ours, a beam's end on the hero a few metres
    // ahead, stays under the cap.
    constexpr float FewestPixels = 1.2f;
    constexpr float MostShareOfView = 0.08f;
    const View& view = painter.CurrentView();
    List<RibbonPoint> points;
    for (const PathPoint& point : WithClosestApproaches(Path(), view.Position)) {
        const float distance = Vector3::Distance(point.Position, view.Position);
        const float viewHeight = 2.0f * view.HalfSizeAt(distance).y;
        const float pixel = viewHeight / view.Pixels.height;
        const float width =
            std::max(std::min(Math::Lerp(StartWidth, EndWidth, point.Place), MostShareOfView * viewHeight),
                     FewestPixels * pixel);
        points.push_back({point.Position, width, ColorAlong(Colors, point.Place)});
    }
    painter.Quads(BrushFor(*this, Picture.Get()), BuildRibbon(points, view.Position));
}

}  // namespace Engine
