#pragma once

#include "art/clips/HumanoidClip.h"
#include "art/clips/PoseTimeline.h"

namespace Art {

/// A clip from key poses. A looping one comes back to its first key by itself.
class PoseClip final : public HumanoidClip {
public:
    static void Describe(Engine::TypeBuilder<PoseClip>& type);

    struct Key : PoseSketch {
        static void Describe(Engine::TypeBuilder<Key>& type);

        float Time = 0.0f;  ///< seconds
        KeyEase Ease = KeyEase::Smooth;
    };

    Engine::List<Key> Keys;  ///< in order of time

protected:
    void OnEnable() override;
    BodyPose BodyAt(float seconds) const override { return timeline->At(seconds); }

private:
    std::optional<PoseTimeline> timeline;
};

}  // namespace Art
