/*
 * Turns the body poses of a subclass into animation channels. Generate asks BodyAt for each frame,
 * has SolveBones find the bones, mirrors them if wanted and writes the channels that Drives lets
 * through. Subclasses call this OnEnable before their own work, because it makes sure that `Book`
 * is set.
 */
#include "art/clips/HumanoidClip.h"

#include "engine/animation/clips/ClipFrames.h"
#include "engine/reflection/Describe.h"
#include "engine/scene/Assets.h"

namespace Art {

using namespace Engine;

void HumanoidClip::Describe(TypeBuilder<HumanoidClip>& type) {
    type.Inherits<AnimationClip>();
    type.Field("Book", &HumanoidClip::Book);
    type.Field("Mirror", &HumanoidClip::Mirror);
    type.Field("Only", &HumanoidClip::Only);
}

void HumanoidClip::OnEnable() {
    AnimationClip::OnEnable();
    if (!Book) {
        Book = Assets::Load<PoseBook>("animation/Poses");
    }
    for (const std::string& name : Only) {
        // A misspelt name would otherwise match no bone and silently leave its part of the body
        // undriven.
        if (std::ranges::none_of(EnumValues<HumanBone>(), [&](auto bone) { return Humanoid::NameOf(bone) == name; })) {
            throw Error("There is no bone \"{}\"", name);
        }
    }
}

void HumanoidClip::Generate(ClipFrames& result) const {
    List<BonePose> poses;
    for (int frame = 0; frame < result.Count(); ++frame) {
        const BonePose pose = SolveBones(BodyAt(result.TimeOf(frame)));
        // Mirroring comes after solving, so BodyAt always describes the unmirrored figure.
        poses.push_back(Mirror ? Mirrored(pose) : pose);
    }
    if (Drives(HumanBone::Hips)) {
        result.AddChannel({Humanoid::PathOf(HumanBone::Hips), ChannelKind::Position},
                          [&](int frame) { return ToChannelValue(poses[frame].Hips); });
    }
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        if (Drives(bone)) {
            result.AddChannel({Humanoid::PathOf(bone), ChannelKind::Rotation}, [&](int frame) {
                return ToChannelValue(poses[frame].Rotations[static_cast<int>(bone)]);
            });
        }
    }
    AnimationClip::Generate(result);
}

// Climbs from the bone through its parents until a name matches, and stops at the hips, which have
// no parent to ask. Naming an upper arm thus drives its hand too, but not the chest.
bool HumanoidClip::Drives(HumanBone bone) const {
    return Only.empty() || Only.Contains(Humanoid::NameOf(bone)) ||
           (bone != HumanBone::Hips && Drives(Humanoid::ParentOf(bone)));
}

}  // namespace Art
