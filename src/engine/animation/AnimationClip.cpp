/*
 * Turns tracks of keys into the frames that an animator plays. `OnEnable` refuses bad lengths,
 * keys and events before anything is generated, and the later code relies on that. The first call
 * of `Frames` runs `Generate`, which samples `ValueAt` of each track at the time of each frame and
 * stores the result as a channel or as root motion. Those frames are then kept for the life of the
 * clip, so changes to its tracks after that first call have no effect.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/clips/AnimatedMember.h"
#include "engine/animation/clips/ClipFrames.h"
#include "engine/reflection/Describe.h"

namespace Engine {

namespace {

constexpr std::string_view RootMotionProperty = "RootMotion";
constexpr int MostNumbersInAValue = 4;

// Number 0 of a key is its time, so the value starts at 1, and numbers left out count as 0: the
// key {0.5, 1, 2} gives (1, 2, 0, 0).
Vector4 ValueOfKey(const List<float>& key) {
    const auto number = [&](int index) { return key.HasIndex(index) ? key[index] : 0.0f; };
    return {number(1), number(2), number(3), number(4)};
}

// A property outside the table becomes a `Member` channel that carries its name along.
// "RootMotion" lands there too, so callers must test for it themselves.
ClipChannel ChannelOf(const ClipTrack& track) {
    constexpr std::pair<std::string_view, ChannelKind> OwnProperties[] = {{"Position", ChannelKind::Position},
                                                                          {"Euler", ChannelKind::Rotation},
                                                                          {"Scale", ChannelKind::Scale},
                                                                          {"Active", ChannelKind::Active}};
    for (const auto& [name, kind] : OwnProperties) {
        if (track.Property == name) {
            return {track.Path, kind};
        }
    }
    return {track.Path, ChannelKind::Member, track.Property};
}

void CheckTrack(const ClipTrack& track) {
    if (track.Keys.empty()) {
        throw Error("The track of \"{}\" has no keys", track.Property);
    }
    // Starts below any finite time, so the first key may lie anywhere; after it, two keys at the
    // same time are refused.
    float lastTime = -Math::Infinity;
    for (const List<float>& key : track.Keys) {
        if (key.Count() < 2 || key.Count() > 1 + MostNumbersInAValue || key.front() <= lastTime) {
            throw Error("Each key of \"{}\" must be a later time and one to four numbers", track.Property);
        }
        lastTime = key.front();
    }
    if (track.Property != RootMotionProperty && ChannelOf(track).Kind == ChannelKind::Member) {
        AnimatedMember::Check(track.Property);
    }
}

}  // namespace

void ClipEvent::Describe(TypeBuilder<ClipEvent>& type) {
    type.Field("Time", &ClipEvent::Time);
    type.Field("Method", &ClipEvent::Method);
    type.Field("Argument", &ClipEvent::Argument);
}

void ClipTrack::Describe(TypeBuilder<ClipTrack>& type) {
    type.Field("Path", &ClipTrack::Path);
    type.Field("Property", &ClipTrack::Property);
    type.Field("Keys", &ClipTrack::Keys);
    type.Field("Easing", &ClipTrack::Easing);
    type.Field("Stepped", &ClipTrack::Stepped);
}

// Finds the first key later than `time` and eases from the one before it. Outside the keys the
// nearest end holds. With linear keys {0, 10} and {2, 20}, time 1 lies halfway and gives 15. There
// must be at least one key, which `CheckTrack` sees to.
Vector4 ClipTrack::ValueAt(float time) const {
    const auto later = std::ranges::upper_bound(Keys, time, {}, [](const List<float>& key) { return key.front(); });
    if (later == Keys.begin() || later == Keys.end()) {
        return ValueOfKey(later == Keys.end() ? Keys.back() : Keys.front());
    }
    const List<float>& earlier = *(later - 1);
    // "Active" is a switch, so it holds its value even on a track that is not stepped.
    const bool holds = Stepped || Property == "Active";
    const float share = holds ? 0.0f : Eased(Easing, Math::InverseLerp(earlier.front(), later->front(), time));
    return WeightedSum(ValueOfKey(earlier), 1.0f - share, ValueOfKey(*later), share);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Inherits<AnimatorMotion>();
    type.Field("Length", &AnimationClip::Length);
    type.Field("Loop", &AnimationClip::Loop);
    type.Field("WholeBody", &AnimationClip::WholeBody);
    type.Field("Velocity", &AnimationClip::Velocity);
    type.Field("Tracks", &AnimationClip::Tracks);
    type.Field("Events", &AnimationClip::Events);
}
REGISTER_CLASS(AnimationClip);

void AnimationClip::OnEnable() {
    // Written as a negation so that a length that is not a number is refused as well.
    if (!(Length > 0.0f)) {
        throw Error("A clip's length must be above 0");
    }
    for (const ClipTrack& track : Tracks) {
        CheckTrack(track);
    }
    for (const ClipEvent& event : Events) {
        if (event.Time < 0.0f || event.Time > Length) {
            throw Error("The event \"{}\" lies outside the clip", event.Method);
        }
    }
    // Stable, so events at the same time keep the order in which they were written.
    std::ranges::stable_sort(Events, {}, &ClipEvent::Time);
}

const ClipFrames& AnimationClip::Frames() const {
    if (!frames) {
        ClipFrames generated(Length);
        Generate(generated);
        frames = std::make_shared<ClipFrames>(std::move(generated));
    }
    return *frames;
}

void AnimationClip::Generate(ClipFrames& result) const {
    if (Velocity != Vector3::Zero) {
        // Root motion is given as the way covered since the clip's start: at 2 m/s the frame at
        // 0.5 s holds 1 m.
        result.SetRoot([&](int frame) { return RootStep{Velocity * result.TimeOf(frame)}; });
    }
    for (const ClipTrack& track : Tracks) {
        const auto valueAt = [&](int frame) { return track.ValueAt(result.TimeOf(frame)); };
        const ClipChannel channel = ChannelOf(track);
        if (track.Property == RootMotionProperty) {
            result.SetRoot([&](int frame) { return RootStep{AsVector(valueAt(frame)), valueAt(frame).w}; });
        } else if (channel.Kind == ChannelKind::Rotation) {
            // The angles are eased first and turned into a quaternion afterwards, so keys from 0
            // to 360 degrees make a full turn instead of standing still.
            result.AddChannel(channel,
                              [&](int frame) { return ToChannelValue(Quaternion::Euler(AsVector(valueAt(frame)))); });
        } else {
            result.AddChannel(channel, valueAt);
        }
    }
}

void AnimationClip::Weigh(const AnimatorParameters& /*parameters*/, WeightedClip share, List<WeightedClip>& clips) {
    clips.push_back({this, share.Weight, share.OwnPace});
}

void AnimationClip::ListClips(List<Ref<AnimationClip>>& clips) {
    // A clip that several states share is listed once.
    clips.AddUnique(this);
}

}  // namespace Engine
