/*
 * Three joints that differ in the freedoms they set on the link `Joint` prepares: none, one turn
 * about x, or three bounded turns with friction. The last also finds its partner by itself, from
 * the scene's hierarchy.
 */
#include "engine/physics/joints/Joints.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Link.h"
#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(FixedJoint);
REGISTER_CLASS(HingeJoint);
REGISTER_CLASS(RagdollJoint);

using Physics::Freedom;

void HingeJoint::Describe(TypeBuilder<HingeJoint>& type) {
    type.Inherits<Joint>();
    type.Field("UsesLimits", &HingeJoint::usesLimits);
    type.Field("MinAngle", &HingeJoint::minAngle);
    type.Field("MaxAngle", &HingeJoint::maxAngle);
    type.Property("Angle", &HingeJoint::Angle);
}

float HingeJoint::Angle() const {
    // Up stands at a right angle to the hinge's x, so the way it has swung about x is the whole
    // angle.
    return Vector3::SignedAngle(Vector3::Up, Turn() * Vector3::Up, Vector3::Right);
}

void HingeJoint::SetLimits(float lowestDegrees, float highestDegrees) {
    // A limit that is not a number fails this comparison too. Equal limits pass.
    if (Accepts(lowestDegrees <= highestDegrees, "limits that are crossed or not numbers")) {
        usesLimits = true;
        minAngle = lowestDegrees;
        maxAngle = highestDegrees;
        MarkStale();
    }
}

void HingeJoint::RemoveLimits() {
    usesLimits = false;
    MarkStale();
}

void HingeJoint::Configure(Physics::Link& link) const {
    link.Turning[0] = usesLimits ? Freedom::Degrees(minAngle, maxAngle) : Freedom::Free();
}

void RagdollJoint::Describe(TypeBuilder<RagdollJoint>& type) {
    type.Inherits<Joint>();
    type.Field("MinAngles", &RagdollJoint::minAngles);
    type.Field("MaxAngles", &RagdollJoint::maxAngles);
    type.Field("Friction", &RagdollJoint::friction);
}

void RagdollJoint::Configure(Physics::Link& link) const {
    constexpr float DamperPerFriction = 0.3f;
    // Overrides the rotation of the rest pose, so the angles are zero where both bodies are turned
    // alike. The pivot still comes from the rest pose.
    link.InParent.Rotation = link.InChild.Rotation;
    for (int axis = 0; axis < 3; ++axis) {
        link.Turning[axis] = Freedom::Degrees(minAngles[axis], maxAngles[axis]);
        link.Turning[axis].Friction = friction;
        link.Turning[axis].Damper = friction * DamperPerFriction;
    }
}

Ref<RigidBody> RagdollJoint::Partner() const {
    // The search starts at the parent, so the bone's own body cannot be the answer. Finding none
    // ties the bone to the world.
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->FindInParents<RigidBody>() : nullptr;
}

}  // namespace Engine
