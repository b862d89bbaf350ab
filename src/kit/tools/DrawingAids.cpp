/*
 * Draws debug shapes on top of the scene while `DebugDraw` is enabled. The two collider components
 * read collider and mesh data after the frame and send lines to `DebugDraw`. The panel example is
 * called back through the overlay with a painter instead, and asks the main camera for its pixels.
 */
#include "kit/tools/DrawingAids.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/MeshColliders.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Mesh.h"
#include "engine/render/PaintRectangle.h"
#include "engine/render/Texture.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Tools {

REGISTER_CLASS(DrawAllBoxColliders);

void DrawAllBoxColliders::Describe(TypeBuilder<DrawAllBoxColliders>& type) {
    type.Field("m_Color", &DrawAllBoxColliders::m_Color);
    type.Field("m_Draw", &DrawAllBoxColliders::m_Draw);
}

void DrawAllBoxColliders::OnAfterFrame() {
    if (!m_Draw || !DebugDraw::IsEnabled()) {
        return;
    }
    for (const Ref<BoxCollider>& box : FindAllInChildren<BoxCollider>()) {
        // The box is given as a centre and half-sizes in the object's own space, so a size of 2
        // becomes 1 on either side; the world pose then places it.
        DebugDraw::Box({box->Center(), box->Size() / 2.0f}, box->GetTransform().WorldPose(), m_Color);
    }
}

REGISTER_CLASS(ColliderValueGizmo);

void ColliderValueGizmo::Describe(TypeBuilder<ColliderValueGizmo>& type) {
    type.Field("mesh", &ColliderValueGizmo::mesh);
    type.Field("collider", &ColliderValueGizmo::collider);
    type.Field("Color", &ColliderValueGizmo::Color);
}

void ColliderValueGizmo::OnAfterFrame() {
    const Ref<BoxCollider> box = collider.As<BoxCollider>();
    if (!DebugDraw::IsEnabled() || !mesh || !(box || collider.As<MeshCollider>())) {
        return;
    }
    // A box collider stretches the mesh by its size. A mesh collider has no such size, so a scale
    // of one leaves the vertices as they are.
    const Pose pose{collider->WorldBounds().Center, collider->GetTransform().Rotation(),
                    box ? box->Size() : Vector3::One};
    const MeshData& data = mesh->Data();
    const auto corner = [&](std::size_t index) {
        return pose.TransformPoint(data.Vertices[data.Indices[index]].Position);
    };
    // Each three indices form a triangle, and the third corner joins back to the first: index 5
    // goes to 3, while 3 goes to 4. The index count must be a multiple of three, or the last
    // `index + 1` reads past the end.
    for (std::size_t index = 0; index < data.Indices.size(); ++index) {
        DebugDraw::Line(corner(index), corner(index % 3 == 2 ? index - 2 : index + 1), Color);
    }
}

REGISTER_CLASS(Example);

void Example::Describe(TypeBuilder<Example>& type) {
    type.Field("bottomPanel", &Example::bottomPanel);
}

void Example::Paint(Painter& painter) {
    if (IsRunning() && DebugDraw::IsEnabled()) {
        VPToScreenPtExample(painter);
    }
}

void Example::VPToScreenPtExample(Painter& painter) const {
    const Vector3 corner = Camera::Main()->ViewportToScreenPoint({0.25f, 0.1f, 0.0f});
    // The size is converted as if it were a point, which holds while the camera's view starts at
    // pixel 0, 0. On a screen of 1000 by 500 the corner is 250, 50 and the size 500, 100.
    const Vector3 size = Camera::Main()->ViewportToScreenPoint({0.5f, 0.2f, 0.0f});
    PaintRectangle(painter, {corner.x, corner.y, size.x, size.y}, Color::White, bottomPanel);
}

REGISTER_CLASS(DebugController);
REGISTER_CLASS(LodEditorAll);
REGISTER_CLASS(DrawGizmoOnTransform);
REGISTER_CLASS(TestCompression);
REGISTER_CLASS(Namespace);

}  // namespace Game::Tools
