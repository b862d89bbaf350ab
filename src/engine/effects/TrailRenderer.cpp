/*
 * Records where the object has been as ageing marks, and turns them into the path that the ribbon
 * is drawn along.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/scene/Essentials.h"
#include "engine/scene/Priority.h"

namespace Engine {

REGISTER_CLASS(TrailRenderer);

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Inherits<RibbonRenderer>();
    type.Priority(Priority::Late);
    type.Field("Lifetime", &TrailRenderer::Lifetime);
    type.Field("Spacing", &TrailRenderer::Spacing);
    type.Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnAfterFrame() {
    for (Mark& mark : marks) {
        mark.Age += Time::Delta();
    }
    marks.RemoveIf([this](const Mark& mark) { return mark.Age > Lifetime; });
    // The mark is left a frame late: the object is drawn between its last two steps, and must not be overtaken.
    const std::optional<Vector3> passed = std::exchange(lastPosition, GetTransform().Position());
    if (passed && (marks.empty() || Vector3::Distance(marks.back().Position, *passed) >= Spacing)) {
        // It starts one frame old, because the object stood there a frame ago.
        marks.push_back({*passed, Time::Delta()});
    }
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    // Otherwise a ribbon would stretch from the old way to wherever the object is enabled again.
    Clear();
}

void TrailRenderer::Clear() {
    marks.clear();
    // Without this, the next frame could leave a mark at the place before a teleport.
    lastPosition.reset();
}

List<RibbonRenderer::PathPoint> TrailRenderer::Path() const {
    List<PathPoint> path{{GetTransform().DrawPose().Position, 0.0f}};
    for (int index = marks.Count() - 1; index >= 0; --index) {
        // Age sets the place, not distance: with a Lifetime of 0.5, a mark 0.2 seconds old lies at
        // 0.4.
        path.push_back({marks[index].Position, Math::InverseLerp(0.0f, Lifetime, marks[index].Age)});
    }
    return path;
}

}  // namespace Engine
