/*
 * Wires a ragdoll's joints in one pass. A table pairs each limb with its parent and one of seven
 * presets; the pass finds the joint on the limb, stores it in the character, connects it to the
 * parent and puts the preset on it. Left and right limbs share presets, so a change to one shows
 * on both sides. The `RagdollCharacter` must be on the same object, with its limbs assigned,
 * before the pass runs.
 */
#include "kit/ragdoll/RagdollCreator.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Pellum::Framework {

namespace {

using enum JointMotion;

// Locks the three linear axes, so a limb can turn about its anchor but not drift from its parent.
// The resting value goes into the x component of the target rotation alone.
JointSettings Pivot(std::array<JointMotion, 3> turns, JointDrive aboutX, JointDrive aboutYZ, float restingX = 0.0f) {
    JointSettings settings;
    settings.XMotion = settings.YMotion = settings.ZMotion = Locked;
    settings.AngularXMotion = turns[0];
    settings.AngularYMotion = turns[1];
    settings.AngularZMotion = turns[2];
    settings.AngularXDrive = aboutX;
    settings.AngularYZDrive = aboutYZ;
    settings.TargetRotation.x = restingX;
    return settings;
}

}  // namespace

RagdollCreator::RagdollCreator()
    : body(Pivot({Free, Free, Free}, {500, 10}, {500, 10}, -0.1f)),
      pelvis(Pivot({Free, Locked, Locked}, {300, 100}, {})),
      arm_1(Pivot({Limited, Locked, Limited}, {50}, {320})),
      arm_2(Pivot({Free, Locked, Locked}, {50}, {320})),
      leg_1(Pivot({Free, Free, Free}, {300}, {600, 10}, 0.18f)),
      leg_2(Pivot({Limited, Locked, Locked}, {300}, {300}, -0.3f)),
      foot(Pivot({Free, Free, Free}, {50}, {50}, 0.11f)) {
    // Undoes the lock from `Pivot` for the root of the tree; with it, the doll could not travel.
    pelvis.XMotion = pelvis.YMotion = pelvis.ZMotion = Free;
    arm_1.LowAngularXLimit = -90.0f;
    arm_1.HighAngularXLimit = 170.0f;
    arm_1.AngularYLimit = 10.0f;
    arm_1.AngularZLimit = 45.0f;
    // Both limits lie below zero, so this joint keeps a bend of at least 10 and cannot fold the
    // other way.
    leg_2.LowAngularXLimit = -170.0f;
    leg_2.HighAngularXLimit = -10.0f;
    leg_1.AutoConfigureConnectedAnchor = leg_2.AutoConfigureConnectedAnchor = false;
}

REGISTER_CLASS(RagdollCreator);

void RagdollCreator::Describe(TypeBuilder<RagdollCreator>& type) {
    type.Field("body", &RagdollCreator::body);
    type.Field("pelvis", &RagdollCreator::pelvis);
    type.Field("arm_1", &RagdollCreator::arm_1);
    type.Field("arm_2", &RagdollCreator::arm_2);
    type.Field("leg_1", &RagdollCreator::leg_1);
    type.Field("leg_2", &RagdollCreator::leg_2);
    type.Field("foot", &RagdollCreator::foot);
    type.Method("GenerateRagdoll", &RagdollCreator::GenerateRagdoll);
}

// The rows point into the doll and into this creator, so the list must not outlive either.
List<RagdollCreator::Wiring> RagdollCreator::WiringOf(RagdollCharacter& doll) const {
    return {
        {"body_Joint", doll.body, &doll.body_Joint, doll.pelvis, &body},
        {"pelvis_Joint", doll.pelvis, &doll.pelvis_Joint, nullptr, &pelvis},
        {"arm_r_Joint", doll.arm_r, &doll.arm_r_Joint, doll.body, &arm_1},
        {"arm_r_2_Joint", doll.arm_r_2, &doll.arm_r_2_Joint, doll.arm_r, &arm_2, false},
        {"arm_l_Joint", doll.arm_l, &doll.arm_l_Joint, doll.body, &arm_1},
        {"arm_l_2_Joint", doll.arm_l_2, &doll.arm_l_2_Joint, doll.arm_l, &arm_2, false},
        {"leg_r_1_Joint", doll.leg_r_1, &doll.leg_r_1_Joint, doll.pelvis, &leg_1},
        {"leg_r_2_Joint", doll.leg_r_2, &doll.leg_r_2_Joint, doll.leg_r_1, &leg_2},
        {"leg_foot_r_Joint", doll.leg_foot_r, &doll.leg_foot_r_Joint, doll.leg_r_2, &foot},
        {"leg_l_1_Joint", doll.leg_l_1, &doll.leg_l_1_Joint, doll.pelvis, &leg_1},
        {"leg_l_2_Joint", doll.leg_l_2, &doll.leg_l_2_Joint, doll.leg_l_1, &leg_2},
        {"leg_foot_l_Joint", doll.leg_foot_l, &doll.leg_foot_l_Joint, doll.leg_l_2, &foot},
    };
}

// A missing lower-arm joint is neither logged nor counted in the answer, as those two rows are not
// required.
bool RagdollCreator::GenerateRagdoll() {
    bool isWhole = true;
    for (const Wiring& wiring : WiringOf(*Find<RagdollCharacter>())) {
        const Ref<ConfigurableJoint> joint = *wiring.Joint = wiring.Limb->Find<ConfigurableJoint>();
        if (joint) {
            if (wiring.Parent) {
                joint->SetConnectedBody(wiring.Parent);
            }
            // Runs after the connection, so the anchor it keeps is the one in the settings once
            // the parent is set.
            OnInitConfiguration(*joint, *wiring.Config);
        } else if (wiring.IsRequired) {
            Log::Error("Cant find {}", wiring.Name);
            isWhole = false;
        }
    }
    // Said whether or not a joint was missing: the lines before it name any that were.
    Log::Error("Generate Ragdoll Success");
    return isWhole;
}

// Swaps in the whole preset, then puts back four values of the old settings. Whatever is not put
// back is lost, such as angular limits authored on the joint.
void RagdollCreator::OnInitConfiguration(ConfigurableJoint& joint, const RagdollConfigurableConfig& config) {
    const JointSettings authored = std::exchange(joint.EditSettings(), config);
    JointSettings& settings = joint.EditSettings();
    settings.ConnectedAnchor = authored.ConnectedAnchor;
    settings.LinearLimit = authored.LinearLimit;
    settings.AngularXDrive.MaximumForce = authored.AngularXDrive.MaximumForce;
    settings.AngularYZDrive.MaximumForce = authored.AngularYZDrive.MaximumForce;
}

}  // namespace Pellum::Framework
