/*
 * Resolves the sketched keys once, in OnEnable, into a timeline that BodyAt then only samples.
 * BodyAt needs OnEnable to have succeeded, since the timeline is empty until then.
 */
#include "art/clips/PoseClip.h"

#include "engine/reflection/Describe.h"

namespace Art {

using namespace Engine;

void PoseClip::Key::Describe(TypeBuilder<Key>& type) {
    type.Inherits<PoseSketch>();
    type.Field("Time", &Key::Time);
    type.Field("Ease", &Key::Ease);
}

void PoseClip::Describe(TypeBuilder<PoseClip>& type) {
    type.Inherits<HumanoidClip>();
    type.Field("Keys", &PoseClip::Keys);
}
REGISTER_CLASS(PoseClip);

void PoseClip::OnEnable() {
    HumanoidClip::OnEnable();
    // Looks for a key that is not earlier than its successor, so equal times are refused too: 0,
    // 0.5, 0.5 throws.
    const bool isInOrder = std::ranges::adjacent_find(Keys, std::greater_equal(), &Key::Time) == Keys.end();
    if (Keys.empty() || !isInOrder || Keys.back().Time > Length) {
        throw Error("A clip needs keys, each later than the one before and none after its end");
    }
    List<PoseTimeline::Key> poses;
    PlacedPose pose{RestPose()};
    for (const Key& key : Keys) {
        // The pose is carried on unplaced, so a key inherits `Place` and `Facing` without their
        // being applied twice.
        pose = key.Over(pose, *Book);
        poses.push_back({key.Time, key.Ease, pose.InModelSpace()});
    }
    timeline.emplace(std::move(poses), Length, Loop);
}

}  // namespace Art
