/*
 * Keeps a clip's channels and root places as evenly spaced frames, and works out how far the root
 * travels between two phases. Channel values lie frame by frame, in the order in which the
 * channels were added.
 */
#include "engine/animation/clips/ClipFrames.h"

namespace Engine {

namespace {

/// Most clips never turn their root, so their moves are added up as they stand.
Vector3 TurnedBy(float yaw, Vector3 move) {
    return yaw == 0.0f ? move : Quaternion::AngleAxis(yaw, Vector3::Up) * move;
}

}  // namespace

// The next move is made in the axes that this step has turned: (0, 0, 1) with yaw 180, followed by
// the same step, ends at the origin.
RootStep RootStep::Then(const RootStep& next) const {
    return {Move + TurnedBy(Yaw, next.Move), Yaw + next.Yaw};
}

RootStep RootStep::Inverse() const {
    return {TurnedBy(-Yaw, -Move), -Yaw};
}

// The extra frame closes the last interval: 14.2 intervals round up to 15 and need 16 frames. Even
// a length of 0 gives two, as CursorAt relies on a following frame.
ClipFrames::ClipFrames(float length)
    : length(length), count(std::max(1, Math::CeilToInt(length * FramesPerSecond)) + 1) {}

// Each channel widens every row, so all values are laid out anew: from width 2 to 3, the row of
// frame 3 moves from index 6 to 9.
void ClipFrames::AddChannel(const ClipChannel& channel, const std::function<Vector4(int frame)>& valueAt) {
    const auto oldWidth = static_cast<std::ptrdiff_t>(channels.size());
    channels.push_back(channel.Number());
    std::vector<Vector4> laidOut;
    laidOut.reserve(values.size() + static_cast<std::size_t>(count));
    Vector4 previous;
    for (int frame = 0; frame < count; ++frame) {
        const auto row = values.begin() + frame * oldWidth;
        laidOut.insert(laidOut.end(), row, row + oldWidth);
        const Vector4 value = valueAt(frame);
        const bool mayBeFlipped = channel.Kind == ChannelKind::Rotation && frame > 0;
        // Each rotation takes the sign of the one stored before it, so that neighbouring frames
        // can be blended directly.
        previous = WeightedSum(value, mayBeFlipped ? SignToMatch(value, previous) : 1.0f, {}, 0.0f);
        laidOut.push_back(previous);
    }
    values = std::move(laidOut);
}

void ClipFrames::SetRoot(const std::function<RootStep(int frame)>& placeAt) {
    root.clear();
    for (int frame = 0; frame < count; ++frame) {
        root.push_back(placeAt(frame));
    }
}

ClipFrames::Cursor ClipFrames::CursorAt(float phase) const {
    const float place = Math::Clamp01(phase) * static_cast<float>(count - 1);
    // At phase 1 the place is the last frame; of 16 this gives frame 14 and fraction 1, so that
    // frame + 1 stays in range.
    const int frame = std::min(static_cast<int>(place), count - 2);
    return {frame, place - static_cast<float>(frame)};
}

RootStep ClipFrames::RootAt(double phase) const {
    const auto [frame, fraction] = CursorAt(static_cast<float>(phase));
    return {Vector3::Lerp(root[frame].Move, root[frame + 1].Move, fraction),
            Math::Lerp(root[frame].Yaw, root[frame + 1].Yaw, fraction)};
}

RootStep ClipFrames::RootBetween(double from, double to, bool loops) const {
    if (root.empty()) {
        return {};
    }
    if (to < from) {
        return RootBetween(to, from, loops).Inverse();
    }
    if (!loops) {
        // Undoing the starting place first gives the travel in the axes that the root had at
        // `from`.
        return RootAt(from).Inverse().Then(RootAt(to));
    }
    RootStep travel;
    // CursorAt clamps each pass to one cycle: 0.75 to 2.25 becomes 0.75 to 1, 0 to 1 and 0 to
    // 0.25, chained in that order.
    for (double cycle = std::floor(from); cycle < to; ++cycle) {
        travel = travel.Then(RootBetween(from - cycle, to - cycle, false));
    }
    return travel;
}

}  // namespace Engine
