/*
 * Builds a gait by laying periodic offsets over a book pose. OnEnable derives the root motion and
 * stores the pose in `base`; BodyAt turns the time into a phase and hands a copy of the pose to
 * PoseTrunk, PoseLeg and PoseArm. The legs are written anew from the stride, while the trunk's
 * angles are added to the pose's own. Feet and root motion share `Speed`, `Heading` and `Length`,
 * so a change to one side of that has to be made on the other too.
 */
#include "art/clips/GaitClip.h"

#include "art/clips/Stride.h"
#include "engine/reflection/Describe.h"

namespace Art {

using namespace Engine;

namespace {

constexpr float HeelStrikePitch = -14.0f;
constexpr float ToeOffPitch = 42.0f;
constexpr float FlatFrom = 0.22f;  ///< share of the contact by which the foot lies flat
constexpr float FlatUntil = 0.5f;
constexpr float FullRollSpeed = 1.4f;  ///< m/s; slower steps roll less
constexpr float PitchPerKickMetre = 170.0f;
constexpr float HeelKickPeak = 0.32f;
constexpr float LiftPeak = 0.6f;
constexpr float ToeOut = 5.0f;
constexpr float PelvisShareOfLean = 0.65f;
constexpr float HeadShareOfLean = 0.25f;
constexpr float ElbowPump = 0.4f;        ///< further bend for each degree of forward swing
constexpr float ArmBackPerBend = 0.14f;  ///< bent arms swing about a line behind the body
constexpr float ArmSpread = 0.06f;
constexpr float ArmCrossing = 0.2f;  ///< metres inwards for each metre that a hand is ahead

/// Each side is in the middle of its contact at its own phase 0.
float PhaseOfSide(float phase, int side) {
    return side == BodyPose::Left ? phase : phase + 0.5f;
}

/// 1 while the left foot is farthest ahead, -1 for the right.
float LeftLead(float phase) {
    return -Math::Sin(360.0f * phase);
}

// Pitch of the sole in degrees, continuous around the cycle: contact ends at 42, where the swing
// begins, and the swing ends at -14, where contact begins. At Contact 0.75 the heel rise is 0.5,
// which gives 42 * 0.25 = 10.5. The sum needs both helpers to keep their share within 0 and 1, or
// the toe-off term would already count before `FlatUntil`.
float FootPitch(const Stride& stride) {
    if (stride.Swing > 0.0f) {
        return Math::SmoothStep(ToeOffPitch, HeelStrikePitch, stride.Swing);
    }
    const float heelRise = Math::InverseLerp(FlatUntil, 1.0f, stride.Contact);
    return Math::SmoothStep(HeelStrikePitch, 0.0f, stride.Contact / FlatFrom) + ToeOffPitch * heelRise * heelRise;
}

float LengthOf(HumanBone from, HumanBone to) {
    return Vector3::Distance(Humanoid::RestPosition(from), Humanoid::RestPosition(to));
}

}  // namespace

void GaitClip::Describe(TypeBuilder<GaitClip>& type) {
    type.Inherits<HumanoidClip>();
    type.Field("Pose", &GaitClip::Pose);
    type.Field("Speed", &GaitClip::Speed);
    type.Field("Heading", &GaitClip::Heading);
    type.Field("Stance", &GaitClip::Stance);
    type.Field("Width", &GaitClip::Width);
    type.Field("Trail", &GaitClip::Trail);
    type.Field("Lift", &GaitClip::Lift);
    type.Field("HeelKick", &GaitClip::HeelKick);
    type.Field("Drop", &GaitClip::Drop);
    type.Field("Bob", &GaitClip::Bob);
    type.Field("Sway", &GaitClip::Sway);
    type.Field("Lean", &GaitClip::Lean);
    type.Field("Bank", &GaitClip::Bank);
    type.Field("Twist", &GaitClip::Twist);
    type.Field("HipYaw", &GaitClip::HipYaw);
    type.Field("ChestYaw", &GaitClip::ChestYaw);
    type.Field("ArmSwing", &GaitClip::ArmSwing);
    type.Field("ElbowBend", &GaitClip::ElbowBend);
}
REGISTER_CLASS(GaitClip);

void GaitClip::OnEnable() {
    HumanoidClip::OnEnable();
    if (Stance <= 0.0f || Stance >= 1.0f) {
        throw Error("A gait's stance must lie between 0 and 1");
    }
    Loop = true;
    // Mirroring swaps the poses but not the root motion, so the heading changes sign here. A gait
    // written for 90 degrees to the right then travels left, as its mirrored feet do.
    Velocity = Quaternion::AngleAxis(Mirror ? -Heading : Heading, Vector3::Up) * Vector3::Forward * Speed;
    base = Book->Get(Pose).InModelSpace();
}

// True when the travel points more than 90 degrees away from where the hips face. With `Heading`
// 135, a `HipYaw` of -20 makes 155 and goes backwards, while 60 makes 75 and goes forwards.
bool GaitClip::GoesBackwards() const {
    return Math::Cos(Heading - HipYaw) < 0.0f;
}

BodyPose GaitClip::BodyAt(float seconds) const {
    // Walking backwards is walking forwards played in reverse.
    const float phase = GoesBackwards() ? -seconds / Length : seconds / Length;
    BodyPose body = base;
    PoseTrunk(body, phase);
    for (const int side : {BodyPose::Left, BodyPose::Right}) {
        // The phases passed on can be negative or above 1, so whatever reads them has to be
        // periodic.
        PoseLeg(body.Legs[side], side, PhaseOfSide(phase, side));
        if (ArmSwing > 0.0f) {
            PoseArm(body.Arms[side], side, PhaseOfSide(phase, side));
        }
    }
    return body;
}

void GaitClip::PoseTrunk(BodyPose& body, float phase) const {
    const float twist = Twist * LeftLead(phase);
    const float overLeftFoot = Math::Cos(360.0f * phase);
    // The sway has one period per cycle and the bob two, because the hips pass over a foot at
    // phase 0 and again at 0.5.
    body.Hips += {-Sway * overLeftFoot, Bob * Math::Cos(720.0f * phase) - Drop, 0.0f};
    // Turns the hips' position about the origin between the feet, so it has to follow the shifts
    // above.
    body.Hips = Quaternion::AngleAxis(Bank / 2.0f, Vector3::Forward) * body.Hips;
    body.Pelvis += {Lean * PelvisShareOfLean, HipYaw + twist, Bank};
    // Relative to the pelvis, so the pelvis's yaw is taken out again: the chest ends at about
    // `ChestYaw` - twist. The lean is split likewise; 20 degrees put 13 on the pelvis and 7 here.
    body.Torso += {Lean * (1.0f - PelvisShareOfLean), ChestYaw - HipYaw - 2.0f * twist, 0.0f};
    body.Head += {Lean * HeadShareOfLean, ChestYaw, Bank / 2.0f};
}

// Overwrites the foot's position and angles and sets both weights to 1, so of the pose's own leg
// only `Swivel` still counts.
void GaitClip::PoseLeg(LimbPose& leg, int side, float phase) const {
    const Stride stride = Stride::At(phase, Stance);
    // Backwards, the phase already runs in reverse. Turning the stride's axis by 180 degrees as
    // well keeps a planted foot moving against the travel.
    const float heading = GoesBackwards() ? Heading + 180.0f : Heading;
    const Vector3 ahead = Quaternion::AngleAxis(heading, Vector3::Up) * Vector3::Forward;
    // The width follows the hips and not the heading, so the feet stay to either side of the
    // pelvis in a diagonal walk.
    const Vector3 aside = Quaternion::AngleAxis(HipYaw, Vector3::Up) * Vector3::Right * SignOfSide(side) * Width;
    const float kick = HeelKick * stride.Arch(HeelKickPeak);
    const float height = Lift * stride.Arch(LiftPeak) + kick;

    leg.Planted = 1.0f;
    leg.Aligned = 1.0f;
    leg.Target = aside + ahead * (stride.Along * Speed * Length - Trail) + Vector3::Up * height;
    // At 0.7 m/s the roll is halved, so toe-off reaches 21 degrees. The kick's share is not scaled
    // by speed: 0.1 m adds 17 degrees.
    leg.Turn = {FootPitch(stride) * Math::Clamp01(Speed / FullRollSpeed) + kick * PitchPerKickMetre,
                HipYaw + SignOfSide(side) * ToeOut, 0.0f};
}

// `phase` is this side's own, so LeftLead tells how far the foot of the same side is ahead, and
// the minus sign swings the arm against it. The angles run from straight down, positive forwards.
// With a swing of 30 and a bend of 20, the upper arm is at 27.2 and the forearm at 59.2; at -30
// they are at -32.8 and -18.8.
void GaitClip::PoseArm(LimbPose& arm, int side, float phase) const {
    const float swing = -ArmSwing * LeftLead(phase);
    const float upperAngle = swing - ElbowBend * ArmBackPerBend;
    const float lowerAngle = upperAngle + ElbowBend + swing * ElbowPump * (swing > 0.0f ? 1.0f : 0.5f);
    const auto hanging = [](float degrees) { return Vector3{0.0f, -Math::Cos(degrees), Math::Sin(degrees)}; };
    // The left arm's lengths serve both sides, which takes a symmetric skeleton for granted.
    const Vector3 wrist = hanging(upperAngle) * LengthOf(HumanBone::LeftUpperArm, HumanBone::LeftForearm) +
                          hanging(lowerAngle) * LengthOf(HumanBone::LeftForearm, HumanBone::LeftHand);
    arm.Planted = 0.0f;
    // A wrist 0.3 m ahead comes in by 0.06 m, which uses up the whole spread and puts it straight
    // before the shoulder.
    arm.Reach = wrist.WithX(SignOfSide(side) * (ArmSpread - ArmCrossing * std::max(0.0f, wrist.z)));
}

}  // namespace Art
