/*
 * Prepares a portrait of a model: a light that turns with the photographer's yaw, the renderers to
 * show, their points in the world and a view that fits those points. AppendPoints adds to its list
 * without clearing it, so the points of several meshes can be gathered before FramePoints fits one
 * view round them all.
 */
#include "engine/render/Studio.h"

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

constexpr float LensDegrees = 24.0f;
constexpr float SmallestModel = 0.01f;

}  // namespace

Lighting StudioLighting(StudioAngle angle) {
    return {.SunBearing = angle.Yaw + 38.0f,
            .SunHeight = 42.0f,
            .SunColor = Color::FromHex(0xFFF3DF),
            .SunStrength = 0.85f,
            .SkyLight = Color::FromHex(0xBAC4DC),
            .GroundLight = Color::FromHex(0x96909A)};
}

std::vector<Renderer*> RenderersOf(SceneObject& top) {
    std::vector<Renderer*> renderers;
    VisitSubtree(top, [&](SceneObject& object) {
        // The top object is exempt from this test, so one that is itself switched off still yields
        // its renderers.
        if (&object != &top && !object.IsSwitchedOn()) {
            return false;
        }
        for (const Ref<Renderer>& renderer : object.FindAll<Renderer>()) {
            if (renderer->IsEnabled()) {
                renderers.push_back(renderer.Get());
            }
        }
        return true;
    });
    return renderers;
}

void AppendPoints(const MeshPlacement& placement, std::vector<Vector3>& points) {
    for (const PosedVertex& vertex : placement.Posed) {
        points.push_back(placement.Pose.TransformPoint(vertex.Position));
    }
    // Without posed vertices, the mesh's own stand in; taking both would count a skinned mesh
    // twice.
    if (placement.Mesh && placement.Posed.empty()) {
        for (const Vertex& vertex : placement.Mesh->Data().Vertices) {
            points.push_back(placement.Pose.TransformPoint(vertex.Position));
        }
    }
}

View FramePoints(std::span<const Vector3> points, StudioAngle angle, Vector2 pixels, float fill) {
    View view{.Rotation = Quaternion::Euler(angle.Pitch, angle.Yaw + 180.0f, -angle.Roll),
              .FieldOfView = LensDegrees,
              .Pixels = Rect::FromCorners(Vector2::Zero, pixels)};
    if (points.empty()) {
        return view;
    }
    // In the view's own axes, each side of the picture is a slanted plane. Slide all four until they touch the model.
    const Vector2 slope = view.HalfSizeAt(1.0f) * std::max(fill, SmallestModel);
    Vector3 high = Vector3::One * -Math::LargestFloat;
    Vector3 low = Vector3::One * Math::LargestFloat;
    for (const Vector3 point : points) {
        const Vector3 local = view.Rotation.Inverse() * point;
        // Subtracting the slope times the depth turns each slanted side into a single number, so
        // the outermost point for a side is a plain maximum or minimum. The z parts stay true
        // depths.
        const Vector3 spread{slope.x * local.z, slope.y * local.z, 0.0f};
        high = Vector3::Max(high, local - spread);
        low = Vector3::Min(low, local + spread);
    }
    const Vector3 size = high - low;
    const float clearance = std::max(size.z, SmallestModel) / 10.0f;
    // The furthest back of three places: where the width fits, where the height fits, and just
    // before the nearest point. With a slope of 0.2 and points at x = -1 and 1, z = 0, the width
    // needs -2 / 0.4 = -5.
    const float eye = std::min({-size.x / (2.0f * slope.x), -size.y / (2.0f * slope.y), low.z - clearance});
    view.Position = view.Rotation * ((high + low) / 2.0f).WithZ(eye);
    view.NearClip = (low.z - eye) / 4.0f;
    view.FarClip = (high.z - eye) * 8.0f;
    return view;
}

}  // namespace Engine
