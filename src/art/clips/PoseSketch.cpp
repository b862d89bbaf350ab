/*
 * Completes sparse pose sketches into full poses. Over lays the values that a sketch gives over
 * the previous pose, or over the one named by `From`, and leaves the rest alone. PoseBook does
 * this for its entries in order when enabled and keeps the results in `finished`, where Get finds
 * them for later entries and for clips.
 */
#include "art/clips/PoseSketch.h"

#include "engine/reflection/Describe.h"

namespace Art {

using namespace Engine;

namespace {

using Vector = PoseSketch::Vector;

// Stores whichever values are given and lets them choose the limb's weight. A target wins when
// both are there; with neither, the limb stays as planted as it was.
void PlaceLimb(LimbPose& limb, const Vector& target, const Vector& reach, std::optional<float> swivel) {
    limb.Target = target.value_or(limb.Target);
    limb.Reach = reach.value_or(limb.Reach);
    limb.Swivel = swivel.value_or(limb.Swivel);
    if (target || reach) {
        limb.Planted = target ? 1.0f : 0.0f;
    }
}

void TurnHand(LimbPose& arm, const Vector& grip, const Vector& wrist) {
    arm.Turn = grip.value_or(arm.Turn);
    arm.Joint = wrist.value_or(arm.Joint);
    if (grip || wrist) {
        arm.Aligned = grip ? 1.0f : 0.0f;
    }
}

// One set of angles serves both spaces, and `Planted` picks which applies. It must therefore run
// after PlaceLimb. If a sketch gives only `LegL` after a planted pose, the old sole angles are
// from then on read relative to the shin.
void TurnFoot(LimbPose& leg, const Vector& sole) {
    leg.Turn = sole.value_or(leg.Turn);
    leg.Joint = leg.Turn;
    leg.Aligned = leg.Planted;
}

}  // namespace

void PoseSketch::Describe(TypeBuilder<PoseSketch>& type) {
    type.Field("From", &PoseSketch::From);
    type.Field("Hips", &PoseSketch::Hips);
    type.Field("Pelvis", &PoseSketch::Pelvis);
    type.Field("Torso", &PoseSketch::Torso);
    type.Field("Head", &PoseSketch::Head);
    type.Field("HandL", &PoseSketch::HandL);
    type.Field("HandR", &PoseSketch::HandR);
    type.Field("ArmL", &PoseSketch::ArmL);
    type.Field("ArmR", &PoseSketch::ArmR);
    type.Field("Support", &PoseSketch::Support);
    type.Field("GripL", &PoseSketch::GripL);
    type.Field("GripR", &PoseSketch::GripR);
    type.Field("WristL", &PoseSketch::WristL);
    type.Field("WristR", &PoseSketch::WristR);
    type.Field("FootL", &PoseSketch::FootL);
    type.Field("FootR", &PoseSketch::FootR);
    type.Field("LegL", &PoseSketch::LegL);
    type.Field("LegR", &PoseSketch::LegR);
    type.Field("SoleL", &PoseSketch::SoleL);
    type.Field("SoleR", &PoseSketch::SoleR);
    type.Field("ElbowL", &PoseSketch::ElbowL);
    type.Field("ElbowR", &PoseSketch::ElbowR);
    type.Field("KneeL", &PoseSketch::KneeL);
    type.Field("KneeR", &PoseSketch::KneeR);
    type.Field("Place", &PoseSketch::Place);
    type.Field("Facing", &PoseSketch::Facing);
}

PlacedPose PoseSketch::Over(PlacedPose previous, const PoseBook& book) const {
    // A named pose replaces the previous one entirely, its `Place` and `Facing` included.
    PlacedPose pose = From.empty() ? previous : book.Get(From);
    pose.Place = Place.value_or(pose.Place);
    pose.Facing = Facing.value_or(pose.Facing);

    BodyPose& body = pose.Body;
    body.Hips = Hips.value_or(body.Hips);
    body.Pelvis = Pelvis.value_or(body.Pelvis);
    body.Torso = Torso.value_or(body.Torso);
    body.Head = Head.value_or(body.Head);
    PlaceLimb(body.Arms[BodyPose::Left], HandL, ArmL, ElbowL);
    PlaceLimb(body.Arms[BodyPose::Right], HandR, ArmR, ElbowR);
    PlaceLimb(body.Legs[BodyPose::Left], FootL, LegL, KneeL);
    PlaceLimb(body.Legs[BodyPose::Right], FootR, LegR, KneeR);
    TurnHand(body.Arms[BodyPose::Left], GripL, WristL);
    TurnHand(body.Arms[BodyPose::Right], GripR, WristR);
    TurnFoot(body.Legs[BodyPose::Left], SoleL);
    TurnFoot(body.Legs[BodyPose::Right], SoleR);
    body.Support = Support.value_or(body.Support);
    // `Support` wins over the left hand's other placements. `HandL` or `ArmL` alone lets go of the
    // thing held, and a sketch with none of the three keeps the hold as it was.
    if (Support || HandL || ArmL) {
        body.Supporting = Support ? 1.0f : 0.0f;
    }
    return pose;
}

void PoseBook::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Inherits<PoseSketch>();
    type.Field("Name", &Entry::Name);
}

void PoseBook::Describe(TypeBuilder<PoseBook>& type) {
    type.Field("Poses", &PoseBook::Poses);
}
REGISTER_CLASS(PoseBook);

void PoseBook::OnEnable() {
    // Enabling again must start from an empty list, because `finished` and `Poses` are matched by
    // index.
    finished.clear();
    for (const Entry& entry : Poses) {
        // Get sees only the entries finished so far, so a `From` that names the entry itself or a
        // later one throws, which also rules out cycles.
        finished.push_back(entry.Over({RestPose()}, *this));
    }
}

// Runs over `finished` rather than `Poses`, since it is also called while OnEnable is still
// filling the list. Of two entries with one name, the first is found. The reference points into
// `finished`, which OnEnable clears, so a caller that keeps the pose should copy it, as Over does.
const PlacedPose& PoseBook::Get(std::string_view name) const {
    for (int index = 0; index < finished.Count(); ++index) {
        if (Poses[index].Name == name) {
            return finished[index];
        }
    }
    throw Error("There is no pose \"{}\"", name);
}

}  // namespace Art
