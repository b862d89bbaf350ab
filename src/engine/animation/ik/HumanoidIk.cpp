/*
 * Adjusts a pose in place, in world space, after the clips have set it. `Apply` works out the
 * wanted look, eases towards it, turns the spine, chest, neck and head, and only then bends the
 * arms, because turning the trunk moves the shoulders. The eased look is the one thing carried
 * from pass to pass, so `Apply` needs the time since the last one.
 */
#include "engine/animation/ik/HumanoidIk.h"

#include "engine/animation/ik/TwoBoneIk.h"
#include "engine/animation/playback/PoseBinding.h"
#include "engine/scene/Transform.h"

namespace Engine {

using enum HumanBone;

namespace {

constexpr float LookLagSeconds = 0.06f;
constexpr float SteepestLook = 75.0f;
constexpr float LosesInterestFrom = 120.0f;  ///< degrees to the side; by 180 he looks ahead again, so he never flips

Quaternion TurnOf(Vector2 angles) {
    return Quaternion::Euler(angles.y, angles.x, 0.0f);
}

/// The turn of a whole limb that takes its axis and its bend from one chain's to another's.
Quaternion SwingBetween(const TwoBoneChain& from, const TwoBoneChain& to) {
    // The bend gives the frame its upward side, so the swing also carries the limb's roll about
    // its own axis.
    const auto frameOf = [](const TwoBoneChain& chain) {
        return Quaternion::LookRotation(chain.End - chain.Root, chain.Middle - chain.Root);
    };
    return frameOf(to) * frameOf(from).Inverse();
}

// Turns the bone by the shortest way so that its tip lies in the direction of the target. Its
// length stays as it is.
void Point(Transform& bone, const Transform& tip, Vector3 target) {
    bone.SetRotation(Quaternion::FromTo(tip.Position() - bone.Position(), target - bone.Position()) * bone.Rotation());
}

}  // namespace

HumanoidIk::HumanoidIk(Transform& top) : top(top) {
    for (int index = 0; index < Humanoid::BoneCount; ++index) {
        bones[index] = FindAnimatedObject(top, Humanoid::PathOf(static_cast<HumanBone>(index)));
    }
    if (const Ref<Transform> head = bones[static_cast<int>(Head)]) {
        eyes = {head->FindChild("eye.L"), head->FindChild("eye.R")};
    }
}

void HumanoidIk::Apply(const IkGoals& goals, float seconds) {
    // `Bone` does not test for null, so a skeleton that lacks any bone is left as posed. Eyes are
    // optional and are tested where they are used.
    if (!std::ranges::all_of(bones, [](const Ref<Transform>& bone) { return static_cast<bool>(bone); })) {
        return;
    }
    const Look wanted = WantedLook(goals);
    const float kept = std::exp(-seconds / LookLagSeconds);
    // A frame of 1/60 s keeps about 0.76 of the old look, which closes a quarter of the gap. The
    // eyes have no lag, and so make up for a head that is still on its way.
    look = {Vector2::Lerp(wanted.Body, look.Body, kept), Vector2::Lerp(wanted.Head, look.Head, kept), wanted.Eyes};
    TurnTowardsLook();
    Reach(RightHand, goals.RightHand);
    Reach(LeftHand, goals.LeftHand);
}

HumanoidIk::Look HumanoidIk::WantedLook(const IkGoals& goals) const {
    const LookAtWeights& weights = goals.LookAt;
    const Vector3 way = top.InverseTransformDirection(goals.LookAtPosition - Bone(Neck).Position());
    // A direction that is not finite must be stopped here: it would enter the eased look, and
    // every later pass blends from that.
    if (weights.Weight <= 0.0f || !way.IsFinite()) {
        return {};
    }
    const float yaw = std::atan2(way.x, way.z) * Math::RadiansToDegrees;
    const float pitch = std::atan2(-way.y, way.XZ().Length()) * Math::RadiansToDegrees;
    const float widest = 180.0f * (1.0f - Math::Clamp01(weights.Clamp));
    const float steepest = std::min(widest, SteepestLook);
    // At 150 degrees to the side the interest is half. With `Clamp` at 0.5 and full weight, the
    // yaw is first held to 90 and then halved to 45.
    const float interest = Math::Clamp01(weights.Weight) * Math::InverseLerp(180.0f, LosesInterestFrom, std::abs(yaw));
    const Vector2 angles =
        Vector2{Math::Clamp(yaw, -widest, widest), Math::Clamp(pitch, -steepest, steepest)} * interest;

    const float body = Math::Clamp01(weights.Body);
    // The figures are totals measured from straight ahead, not additions. The head therefore turns
    // at least as far as the body, and the eyes at least as far as the head; otherwise the neck
    // would turn back.
    const float head = Math::Clamp(weights.Head, body, 1.0f);
    return {angles * body, angles * head, angles * Math::Clamp(weights.Eyes, head, 1.0f)};
}

/// The turns are added to the clip's own, each bone taking the whole figure a share further round.
void HumanoidIk::TurnTowardsLook() {
    if (look.Head.Approximately({}) && look.Eyes.Approximately({})) {
        return;
    }
    const Quaternion facing = top.Rotation();
    const auto turn = [&](Transform& bone, Vector2 from, Vector2 to) {
        // The bone has already been carried round by `from` through its parents, so that part is
        // taken out before `to` is applied. This needs the calls below to run from the spine
        // upwards. A body of 20 degrees and a head of 60 give 10, 20, 40 and 60 along the four
        // bones.
        bone.SetRotation(facing * TurnOf(to) * TurnOf(from).Inverse() * facing.Inverse() * bone.Rotation());
    };
    const Vector2 halfBody = look.Body / 2.0f;
    const Vector2 halfHead = (look.Body + look.Head) / 2.0f;
    turn(Bone(Spine), {}, halfBody);
    turn(Bone(Chest), halfBody, look.Body);
    turn(Bone(Neck), look.Body, halfHead);
    turn(Bone(Head), halfHead, look.Head);
    for (const Ref<Transform>& eye : eyes) {
        if (eye) {
            // The head has brought the eyes along, so only the difference remains. It replaces the
            // eye's local rotation instead of adding to it.
            eye->SetLocalRotation(TurnOf(look.Eyes - look.Head));
        }
    }
}

void HumanoidIk::Reach(HumanBone handBone, const HandGoal& goal) {
    if (goal.PositionWeight <= 0.0f) {
        return;
    }
    Transform& hand = Bone(handBone);
    Transform& forearm = Bone(Humanoid::ParentOf(handBone));
    Transform& upperArm = Bone(Humanoid::ParentOf(Humanoid::ParentOf(handBone)));
    // Read before the arm moves, since turning the upper arm and forearm carries the hand with
    // them.
    const Quaternion posedHand = hand.Rotation();
    const TwoBoneChain posed{upperArm.Position(), forearm.Position(), hand.Position()};
    // The goals are blended before solving, so a partial weight still gives a proper arm. With an
    // elbow weight of 0 the posed elbow is the hint, and the arm keeps its side of bend.
    const TwoBoneChain solved = SolveTwoBoneIk(posed, Vector3::Lerp(posed.End, goal.Position, goal.PositionWeight),
                                               Vector3::Lerp(posed.Middle, goal.ElbowHint, goal.ElbowWeight));

    upperArm.SetRotation(SwingBetween(posed, solved) * upperArm.Rotation());
    // The swing matches the plane of the limb but not the angle at the elbow, so each bone is then
    // aimed at its solved joint. The upper arm comes first, because it moves the forearm.
    Point(upperArm, forearm, solved.Middle);
    Point(forearm, hand, solved.End);
    const Quaternion wantedHand = goal.Rotation ? *goal.Rotation * Humanoid::HandOnGrip() : posedHand;
    hand.SetRotation(Quaternion::Slerp(posedHand, wantedHand, goal.PositionWeight));
}

}  // namespace Engine
