/*
 * Ties the fields of a piece to names in content, and works out the poses of whatever is repeated.
 * Copies first lays out the row or ring from the given pose, then doubles the list for each mirror
 * plane. Those planes go through the origin of the pose's own space, wherever the Pivot is.
 */
#include "art/city/plan/StructurePiece.h"

#include "engine/scene/Essentials.h"

namespace Art {

using namespace Engine;

namespace {

/// Pieces are symmetric in x, so a mirror image is just another pose.
Pose MirroredInX(const Pose& pose) {
    const Quaternion& turn = pose.Rotation;
    // Flipping x reverses turns about y and z but not about x: a yaw of 30 degrees becomes -30, a
    // tilt about x stays.
    return {pose.Position.WithX(-pose.Position.x), {turn.x, -turn.y, -turn.z, turn.w}};
}

Pose MirroredInZ(const Pose& pose) {
    // The half turn takes x back and flips z: (2, 0, 5) at yaw 30 goes by way of (-2, 0, 5) at -30
    // to (2, 0, -5) at 150.
    return Pose{{}, Quaternion::Euler(0.0f, 180.0f, 0.0f)} * MirroredInX(pose);
}

void AddImages(List<Pose>& poses, Pose (*mirrored)(const Pose&)) {
    // Walks a copy, since push_back may move the elements of the list it adds to.
    for (const Pose& pose : poses.Copy()) {
        poses.push_back(mirrored(pose));
    }
}

}  // namespace

void Repetition::Describe(TypeBuilder<Repetition>& type) {
    type.Field("Count", &Repetition::Count);
    type.Field("Step", &Repetition::Step);
    type.Field("Orbit", &Repetition::Orbit);
    type.Field("Pivot", &Repetition::Pivot);
    type.Field("Upright", &Repetition::Upright);
    type.Field("Mirror", &Repetition::Mirror);
}

List<Pose> Repetition::Copies(const Pose& first) const {
    List<Pose> poses;
    for (int copy = 0; copy < Count; ++copy) {
        const float steps = static_cast<float>(copy);
        const Quaternion swing = Quaternion::Euler(Orbit * steps);
        // Step is added after the swing and so keeps its direction: with Orbit y 45 and Step y 3,
        // copy 2 is swung by 90 degrees and raised 6 metres.
        poses.push_back({Pivot + swing * (first.Position - Pivot) + Step * steps,
                         Upright ? first.Rotation : swing * first.Rotation});
    }
    if (Mirror == Mirroring::X || Mirror == Mirroring::XZ) {
        AddImages(poses, MirroredInX);
    }
    // The images in X are mirrored again here, so a Count of 3 with XZ gives 12 poses. Nothing
    // drops duplicates: an unturned pose at x 0 gets an X image in the same spot.
    if (Mirror == Mirroring::Z || Mirror == Mirroring::XZ) {
        AddImages(poses, MirroredInZ);
    }
    return poses;
}

void Piece::Describe(TypeBuilder<Piece>& type) {
    type.Inherits<Repetition>();
    type.Field("Shape", &Piece::Shape);
    type.Field("Role", &Piece::Role);
    type.Field("At", &Piece::At);
    type.Field("To", &Piece::To);
    type.Field("Size", &Piece::Size);
    type.Field("Turn", &Piece::Turn);
    type.Field("Taper", &Piece::Taper);
    type.Field("Sides", &Piece::Sides);
    type.Field("Chamfer", &Piece::Chamfer);
    type.Field("Hollow", &Piece::Hollow);
    type.Field("Overhang", &Piece::Overhang);
    type.Field("Underside", &Piece::Underside);
    type.Field("SeeThrough", &Piece::SeeThrough);
    type.Field("ClearsNearLens", &Piece::ClearsNearLens);
    type.Field("DrawnApart", &Piece::DrawnApart);
    type.Field("Color", &Piece::Color);
    type.Field("Colors", &Piece::Colors);
    type.Field("Walls", &Piece::Walls);
    type.Field("StoreyHeight", &Piece::StoreyHeight);
    type.Field("TopColor", &Piece::TopColor);
    type.Field("Top", &Piece::Top);
    type.Field("BaseHeight", &Piece::BaseHeight);
    type.Field("BaseColor", &Piece::BaseColor);
    type.Field("Base", &Piece::Base);
    type.Field("Gloss", &Piece::Gloss);
    type.Field("Glow", &Piece::Glow);
    type.Field("Text", &Piece::Text);
    type.Field("TextColor", &Piece::TextColor);
}

}  // namespace Art
