/*
 * Draws the physics world as coloured lines, straight from the simulation's own data. After each
 * frame the view brings stale parts up to date, walks the fixtures around the main camera and
 * sends each one through the shape, contact and wheel helpers, which turn local geometry into
 * world lines. The helpers keep no state, and a static switch adds the component to the scene or
 * destroys it.
 */
#include "engine/physics/PhysicsView.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/geometry/TriangleTree.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/physics/simulation/Wheel.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Priority.h"

namespace Engine {

REGISTER_CLASS(PhysicsView);

using namespace Physics;

namespace {

constexpr Color StaticColor{0.8f, 0.8f, 0.8f};
constexpr Color MovingColor{0.2f, 1.0f, 0.3f};
constexpr Color SleepingColor{0.3f, 0.5f, 1.0f};
constexpr Color TriggerColor{1.0f, 0.85f, 0.1f};
constexpr Color ContactColor{1.0f, 0.15f, 0.15f};

// The trigger test comes first, so a trigger on a moving body is still yellow. A fixture without a
// holder counts as static; a kinematic body gets the moving colour while it is awake.
Color ColorOf(const Fixture& fixture) {
    if (fixture.IsTrigger) {
        return TriggerColor;
    }
    if (!fixture.Holder) {
        return StaticColor;
    }
    return fixture.Holder->IsAwake ? MovingColor : SleepingColor;
}

// HalfSize serves as the offset from the shape's centre to one cap, and its negative gives the
// other. The four side lines lie along local X and Z, so a capsule's axis is its local Y.
void DrawRound(const Shape& shape, Color color) {
    const Pose& frame = shape.Frame;
    DebugDraw::Sphere(frame.TransformPoint(shape.HalfSize), shape.Radius, color);
    if (shape.Kind == ShapeKind::Capsule) {
        DebugDraw::Sphere(frame.TransformPoint(-shape.HalfSize), shape.Radius, color);
        for (const Vector3 side : {Vector3::Left, Vector3::Right, Vector3::Forward, Vector3::Back}) {
            DebugDraw::Line(frame.TransformPoint(side * shape.Radius + shape.HalfSize),
                            frame.TransformPoint(side * shape.Radius - shape.HalfSize), color);
        }
    }
}

void DrawShape(const Shape& shape, Color color) {
    if (shape.IsRound()) {
        DrawRound(shape, color);
    } else if (shape.Kind == ShapeKind::Box) {
        DebugDraw::Box(shape.LocalBounds(), shape.Frame, color);
    } else {
        std::vector<Triangle> triangles;
        AppendTriangles(shape, triangles);
        for (const Triangle& corners : triangles) {
            for (int corner = 0; corner < 3; ++corner) {
                DebugDraw::Line(corners[corner], corners[(corner + 1) % 3], color);
            }
        }
    }
}

void DrawContacts(const Fixture& fixture) {
    constexpr float NormalLength = 0.25f;
    for (const Pair* pair : fixture.Pairs) {
        // A pair is drawn only from its First fixture, or it would be drawn twice when both are in
        // range.
        if (pair->First == &fixture) {
            Contact contact;
            pair->Points.Describe(contact);
            for (const ContactPoint& point : contact.Points()) {
                DebugDraw::Line(point.Point - point.Normal * NormalLength, point.Point + point.Normal * NormalLength,
                                ContactColor);
            }
        }
    }
}

void DrawWheels(const Body& body) {
    for (const Wheel* wheel : body.Wheels) {
        // The wheel's frame is relative to the body; the hub hangs below its top by the current
        // extension, along the wheel's own down.
        const Pose top = body.Frame * wheel->LocalFrame;
        const Vector3 hub = top.TransformPoint(Vector3::Down * wheel->Extension());
        DebugDraw::Line(top.Position, hub, ContactColor);
        DebugDraw::Sphere(hub, wheel->Settings.Radius, wheel->Ground ? MovingColor : StaticColor);
    }
}

}  // namespace

void PhysicsView::Describe(TypeBuilder<PhysicsView>& type) {
    type.Priority(Priority::Late);
    type.Field("Range", &PhysicsView::Range);
    type.Method("Show", &PhysicsView::Show);
}

void PhysicsView::Show(bool isShown) {
    const Ref<PhysicsView> view = FindInScene<PhysicsView>();
    if (isShown && !view) {
        SceneObject::Create("PhysicsView").Add<PhysicsView>();
    } else if (!isShown && view) {
        Destroy(Ref<Component>(view));
    }
}

void PhysicsView::OnEnable() {
    DebugDraw::SetEnabled(true);
}

void PhysicsView::OnAfterFrame() {
    const Ref<Camera> camera = Camera::Main();
    const Vector3 center = (camera ? camera->GetTransform() : GetTransform()).Position();
    PhysicsSystem& system = SystemOf<PhysicsSystem>();
    // The space is read directly here, not through a query, so moved transforms must be caught up
    // first.
    system.CatchUp();
    system.Simulation().Space().ForEachIn({center, Vector3::One * Range}, {}, [](const Fixture& fixture) {
        DrawShape(fixture.Form, ColorOf(fixture));
        DrawContacts(fixture);
        // The body's first fixture stands for the body: with three colliders, its wheels are still
        // drawn once.
        if (fixture.Holder && fixture.Holder->Fixtures.front() == &fixture) {
            DrawWheels(*fixture.Holder);
        }
    });
}

}  // namespace Engine
