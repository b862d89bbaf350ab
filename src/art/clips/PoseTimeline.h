#pragma once

#include "art/clips/BodyPose.h"
#include "engine/base/List.h"

namespace Art {

/// How a key pose is reached from the one before.
enum class KeyEase {
    Smooth,  ///< on a curve that flows through the keys, never overshoots, and rests where the motion turns back
    Linear,  ///< at full speed all the way, as a blow in mid-swing
    In,      ///< gathering speed, as a fall
    Out,     ///< with a snap at the start and a soft stop
};

/// Key poses in order of time, and the poses between them.
class PoseTimeline {
public:
    struct Key {
        float Time = 0.0f;
        KeyEase Ease = KeyEase::Smooth;
        BodyPose Body;
    };

    /// Needs at least one key. A looping one comes back to its first key at `length`.
    PoseTimeline(Engine::List<Key> keys, float length, bool loops);

    BodyPose At(float time) const;

private:
    static constexpr int NumberCount = sizeof(BodyPose) / sizeof(float);
    using Numbers = std::array<float, NumberCount>;

    void FillUnusedAngles();
    Numbers SlopesAfter(int key) const;
    Numbers TangentsAt(int key) const;

    Engine::List<Key> keys;
    bool loops;
};

}  // namespace Art
