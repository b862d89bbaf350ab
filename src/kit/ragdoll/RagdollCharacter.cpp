/*
 * Keeps a jointed figure upright and makes it step by moving the target rotations of its joints,
 * while physics does the actual motion. OnFrame reads the keys, finds the centre of mass and lets
 * Balance compare it with the feet along the world's z axis. The resulting flags decide how body,
 * pelvis and arms react, and LegsMoving reads them to swing the legs in turn. The order within a
 * frame matters, as Balance needs the fresh centre and StandStill depends on the flags Balance has
 * set.
 */
#include "kit/ragdoll/RagdollCharacter.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Pellum::Framework {

namespace {

// A raw quaternion component, not an angle: with y and z near 0 and w near 1 it is a turn of about
// 11 degrees.
constexpr float UprightLean = -0.1f;

// Gives a reference into the joint's settings, so callers change the target by assigning to the
// result.
Quaternion& TargetOf(ConfigurableJoint& joint) {
    return joint.EditSettings().TargetRotation;
}

/// Eases the target towards a turn about x.
void Lean(ConfigurableJoint& joint, float x) {
    constexpr float LeanRate = 6.0f;
    Quaternion& target = TargetOf(joint);
    // Only x is replaced, so turns about the other axes keep their aim. Each call covers the same
    // share of the way: with a physics step of 0.02 seconds, 12 percent.
    target = Quaternion::Lerp(target, {x, target.y, target.z, target.w}, Time::PhysicsStep * LeanRate);
}

void SetDrives(ConfigurableJoint& joint, const JointDrive& aboutX, const JointDrive& aboutYZ) {
    joint.EditSettings().AngularXDrive = aboutX;
    joint.EditSettings().AngularYZDrive = aboutYZ;
}

Vector3 PositionOf(Ref<RigidBody> limb) {
    return limb->GetTransform().Position();
}

}  // namespace

REGISTER_CLASS(RagdollCharacter);

void RagdollCharacter::Describe(TypeBuilder<RagdollCharacter>& type) {
    type.Field("rb", &RagdollCharacter::rb);
    type.Field("tfCom", &RagdollCharacter::tfCom);
    type.Field("tfCam", &RagdollCharacter::tfCam);
    type.Field("tfCamTarget", &RagdollCharacter::tfCamTarget);
    type.Field("body", &RagdollCharacter::body);
    type.Field("pelvis", &RagdollCharacter::pelvis);
    type.Field("arm_r", &RagdollCharacter::arm_r);
    type.Field("arm_r_2", &RagdollCharacter::arm_r_2);
    type.Field("arm_l", &RagdollCharacter::arm_l);
    type.Field("arm_l_2", &RagdollCharacter::arm_l_2);
    type.Field("leg_r_1", &RagdollCharacter::leg_r_1);
    type.Field("leg_r_2", &RagdollCharacter::leg_r_2);
    type.Field("leg_foot_r", &RagdollCharacter::leg_foot_r);
    type.Field("leg_l_1", &RagdollCharacter::leg_l_1);
    type.Field("leg_l_2", &RagdollCharacter::leg_l_2);
    type.Field("leg_foot_l", &RagdollCharacter::leg_foot_l);
    type.Field("TouchForce", &RagdollCharacter::TouchForce);
    type.Field("slerpBackX", &RagdollCharacter::slerpBackX);
    type.Field("slerpForwardX", &RagdollCharacter::slerpForwardX);
    type.Field("FallFactor", &RagdollCharacter::FallFactor);
    type.Field("TimeStep", &RagdollCharacter::TimeStep);
    type.Field("LegsHeight", &RagdollCharacter::LegsHeight);
    type.Field("positionSpring_1", &RagdollCharacter::positionSpring_1);
    type.Field("positionSpring_2", &RagdollCharacter::positionSpring_2);
    type.Field("positionSpring_3", &RagdollCharacter::positionSpring_3);
    type.Field("positionSpring_4", &RagdollCharacter::positionSpring_4);
    type.Field("positionDamper_1", &RagdollCharacter::positionDamper_1);
    type.Field("positionDamper_2", &RagdollCharacter::positionDamper_2);
    type.Field("positionDamper_3", &RagdollCharacter::positionDamper_3);
    type.Field("positionDamper_4", &RagdollCharacter::positionDamper_4);
    type.State("body_Joint", &RagdollCharacter::body_Joint);
    type.State("pelvis_Joint", &RagdollCharacter::pelvis_Joint);
    type.State("arm_r_Joint", &RagdollCharacter::arm_r_Joint);
    type.State("arm_r_2_Joint", &RagdollCharacter::arm_r_2_Joint);
    type.State("arm_l_Joint", &RagdollCharacter::arm_l_Joint);
    type.State("arm_l_2_Joint", &RagdollCharacter::arm_l_2_Joint);
    type.State("leg_r_1_Joint", &RagdollCharacter::leg_r_1_Joint);
    type.State("leg_r_2_Joint", &RagdollCharacter::leg_r_2_Joint);
    type.State("leg_foot_r_Joint", &RagdollCharacter::leg_foot_r_Joint);
    type.State("leg_l_1_Joint", &RagdollCharacter::leg_l_1_Joint);
    type.State("leg_l_2_Joint", &RagdollCharacter::leg_l_2_Joint);
    type.State("leg_foot_l_Joint", &RagdollCharacter::leg_foot_l_Joint);
    type.State("COM", &RagdollCharacter::COM);
    type.State("WalkBack", &RagdollCharacter::WalkBack);
    type.State("WalkForward", &RagdollCharacter::WalkForward);
    type.State("Falling", &RagdollCharacter::Falling);
    type.State("Fall", &RagdollCharacter::Fall);
    type.State("StepR", &RagdollCharacter::StepR);
    type.State("StepL", &RagdollCharacter::StepL);
}

void RagdollCharacter::OnCreate() {
    // Upper arm and thigh of the same side overlap in motion, and without this they would push
    // each other away.
    arm_r->Find<Collider>()->IgnoreCollisionWith(*leg_r_1->Find<Collider>());
    arm_l->Find<Collider>()->IgnoreCollisionWith(*leg_l_1->Find<Collider>());
    // The resting rotations have to be taken here, before Step or Lean moves a target, because
    // Relax leads the legs back to them.
    right = {leg_r_1_Joint, leg_r_2_Joint, TargetOf(*leg_r_1_Joint), TargetOf(*leg_r_2_Joint)};
    left = {leg_l_1_Joint, leg_l_2_Joint, TargetOf(*leg_l_1_Joint), TargetOf(*leg_l_2_Joint)};
    // The drives are built once from the fields, so a later change to a spring or damper field
    // does not reach the joints.
    jointSpring_1 = {positionSpring_1, positionDamper_1};
    jointSpring_2 = {positionSpring_2, positionDamper_2};
    jointSpring_3 = {positionSpring_3, positionDamper_3};
    jointSpring_4 = {positionSpring_4, positionDamper_4};
}

void RagdollCharacter::OnFrame() {
    constexpr float CameraRate = 2.0f;
    // Unscaled time keeps the camera following when the game is slowed or paused.
    tfCamTarget->SetPosition(
        Vector3::Lerp(tfCamTarget->Position(), PositionOf(arm_r), CameraRate * Time::UnscaledDelta()));
    OnInput();
    OnCalculatorCOM();
    Balance();
    tfCam->LookAt(tfCom->Position());
    // Has to come after Balance, whose flags of this frame tell whether a step is needed.
    if (!IsWalking()) {
        StandStill();
    }
}

void RagdollCharacter::OnInput() const {
    constexpr float JumpFactor = 5.0f;
    const float speed = TouchForce * Time::Delta();
    // The keys exclude each other in this order, so Space does nothing while W or S is held. Each
    // branch replaces the whole velocity, including its vertical part; without a key the body is
    // left to physics.
    if (Input::Key("W")) {
        rb->SetVelocity(Vector3::Forward * speed);
    } else if (Input::Key("S")) {
        rb->SetVelocity(Vector3::Back * speed);
    } else if (Input::KeyDown("Space")) {
        rb->SetVelocity(Vector3::Up * speed * JumpFactor);
    }
}

void RagdollCharacter::OnCalculatorCOM() {
    Vector3 moment;
    float mass = 0.0f;
    // A mean of the positions weighted by mass: masses 1 and 3 at z 0 and 4 give 12 / 4 = 3. A
    // limb counts only if it is listed here, and the total mass must not be zero.
    for (const Limb& limb : {body, pelvis, arm_r, arm_l, leg_r_1, leg_r_2, leg_foot_r, leg_l_1, leg_l_2, leg_foot_l}) {
        moment += PositionOf(limb) * limb->Mass();
        mass += limb->Mass();
    }
    COM = moment / mass;
    tfCom->SetPosition(COM);
}

void RagdollCharacter::Balance() {
    constexpr float FallingLegsHeight = 5.0f;
    constexpr float LyingHeight = 0.1f;
    const float rearFoot = std::min(PositionOf(leg_foot_r).z, PositionOf(leg_foot_l).z);
    const float frontFoot = std::max(PositionOf(leg_foot_r).z, PositionOf(leg_foot_l).z);
    // With feet at z 0 and 0.4, a centre at 0.5 sets WalkForward, one at -0.1 sets WalkBack, and
    // one between the feet sets neither. Both can never hold together.
    WalkBack = COM.z < rearFoot;
    WalkForward = COM.z > frontFoot;
    if (IsWalking()) {
        Lean(*body_Joint, WalkBack ? slerpBackX : slerpForwardX);
    }

    // The same test with a margin: for feet at 0 and 0.4 and a FallFactor of 0.3, falling begins
    // beyond 0.7 or below -0.3.
    Falling = COM.z > frontFoot + FallFactor || COM.z < rearFoot - FallFactor;
    // True when the body is at most 0.1 above the pelvis, so the figure lies or hangs over.
    // Heights of 1.0 and 1.4 do not count, 0.3 and 0.35 do.
    Fall = PositionOf(pelvis).y >= PositionOf(body).y - LyingHeight;
    // Scales the stride in Step, so a falling figure takes steps five times as large to catch
    // itself. The field is rewritten on each call, so a loaded value does not last.
    LegsHeight = Falling ? FallingLegsHeight : 1.0f;
    // Chosen anew on each call, so the pelvis regains its normal drive once the figure has
    // recovered.
    const JointDrive& pelvisDrive = Falling || Fall ? jointSpring_1 : jointSpring_3;
    SetDrives(*pelvis_Joint, pelvisDrive, pelvisDrive);
    if (Falling) {
        for (const Muscle& arm : {arm_r_Joint, arm_l_Joint}) {
            SetDrives(*arm, jointSpring_1, jointSpring_2);
            Lean(*arm, 0.0f);
        }
    }
    // Comes after the falling branch, so that the arm drives set by StandUping win when both
    // conditions hold.
    if (Fall && IsWalking()) {
        StandUping();
    }
}

void RagdollCharacter::StandUping() const {
    constexpr float ArmReach = 1.7f;
    constexpr float ForwardSwing = 0.07f;
    constexpr float BackSwing = 0.09f;
    if (WalkForward) {
        Lean(*body_Joint, UprightLean);
    }
    for (const Muscle& arm : {arm_r_Joint, arm_l_Joint}) {
        SetDrives(*arm, jointSpring_4, jointSpring_4);
        float& swing = TargetOf(*arm).x;
        // The limit is checked before adding, so the swing may pass it by less than one step: from
        // 0, 25 forward swings of 0.07 end at 1.75, unless Balance pulls the arm back meanwhile.
        if (WalkForward && swing < ArmReach) {
            swing += ForwardSwing;
        } else if (WalkBack && swing > -ArmReach) {
            swing -= BackSwing;
        }
    }
}

void RagdollCharacter::StandStill() {
    // Clearing hasStartedStepping lets the next walk choose its first foot anew. The leg targets
    // are not touched here; LegsMoving relaxes them once both step flags are off.
    StepR = StepL = hasStartedStepping = false;
    right.StepTime = left.StepTime = 0.0f;
    Lean(*body_Joint, UprightLean);
}

void RagdollCharacter::LegsMoving() {
    if (IsWalking() && !hasStartedStepping) {
        StartFirstStep();
    }
    if (!StepR) {
        // A leg that is not stepping eases back to rest, even while the other leg's stride pushes
        // its thigh.
        Relax(right);
    } else if (Step(right, left)) {
        StepR = false;
        // Hands the turn to the left leg, which starts within this same call because it is handled
        // below. The turn back to the right leg waits for the next call. Once the figure no longer
        // walks, the chain ends.
        StepL = StepL || IsWalking();
    }
    if (!StepL) {
        Relax(left);
    } else if (Step(left, right)) {
        StepL = false;
        StepR = StepR || IsWalking();
    }
}

void RagdollCharacter::StartFirstStep() {
    // The foot that trails steps first.
    const float rightLead = (PositionOf(leg_foot_r).z - PositionOf(leg_foot_l).z) * (WalkForward ? 1.0f : -1.0f);
    if (rightLead < 0.0f && !StepL) {
        StepR = hasStartedStepping = true;
    } else if (rightLead > 0.0f && !StepR) {
        StepL = hasStartedStepping = true;
    }
}

bool RagdollCharacter::Step(Leg& leg, const Leg& other) const {
    struct Stride {
        float Thigh, Shin, OtherThigh;
    };
    // Added to the x of the targets on each call. Going backward, the stepping thigh gets no push:
    // the shin bends and the other thigh moves the opposite way from a forward step.
    constexpr Stride Forward{0.07f, -0.08f, -0.01f};
    constexpr Stride Backward{0.0f, -0.12f, 0.01f};
    if (IsWalking()) {
        const Stride& stride = WalkForward ? Forward : Backward;
        TargetOf(*leg.Thigh).x += stride.Thigh * LegsHeight;
        TargetOf(*leg.Shin).x += stride.Shin * LegsHeight;
        TargetOf(*other.Thigh).x += stride.OtherThigh * LegsHeight;
    }
    // Time runs on even when the walk has ended, so a step that has begun still finishes. With a
    // TimeStep of 0.05 and a physics step of 0.02, the third call reaches 0.06 and returns true.
    leg.StepTime += Time::PhysicsStep;
    if (leg.StepTime <= TimeStep) {
        return false;
    }
    leg.StepTime = 0.0f;
    return true;
}

void RagdollCharacter::Relax(const Leg& leg) {
    constexpr float ThighRate = 8.0f;
    // The shin returns about twice as fast as the thigh, so the knee straightens before the leg is
    // back: with a step of 0.02 seconds, 34 percent a call against 16.
    constexpr float ShinRate = 17.0f;
    TargetOf(*leg.Thigh) = Quaternion::Lerp(TargetOf(*leg.Thigh), leg.RestingThigh, Time::PhysicsStep * ThighRate);
    TargetOf(*leg.Shin) = Quaternion::Lerp(TargetOf(*leg.Shin), leg.RestingShin, Time::PhysicsStep * ShinRate);
}

}  // namespace Pellum::Framework
