/*
 * Supplies the ribbon base class with a path through the points, each with its place along the
 * line.
 */
#include "engine/effects/LineRenderer.h"

#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(LineRenderer);

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Inherits<RibbonRenderer>();
    type.Field("Points", &LineRenderer::Points);
    type.Field("WorldSpace", &LineRenderer::WorldSpace);
}

List<RibbonRenderer::PathPoint> LineRenderer::Path() const {
    const Pose space = WorldSpace ? Pose{} : GetTransform().DrawPose();
    const auto last = static_cast<float>(Points.Count() - 1);
    List<PathPoint> path;
    for (int index = 0; index < Points.Count(); ++index) {
        // Places go by index, not by distance: three points get 0, 0.5 and 1 however far apart
        // they lie.
        path.push_back({space.TransformPoint(Points[index]), Math::InverseLerp(0.0f, last, static_cast<float>(index))});
    }
    return path;
}

}  // namespace Engine
