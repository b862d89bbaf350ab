/*
 * Translates a joint's settings into the freedoms of a simulation link: three slides, three sprung
 * turns and, if asked, a pivot given by hand. Changes go through `EditSettings`, which marks the
 * joint stale; `Configure` reads the settings when `Joint::CatchUp` fills a new link.
 */
#include "engine/physics/joints/ConfigurableJoint.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Link.h"
#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(ConfigurableJoint);

using Physics::Freedom;

namespace {

// A default `Freedom` is a locked one, so a motion that is neither limited nor free ends up
// locked.
Freedom FreedomOf(JointMotion motion, const Freedom& limited) {
    if (motion == JointMotion::Limited) {
        return limited;
    }
    return motion == JointMotion::Free ? Freedom::Free() : Freedom{};
}

/// The turns about x, the new y and the new z that make up a rotation, in radians.
Vector3 LinkAngles(Quaternion rotation) {
    // A turn of 30 degrees about y alone gives a forward of (0.5, 0, 0.87), and so the angles (0,
    // 0.52, 0). At a right angle about y both arctangents get zeros, and x and z can no longer be
    // told apart. The clamp keeps a rounding error beyond 1 from making the arcsine undefined.
    const Vector3 right = rotation * Vector3::Right;
    const Vector3 up = rotation * Vector3::Up;
    const Vector3 forward = rotation * Vector3::Forward;
    return {std::atan2(-forward.y, forward.z), std::asin(Math::Clamp(forward.x, -1.0f, 1.0f)),
            std::atan2(-up.x, right.x)};
}

}  // namespace

void JointDrive::Describe(TypeBuilder<JointDrive>& type) {
    type.Field("PositionSpring", &JointDrive::PositionSpring);
    type.Field("PositionDamper", &JointDrive::PositionDamper);
    type.Field("MaximumForce", &JointDrive::MaximumForce);
}

void JointSettings::Describe(TypeBuilder<JointSettings>& type) {
    type.Field("XMotion", &JointSettings::XMotion);
    type.Field("YMotion", &JointSettings::YMotion);
    type.Field("ZMotion", &JointSettings::ZMotion);
    type.Field("AngularXMotion", &JointSettings::AngularXMotion);
    type.Field("AngularYMotion", &JointSettings::AngularYMotion);
    type.Field("AngularZMotion", &JointSettings::AngularZMotion);
    type.Field("LinearLimit", &JointSettings::LinearLimit);
    type.Field("LowAngularXLimit", &JointSettings::LowAngularXLimit);
    type.Field("HighAngularXLimit", &JointSettings::HighAngularXLimit);
    type.Field("AngularYLimit", &JointSettings::AngularYLimit);
    type.Field("AngularZLimit", &JointSettings::AngularZLimit);
    type.Field("AngularXDrive", &JointSettings::AngularXDrive);
    type.Field("AngularYZDrive", &JointSettings::AngularYZDrive);
    type.Field("TargetRotation", &JointSettings::TargetRotation);
    type.Field("AutoConfigureConnectedAnchor", &JointSettings::AutoConfigureConnectedAnchor);
    type.Field("ConnectedAnchor", &JointSettings::ConnectedAnchor);
}

void ConfigurableJoint::Describe(TypeBuilder<ConfigurableJoint>& type) {
    type.Inherits<Joint>();
    type.Field("Settings", &ConfigurableJoint::settings);
}

// The joint is marked before the caller writes, so the reference is for use at once: a later write
// through a kept one marks nothing.
JointSettings& ConfigurableJoint::EditSettings() {
    MarkStale();
    return settings;
}

void ConfigurableJoint::Configure(Physics::Link& link) const {
    const Freedom slide{.Low = -settings.LinearLimit, .High = settings.LinearLimit};
    link.Sliding = {FreedomOf(settings.XMotion, slide), FreedomOf(settings.YMotion, slide),
                    FreedomOf(settings.ZMotion, slide)};
    link.Turning = {
        FreedomOf(settings.AngularXMotion, Freedom::Degrees(settings.LowAngularXLimit, settings.HighAngularXLimit)),
        FreedomOf(settings.AngularYMotion, Freedom::Degrees(-settings.AngularYLimit, settings.AngularYLimit)),
        FreedomOf(settings.AngularZMotion, Freedom::Degrees(-settings.AngularZLimit, settings.AngularZLimit))};

    const bool isTargetSound = Accepts(settings.TargetRotation.IsFinite(), "a target rotation that is not finite");
    // Without a usable target the springs pull towards zero angles, which is the rest pose.
    const Vector3 target = isTargetSound ? LinkAngles(settings.TargetRotation.Normalized()) : Vector3::Zero;
    for (int axis = 0; axis < 3; ++axis) {
        const JointDrive& drive = axis == 0 ? settings.AngularXDrive : settings.AngularYZDrive;
        // These go into freedoms that are already in place; assigning `Turning` after this loop
        // would wipe the springs out.
        link.Turning[axis].Target = target[axis];
        link.Turning[axis].Spring = drive.PositionSpring;
        link.Turning[axis].Damper = drive.PositionDamper;
        link.Turning[axis].MostTorque = drive.MaximumForce;
    }
    if (!settings.AutoConfigureConnectedAnchor) {
        // The link's poses carry no scale, so it is worked into the anchor: (1, 0, 0) on a partner
        // of scale 2 becomes (2, 0, 0). Without a partner the anchor is a point in the world.
        const Vector3 scale = Partner() ? Partner()->GetTransform().WorldScale() : Vector3::One;
        link.InParent.Position = Vector3::Scale(settings.ConnectedAnchor, scale);
    }
}

}  // namespace Engine
