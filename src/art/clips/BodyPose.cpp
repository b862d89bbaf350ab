/*
 * Turns a `BodyPose`, given as trunk angles and places for hands and feet, into rotations of the
 * bones. `Figure` solves the whole body in its constructor, in the model's space and from the
 * trunk outwards, since each step reads rotations set before it. `SolveBones` makes the result
 * relative to each bone's parent, and `WithLimbsInBothSpaces` reads wrists and ankles back from
 * it. `Placed` and `Mirrored` move or flip a pose without solving anything.
 */
#include "art/clips/BodyPose.h"

#include "engine/animation/ik/TwoBoneIk.h"

namespace Art {

using namespace Engine;
using enum HumanBone;

namespace {

constexpr float SpineShare = 0.45f;        ///< of the torso's turn; the chest takes the rest
constexpr float NeckShare = 0.4f;          ///< of the head's turn
constexpr float ShrugPerMetre = 36.0f;     ///< degrees that a collar bone rises with a raised hand
constexpr float ProtractPerMetre = 24.0f;  ///< degrees that it swings after a reaching hand
constexpr float KneeFollowsFoot = 0.7f;
constexpr float WidestKneeTurn = 60.0f;
constexpr float AnkleHeight = 0.09f;
constexpr float BallAhead = 0.13f;
constexpr float HeelBehind = 0.07f;
constexpr float ToeBendHeight = 0.08f;  ///< toes lie flat on the ground, and straighten by this height
constexpr float WidestToeBend = 65.0f;

struct LimbBones {
    HumanBone Upper;
    HumanBone Lower;
    HumanBone End;
};

constexpr HumanBone CollarBones[] = {LeftShoulder, RightShoulder};
constexpr HumanBone ToeBones[] = {LeftToe, RightToe};
constexpr LimbBones ArmBones[] = {{LeftUpperArm, LeftForearm, LeftHand}, {RightUpperArm, RightForearm, RightHand}};
constexpr LimbBones LegBones[] = {{LeftThigh, LeftShin, LeftFoot}, {RightThigh, RightShin, RightFoot}};

/// A foot rolls over its ball or its heel, so that neither sinks into the ground nor slides on it.
Vector3 AnkleOverSole(Vector3 turn) {
    // The pivot stays put while the foot tips. At a pitch of 0 both pivots give an ankle 0.09
    // straight above the sole, so changing over makes no jump; at 30 degrees the ball holds and
    // the ankle moves to about 0.14 up and 0.06 ahead.
    const Vector3 pivot = Vector3::Forward * (turn.x > 0.0f ? BallAhead : -HeelBehind);
    const Vector3 ankle = pivot + Quaternion::AngleAxis(turn.x, Vector3::Right) * (Vector3::Up * AnkleHeight - pivot);
    return Quaternion::AngleAxis(turn.y, Vector3::Up) * ankle;
}

/// Works out every bone's place and rotation in the model's space.
class Figure {
public:
    explicit Figure(const BodyPose& body) : body(body) {
        PoseTrunk();
        // The left hand may depend on the right.
        for (const int side : {BodyPose::Right, BodyPose::Left}) {
            PoseArm(side);
            PoseLeg(side);
        }
    }

    Quaternion RotationOf(HumanBone bone) const { return rotations[static_cast<int>(bone)]; }
    // Walks up the parents to the hips and uses only their rotations, so a joint can be asked for
    // as soon as the bones above it are turned.
    Vector3 PositionOf(HumanBone bone) const {
        return bone == Hips ? body.Hips : Carried(Humanoid::ParentOf(bone), bone);
    }

    /// Where the joint would be if the bones between the two were at rest.
    Vector3 Carried(HumanBone by, HumanBone joint) const {
        return PositionOf(by) + RotationOf(by) * (Humanoid::RestPosition(joint) - Humanoid::RestPosition(by));
    }

private:
    void Turn(HumanBone bone, Quaternion rotation) { rotations[static_cast<int>(bone)] = rotation; }

    void PoseTrunk() {
        Turn(Hips, Quaternion::Euler(body.Pelvis));
        // The torso's angles are relative to the hips, while the head's are in the model's space,
        // so the head keeps its direction when the body turns below it.
        Turn(Chest, RotationOf(Hips) * Quaternion::Euler(body.Torso));
        // Comes after the chest because it lies between the two: a torso turn of 40 degrees gives
        // the spine 18.
        Turn(Spine, Quaternion::Slerp(RotationOf(Hips), RotationOf(Chest), SpineShare));
        Turn(Head, Quaternion::Euler(body.Head));
        Turn(Neck, Quaternion::Slerp(RotationOf(Chest), RotationOf(Head), NeckShare));
    }

    void PoseArm(int side) {
        const LimbPose& arm = body.Arms[side];
        const LimbBones& bones = ArmBones[side];
        const float sign = SignOfSide(side);
        const float supporting = side == BodyPose::Left ? body.Supporting : 0.0f;
        const Quaternion chest = RotationOf(Chest);
        // Taken with the collar bone at rest, because `Reach` is measured from there; the collar
        // bone is turned only once the wrist is known.
        const Vector3 shoulder = Carried(Chest, bones.Upper);

        Vector3 wrist = Vector3::Lerp(shoulder + chest * arm.Reach, arm.Target, arm.Planted);
        if (supporting > 0.0f) {
            // Undoing the hand's hold leaves the rotation of the thing held, in whose space
            // `Support` leads from the right wrist to the left.
            const Quaternion grip = RotationOf(RightHand) * Humanoid::HandOnGrip().Inverse();
            wrist = Vector3::Lerp(wrist, PositionOf(RightHand) + grip * body.Support, supporting);
        }
        const Vector3 reach = chest.Inverse() * (wrist - shoulder);
        // A hand 0.5 above the shoulder lifts the collar bone by 18 degrees, and one 0.5 in front
        // swings it by 12. A hand below the shoulder does not pull it down.
        Turn(CollarBones[side], chest * Quaternion::Euler(0.0f, -sign * reach.z * ProtractPerMetre,
                                                          sign * std::max(0.0f, reach.y) * ShrugPerMetre));

        // The elbow hangs under an arm held out low in front, and is carried from there by the shortest way.
        const Quaternion lowInFront = chest * Quaternion::AngleAxis(30.0f, Vector3::Right);
        // Asks for the shoulder anew, since turning the collar bone has moved it.
        const Vector3 axis = wrist - PositionOf(bones.Upper);
        const Vector3 elbow = Quaternion::FromTo(lowInFront * Vector3::Forward, axis) * lowInFront * Vector3::Down;
        // Swivelling about the line from shoulder to wrist moves the elbow and leaves the wrist
        // where it is.
        Bend(bones, wrist, Quaternion::AngleAxis(sign * arm.Swivel, axis) * elbow, -1.0f);

        // `Joint` is relative to the forearm and `Turn` to the model, so the forearm has to be
        // bent before the two are blended.
        const Quaternion own = Quaternion::Slerp(RotationOf(bones.Lower) * Quaternion::Euler(arm.Joint),
                                                 Quaternion::Euler(arm.Turn) * Humanoid::HandOnGrip(), arm.Aligned);
        Turn(bones.End, Quaternion::Slerp(own, RotationOf(RightHand), supporting));
    }

    void PoseLeg(int side) {
        const LimbPose& leg = body.Legs[side];
        const LimbBones& bones = LegBones[side];
        const Quaternion pelvis = RotationOf(Hips);
        const Vector3 hip = PositionOf(bones.Upper);
        const Vector3 ankle =
            Vector3::Lerp(hip + pelvis * leg.Reach, leg.Target + AnkleOverSole(leg.Turn), leg.Planted);

        // The difference is taken the short way round: a pelvis at 350 degrees and a foot at 20
        // differ by 30, of which an aligned foot passes 21 on to the knee.
        const float footYaw = Math::Clamp(Math::DeltaAngle(body.Pelvis.y, leg.Turn.y), -WidestKneeTurn, WidestKneeTurn);
        const float kneeYaw = SignOfSide(side) * leg.Swivel + footYaw * KneeFollowsFoot * leg.Aligned;
        const Vector3 knee = Quaternion::FromTo(pelvis * Vector3::Down, ankle - hip) * pelvis * Vector3::Forward;
        Bend(bones, ankle, Quaternion::AngleAxis(kneeYaw, hip - ankle) * knee, 1.0f);

        Turn(bones.End, Quaternion::Slerp(RotationOf(bones.Lower) * Quaternion::Euler(leg.Joint),
                                          Quaternion::Euler(leg.Turn), leg.Aligned));
        // Fades out as the foot leaves the ground: a planted foot at a height of 0.04 with a pitch
        // of 40 degrees bends its toes by 20.
        const float grounded = leg.Planted * Math::InverseLerp(ToeBendHeight, 0.0f, leg.Target.y);
        const float toeBend = Math::Clamp(leg.Turn.x, 0.0f, WidestToeBend) * grounded;
        // Bends the toes back by as much as the foot tips forward, so that they stay flat on the
        // ground.
        Turn(ToeBones[side], RotationOf(bones.End) * Quaternion::AngleAxis(-toeBend, Vector3::Right));
    }

    /// Turns both bones about one hinge. `frontSign` is 1 when the middle joint points to the limb's front.
    void Bend(const LimbBones& bones, Vector3 target, Vector3 pole, float frontSign) {
        const Vector3 root = PositionOf(bones.Upper);
        const Vector3 shift = root - Humanoid::RestPosition(bones.Upper);
        // The limb at rest, moved to where its root is now, gives the solver the lengths of the
        // bones.
        const TwoBoneChain straight{root, Humanoid::RestPosition(bones.Lower) + shift,
                                    Humanoid::RestPosition(bones.End) + shift};
        const TwoBoneChain bent = SolveTwoBoneIk(straight, target, root + pole);
        // Taken from the ends and the pole, not from the middle joint, so a fully stretched limb
        // still has a hinge. For a leg hanging straight down with the knee forward, it points
        // right and both bones face forward; an elbow points backwards, and its sign of -1 gives
        // the arm the same front.
        const Vector3 hinge = Vector3::Cross(bent.Root - bent.End, pole * frontSign);
        const auto along = [&](Vector3 up) { return Quaternion::LookRotation(Vector3::Cross(hinge, up), up); };
        Turn(bones.Upper, along(bent.Root - bent.Middle));
        Turn(bones.Lower, along(bent.Middle - bent.End));
    }

    const BodyPose& body;
    std::array<Quaternion, Humanoid::BoneCount> rotations;
};

}  // namespace

BodyPose RestPose() {
    BodyPose body;
    for (const int side : {BodyPose::Left, BodyPose::Right}) {
        body.Arms[side].Reach =
            Humanoid::RestPosition(ArmBones[side].End) - Humanoid::RestPosition(ArmBones[side].Upper);
        body.Legs[side].Reach =
            Humanoid::RestPosition(LegBones[side].End) - Humanoid::RestPosition(LegBones[side].Upper);
    }
    return body;
}

BonePose SolveBones(const BodyPose& body) {
    const Figure figure(body);
    BonePose pose{body.Hips};
    for (int index = 0; index < Humanoid::BoneCount; ++index) {
        const auto bone = static_cast<HumanBone>(index);
        const Quaternion parent = bone == Hips ? Quaternion::Identity : figure.RotationOf(Humanoid::ParentOf(bone));
        // Removes the parent's share: a parent turned by 30 degrees and a bone turned by 50 about
        // the same axis leave 20.
        pose.Rotations[index] = parent.Inverse() * figure.RotationOf(bone);
    }
    return pose;
}

BodyPose WithLimbsInBothSpaces(BodyPose body) {
    // Solved before the loop changes any limb. The figure refers to `body`, but from here on it
    // reads only `Hips` from it, which stays as it is.
    const Figure figure(body);
    for (const int side : {BodyPose::Left, BodyPose::Right}) {
        LimbPose& arm = body.Arms[side];
        const Vector3 wrist = figure.PositionOf(ArmBones[side].End);
        const bool supports = side == BodyPose::Left && body.Supporting > 0.0f;
        if (arm.Planted > 0.0f || supports) {
            // Measured from the shoulder with the collar bone at rest, just as `PoseArm` applies
            // it.
            arm.Reach = figure.RotationOf(Chest).Inverse() * (wrist - figure.Carried(Chest, ArmBones[side].Upper));
        }
        if (arm.Planted == 0.0f || supports) {
            arm.Target = wrist;
        }

        LimbPose& leg = body.Legs[side];
        const Vector3 ankle = figure.PositionOf(LegBones[side].End);
        if (leg.Planted > 0.0f) {
            leg.Reach = figure.RotationOf(Hips).Inverse() * (ankle - figure.PositionOf(LegBones[side].Upper));
        } else {
            // Takes off what `PoseLeg` adds for a planted foot, so that planting it later brings
            // the ankle back to the same place.
            leg.Target = ankle - AnkleOverSole(leg.Turn);
        }
    }
    return body;
}

BodyPose Placed(BodyPose body, Vector3 place, float facing) {
    const Quaternion turn = Quaternion::AngleAxis(facing, Vector3::Up);
    // Turned about the model's origin first, then moved: hips at (0, 1, 1), facing 90 and placed
    // at (5, 0, 0), end up at (6, 1, 0).
    body.Hips = place + turn * body.Hips;
    // The torso and the limbs' `Reach` are relative to the body and follow by themselves; only
    // what is given in the model's space is changed here.
    body.Pelvis.y += facing;
    body.Head.y += facing;
    for (auto* limbs : {&body.Arms, &body.Legs}) {
        for (LimbPose& limb : *limbs) {
            limb.Target = place + turn * limb.Target;
            limb.Turn.y += facing;
        }
    }
    return body;
}

BonePose Mirrored(const BonePose& pose) {
    BonePose image{pose.Hips.WithX(-pose.Hips.x)};
    for (int index = 0; index < Humanoid::BoneCount; ++index) {
        const Quaternion twin = pose.Rotations[static_cast<int>(Humanoid::TwinOf(static_cast<HumanBone>(index)))];
        // A mirror across the plane x = 0 keeps turns about x and reverses those about y and z, so
        // a left arm's yaw of 30 degrees becomes -30 on the right arm.
        image.Rotations[index] = {twin.x, -twin.y, -twin.z, twin.w};
    }
    return image;
}

}  // namespace Art
