#pragma once

#include "engine/physics/joints/Joint.h"

namespace Engine {

/// Welds two bodies together.
class FixedJoint final : public Joint {
protected:
    void Configure(Physics::Link&) const override {}
};

/// Lets a body turn about the joint's `Axis` only: a door, a turret.
class HingeJoint final : public Joint {
public:
    static void Describe(TypeBuilder<HingeJoint>& type);

    /// Degrees out of the rest pose, from -180 to 180.
    float Angle() const;
    void SetLimits(float lowestDegrees, float highestDegrees);
    void RemoveLimits();

protected:
    void Configure(Physics::Link& link) const override;

private:
    bool usesLimits = false;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
};

/// Ties a bone to the nearest body above it. Its angles count from where both have the same rotation, as in the
/// skeleton's bind pose, so a ragdoll may be posed in any way before it is activated.
class RagdollJoint final : public Joint {
public:
    static void Describe(TypeBuilder<RagdollJoint>& type);

protected:
    void Configure(Physics::Link& link) const override;
    Ref<RigidBody> Partner() const override;

private:
    Vector3 minAngles;      ///< degrees of bend about x, twist about y (within 80) and spread about z
    Vector3 maxAngles;      ///< an axis with equal bounds is locked
    float friction = 1.0f;  ///< N·m; the stiffness of the flesh, which brings the body to rest
};

}  // namespace Engine
