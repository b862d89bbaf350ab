/*
 * Ties a body to its partner, or to the world, through a link in the simulation. `Reconnect`
 * measures the joint's frame as the partner sees it and keeps it as the rest pose; `CatchUp`
 * builds a link from that, lets the derived class set the freedoms, and connects it. An empty link
 * undoes the tie.
 */
#include "engine/physics/joints/Joint.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(Joint);

namespace {

Pose FrameOf(const Component& component) {
    return {component.GetTransform().Position(), component.GetTransform().Rotation()};
}

}  // namespace

void Joint::Describe(TypeBuilder<Joint>& type) {
    type.Inherits<PhysicsPart>();
    type.Field("ConnectedBody", &Joint::connectedBody);
    type.Field("Anchor", &Joint::anchor);
    type.Field("Axis", &Joint::axis);
    type.Field("SecondaryAxis", &Joint::secondaryAxis);
}

Joint::Joint() : PhysicsPart(Stage::Joint), link(std::make_unique<Physics::Link>()) {}

Joint::~Joint() = default;

void Joint::SetConnectedBody(Ref<RigidBody> body) {
    connectedBody = body;
    Reconnect();
}

void Joint::Reconnect() {
    restInPartner = PresentFrameInPartner();
    hasRestPose = true;
    MarkStale();
}

void Joint::OnEnable() {
    PhysicsPart::OnEnable();
    // A joint that names a living body keeps its first rest pose when switched on again; the
    // others are measured anew where they stand.
    if (!hasRestPose || !connectedBody) {
        Reconnect();
    }
}

void Joint::OnDisable() {
    PhysicsPart::OnDisable();
    SystemOf<PhysicsSystem>().Simulation().Connect(*link, {});
}

void Joint::CatchUp() {
    const Ref<RigidBody> own = Find<RigidBody>();
    const Ref<RigidBody> partner = Partner();
    // An empty reference that still has an id named a body that is gone. Without this test the
    // joint would pin its body to the world instead of letting go.
    const bool hasLostPartner = !connectedBody && connectedBody.Id() != ObjectId{};
    Physics::Link wanted;
    if (own && own->IsRunning() && own != partner && !hasLostPartner && (!partner || partner->IsRunning())) {
        wanted.Child = &own->Simulated();
        wanted.Parent = partner ? &partner->Simulated() : nullptr;
        wanted.InChild = OwnFrame();
        wanted.InParent = restInPartner;
        wanted.Number = InstanceNumber();
        wanted.Owner = this;
        // Comes last, as it may change the frames set above.
        Configure(wanted);
    } else if (!hasLostPartner) {
        // Nothing tells a joint that a body elsewhere has come back.
        MarkStale();
    }
    SystemOf<PhysicsSystem>().Simulation().Connect(*link, wanted);
}

Quaternion Joint::Turn() const {
    // Both rotations are seen from the partner, so a turn the two make together cancels out.
    return restInPartner.Rotation.Inverse() * PresentFrameInPartner().Rotation;
}

Pose Joint::OwnFrame() const {
    // The default axes give (0, 0, 1) here and an up of (0, 1, 0), an unturned frame. Parallel
    // axes give zero, and then any perpendicular will do.
    const Vector3 across = Vector3::Cross(axis, secondaryAxis).Normalized();
    const Vector3 forward = across == Vector3::Zero ? axis.AnyPerpendicular() : across;
    return {Vector3::Scale(anchor, GetTransform().WorldScale()),
            Quaternion::LookRotation(forward, Vector3::Cross(forward, axis))};
}

Pose Joint::PresentFrameInPartner() const {
    const Pose frame = FrameOf(*this) * OwnFrame();
    const Ref<RigidBody> partner = Partner();
    return partner ? FrameOf(*partner).ToLocal(frame) : frame;
}

}  // namespace Engine
