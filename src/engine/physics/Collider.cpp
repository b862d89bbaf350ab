/*
 * Keeps a collider's fixture in the simulation in line with its component. Most setters only store
 * a value and mark the part stale; CatchUp later builds the shape at the object's world scale,
 * places it in its holder's frame or in the world, and hands it to the simulation. Subclasses
 * supply the shape through BuildShape and may give none, which disables the fixture. The material
 * takes a shorter way, as SetMaterial writes it to the fixture at once.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/FrictionMaterial.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Hooks.h"

namespace Engine {

REGISTER_CLASS(Collider);

namespace {

Physics::Simulation& Simulation() {
    return SystemOf<PhysicsSystem>().Simulation();
}

// Copies the surface out of the material, so a later edit of the asset reaches the fixture only at
// the next SetMaterial or CatchUp.
Surface SurfaceOf(Ref<FrictionMaterial> material) {
    return material ? static_cast<const Surface&>(*material) : Surface{};
}

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Inherits<PhysicsPart>();
    type.Field("IsTrigger", &Collider::isTrigger);
    type.Field("Material", &Collider::material);
    type.Method("SetTrigger", &Collider::SetTrigger);
}

Collider::Collider() : PhysicsPart(Stage::Attachment), fixture(std::make_unique<Physics::Fixture>()) {
    fixture->Owner = this;
    fixture->Number = InstanceNumber();
}

// Stands here because unique_ptr needs the complete Fixture to delete it, and the header only
// declares that type.
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    isTrigger = trigger;
    MarkStale();
}

void Collider::SetMaterial(Ref<FrictionMaterial> newMaterial) {
    material = newMaterial;
    fixture->Material = SurfaceOf(material);
}

void Collider::IgnoreCollisionWith(Collider& other, bool isIgnored) {
    Simulation().SetIgnored(*fixture, *other.fixture, isIgnored);
}

Bounds Collider::WorldBounds() const {
    const std::optional<Physics::Shape> shape = WorldShape();
    return shape ? shape->WorldBounds() : Bounds{GetTransform().Position(), Vector3::Zero};
}

List<std::array<Vector3, 3>> Collider::WorldTriangles() const {
    List<Physics::Triangle> triangles;
    if (const std::optional<Physics::Shape> shape = WorldShape()) {
        Physics::AppendTriangles(*shape, triangles);
    }
    return triangles;
}

// BuildShape has already worked the scale into the shape, so only position and rotation go in
// front of its frame. Passing the scale on as well would apply it twice.
std::optional<Physics::Shape> Collider::WorldShape() const {
    const Pose& pose = GetTransform().WorldPose();
    std::optional<Physics::Shape> shape = BuildShape(pose.Scale);
    if (shape) {
        shape->Frame = Pose{pose.Position, pose.Rotation} * shape->Frame;
    }
    return shape;
}

void Collider::OnContentLoaded() {
    // Tested at a scale of one, so this judges the collider's own size and not the scale of its
    // object.
    if (!BuildShape(Vector3::One)) {
        throw Error("{} has no size", Whereabouts());
    }
}

void Collider::OnDisable() {
    PhysicsPart::OnDisable();
    Simulation().Disable(*fixture);
}

void Collider::OnDestroy() {
    Simulation().Disable(*fixture);
    Simulation().Space().Remove(*fixture);
}

void Collider::CatchUp() {
    const Pose& pose = GetTransform().WorldPose();
    const std::optional<Physics::Shape> shape = BuildShape(pose.Scale);
    if (!shape) {
        // The fixture itself is kept, and Place brings it back once a later change gives the shape
        // a size.
        Simulation().Disable(*fixture);
        return;
    }
    Physics::Placement placement{.Form = *shape, .Layer = GetObject().Layer(), .IsTrigger = isTrigger};
    // Touches reach the collider's object and its body's.
    placement.HearsStay = Hooks::IsHeard(GetObject(), Hook::TriggerStay);
    if (const Ref<RigidBody> body = Holder()) {
        placement.HearsStay = placement.HearsStay || Hooks::IsHeard(body->GetObject(), Hook::TriggerStay);
        placement.Holder = &body->Simulated();
        // Relative to the body, so the body's own motion calls for no new placement.
        placement.Form.Frame = FrameInHolder() * shape->Frame;
    } else {
        placement.Form.Frame = Pose{pose.Position, pose.Rotation} * shape->Frame;
    }
    fixture->Material = SurfaceOf(material);
    Simulation().Place(*fixture, placement);
}

void Collider::SetMeasure(float& measure, float value) {
    // NaN fails the comparison and infinity the second test. Zero passes, since code may shrink a
    // shape to nothing.
    if (Accepts(value >= 0.0f && std::isfinite(value), "a size that is negative or not finite")) {
        measure = value;
        MarkStale();
    }
}

void Collider::SetMeasure(Vector3& measure, Vector3 value) {
    if (Accepts(value.IsFinite() && Physics::Abs(value) == value, "a size that is negative or not finite")) {
        measure = value;
        MarkStale();
    }
}

void Collider::SetOffset(Vector3& offset, Vector3 value) {
    if (Accepts(value.IsFinite(), "a centre that is not finite")) {
        offset = value;
        MarkStale();
    }
}

}  // namespace Engine
