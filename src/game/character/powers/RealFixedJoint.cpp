/*
 * Solves a two-bone arm on top of the animated pose, once per frame after the animation. OnStart
 * measures the bones; OnAfterFrame aims the whole arm at the target, lets BendElbow fold it to the
 * right length and blend it with the animation, and then restores the root.
 */
#include "game/character/powers/RealFixedJoint.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(RealFixedJoint);

void RealFixedJoint::Describe(TypeBuilder<RealFixedJoint>& type) {
    type.Field("Forearm", &RealFixedJoint::Forearm);
    type.Field("Hand", &RealFixedJoint::Hand);
    type.Field("Target", &RealFixedJoint::Target);
    type.Field("RooTransform", &RealFixedJoint::RooTransform);
    type.Field("OfsetRotation", &RealFixedJoint::OfsetRotation);
    type.Field("ForearmOfsetRotation", &RealFixedJoint::ForearmOfsetRotation);
    type.Field("HandOfsetRotation", &RealFixedJoint::HandOfsetRotation);
    type.Field("Transition", &RealFixedJoint::Transition);
    type.Field("elbowAngle", &RealFixedJoint::elbowAngle);
    type.Field("Debug", &RealFixedJoint::Debug);
}

// The lengths are measured once, so scaling the arm later does not reach the solver.
void RealFixedJoint::OnStart() {
    upperArmLength = Vector3::Distance(GetTransform().Position(), Forearm->Position());
    forearmLength = Vector3::Distance(Forearm->Position(), Hand->Position());
    armLength = upperArmLength + forearmLength;
}

void RealFixedJoint::OnAfterFrame() {
    // These are read before the root turns, because that may swing the arm and the blend must
    // start from the animated pose.
    const Quaternion upperArmBefore = GetTransform().Rotation();
    const Quaternion forearmBefore = Forearm->Rotation();
    const Quaternion rootBefore = RooTransform->Rotation();
    RooTransform->SetEulerAngles(OfsetRotation);
    AimAtTarget(GetTransform(), *Forearm);
    BendElbow(upperArmBefore, forearmBefore);
    RooTransform->SetRotation(rootBefore);
}

// Multiplying from the left applies, in world space, just the turn from the present direction to
// the wanted one, so the bone need not point along any particular axis of its own.
void RealFixedJoint::AimAtTarget(Transform& bone, const Transform& tip) const {
    const Quaternion now = Quaternion::LookRotation(tip.Position() - bone.Position());
    const Quaternion wanted = Quaternion::LookRotation(Target->Position() - bone.Position());
    bone.SetRotation(wanted * now.Inverse() * bone.Rotation());
}

void RealFixedJoint::BendElbow(Quaternion upperArmBefore, Quaternion forearmBefore) {
    constexpr float Slack = 0.1f;  // metres by which the arm stays short of straight
    Transform& upperArm = GetTransform();
    const Vector3 shoulder = upperArm.Position();
    const Vector3 toTarget = Target->Position() - shoulder;
    const float reach = std::min(toTarget.Length(), armLength - Slack);
    // The law of cosines gives how far along the line to the target the elbow lies. With both
    // bones 0.3 and the target 0.8 away, reach is 0.5, toElbow 0.25 and the angle about 33.6
    // degrees.
    const float toElbow =
        (reach * reach + upperArmLength * upperArmLength - forearmLength * forearmLength) / (2.0f * reach);
    const float angle = std::acos(toElbow / upperArmLength) * Math::RadiansToDegrees;
    // No triangle closes when the target is too near for unequal bones: lengths 0.4 and 0.2 with
    // reach 0.1 ask for the arc cosine of 1.625.
    if (std::isnan(angle)) {
        return;
    }

    // The upper arm leaves the line by the angle, and the forearm is then aimed back at the
    // target. Turning about that line afterwards swings only the elbow.
    upperArm.RotateAround(shoulder, upperArm.Forward(), -angle);
    AimAtTarget(*Forearm, *Hand);
    upperArm.RotateAround(shoulder, toTarget, elbowAngle);
    upperArm.SetRotation(Quaternion::Slerp(upperArmBefore, upperArm.Rotation(), Transition));
    Forearm->SetRotation(Quaternion::Slerp(forearmBefore, Forearm->Rotation(), Transition));
    // Added after the blend, so both offsets apply in full however small Transition is.
    Forearm->SetEulerAngles(Forearm->EulerAngles() + ForearmOfsetRotation);
    upperArm.SetEulerAngles(upperArm.EulerAngles() + HandOfsetRotation);
}

}  // namespace Game::Character
