#pragma once

#include "engine/physics/joints/Joint.h"

namespace Engine {

enum class JointMotion { Locked, Limited, Free };

/// A spring that turns a joint towards its target.
struct JointDrive {
    static void Describe(TypeBuilder<JointDrive>& type);

    float PositionSpring = 0.0f;              ///< N·m a radian
    float PositionDamper = 0.0f;              ///< N·m for each radian a second
    float MaximumForce = Math::LargestFloat;  ///< N·m
};

/// How each of a joint's six ways of moving is bound and driven. The turn about y must stay within a right angle.
struct JointSettings {
    static void Describe(TypeBuilder<JointSettings>& type);

    JointMotion XMotion = JointMotion::Free;
    JointMotion YMotion = JointMotion::Free;
    JointMotion ZMotion = JointMotion::Free;
    JointMotion AngularXMotion = JointMotion::Free;
    JointMotion AngularYMotion = JointMotion::Free;
    JointMotion AngularZMotion = JointMotion::Free;
    float LinearLimit = 0.0f;       ///< metres to either side
    float LowAngularXLimit = 0.0f;  ///< degrees
    float HighAngularXLimit = 0.0f;
    float AngularYLimit = 0.0f;  ///< degrees to either side
    float AngularZLimit = 0.0f;
    JointDrive AngularXDrive;
    JointDrive AngularYZDrive;
    Quaternion TargetRotation;                 ///< of the body, out of the rest pose; need not be of length 1
    bool AutoConfigureConnectedAnchor = true;  ///< else the pivot lies at `ConnectedAnchor`
    Vector3 ConnectedAnchor;                   ///< in the connected body's space
};

/// A joint with every freedom open to choice, and springs for muscles.
class ConfigurableJoint final : public Joint {
public:
    static void Describe(TypeBuilder<ConfigurableJoint>& type);

    const JointSettings& Settings() const { return settings; }
    /// For a change on the spot: `joint.EditSettings().TargetRotation = target`.
    JointSettings& EditSettings();

protected:
    void Configure(Physics::Link& link) const override;

private:
    JointSettings settings;
};

}  // namespace Engine
