#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/animation/clips/ClipChannel.h"

namespace Engine {

/// A move and a turn about the vertical, in the axes that the body had before them.
struct RootStep {
    Vector3 Move;
    float Yaw = 0.0f;  ///< degrees

    RootStep Then(const RootStep& next) const;
    RootStep Inverse() const;
};

/// A clip as it is played: each channel's value, and the root's place, at evenly spaced moments.
/// A phase is a time as a share of the clip's length: 0 at the first frame, 1 at the last.
class ClipFrames {
public:
    static constexpr float FramesPerSecond = 60.0f;

    /// The two frames around a phase, and how far it lies towards the second.
    struct Cursor {
        int Frame = 0;
        float Fraction = 0.0f;
    };

    explicit ClipFrames(float length);

    int Count() const { return count; }
    float TimeOf(int frame) const { return length * static_cast<float>(frame) / static_cast<float>(count - 1); }

    void AddChannel(const ClipChannel& channel, const std::function<Vector4(int frame)>& valueAt);
    void SetRoot(const std::function<RootStep(int frame)>& placeAt);

    /// The numbers of the channels.
    std::span<const int> Channels() const { return channels; }
    Cursor CursorAt(float phase) const;

    /// The value of the channel with that index in `Channels`. A rotation is a little short of unit length.
    Vector4 ValueAt(Cursor cursor, int index) const {
        const std::size_t width = channels.size();
        const Vector4* before =
            &values[static_cast<std::size_t>(cursor.Frame) * width + static_cast<std::size_t>(index)];
        return WeightedSum(before[0], 1.0f - cursor.Fraction, before[width], cursor.Fraction);
    }

    /// The root's travel between two phases, which for a looping clip may lie in any cycles and in either order.
    RootStep RootBetween(double from, double to, bool loops) const;

private:
    RootStep RootAt(double phase) const;

    float length;
    int count;
    std::vector<int> channels;
    /// Frame by frame, so that a pose of all channels is read from one stretch of memory.
    std::vector<Vector4> values;
    std::vector<RootStep> root;  ///< empty when it stands still
};

}  // namespace Engine
