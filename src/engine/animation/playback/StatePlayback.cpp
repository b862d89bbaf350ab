/*
 * Keeps the clocks and the blend of one visit to a state. `time` counts lengths and is shared by
 * the clips that run in step, while `clock` counts seconds for those at their own pace. Each
 * advance weighs the clips, stores the old clocks, moves both and collects events. Phases, root
 * travel and events are all measured on that same last span, so they agree with each other.
 */
#include "engine/animation/playback/StatePlayback.h"

namespace Engine {

StatePlayback::StatePlayback(const AnimatorState& state, Ref<AnimatorMotion> motion, std::optional<float> startTime)
    : state(&state),
      motion(motion),
      time(startTime.value_or(0.0f)),
      previousTime(time),
      hasStartTime(startTime.has_value()) {}

// The result points into `clips` and is stale once the blend is weighed again.
const WeightedClip* StatePlayback::Heaviest() const {
    return clips.empty() ? nullptr : &*std::ranges::max_element(clips, {}, &WeightedClip::Weight);
}

Ref<AnimationClip> StatePlayback::HeaviestClip() const {
    return clips.empty() ? nullptr : Heaviest()->Clip;
}

AnimatorStateInfo StatePlayback::Info(int layer) const {
    return {state->Name, static_cast<float>(time), length, layer};
}

void StatePlayback::Weigh(const AnimatorParameters& parameters, const ClipEdits& edits) {
    clips.clear();
    if (motion) {
        motion->Weigh(parameters, {}, clips);
    }
    float weightInStep = 0.0f;
    float weightedLength = 0.0f;
    for (WeightedClip& clip : clips) {
        // The swap comes before any length is read, so that a replacement's own length counts.
        clip.Clip = edits.Played(clip.Clip);
        if (!clip.OwnPace) {
            weightInStep += clip.Weight;
            weightedLength += clip.Weight * clip.Clip->Length;
        }
    }
    if (weightInStep > 0.0f) {
        // Clips in step share one averaged length: 1 second at weight 0.25 and 2 seconds at 0.75
        // give 1.75. If all go at their own pace the heaviest sets it, and without clips the
        // former length stays.
        length = weightedLength / weightInStep;
    } else if (!clips.empty()) {
        length = HeaviestClip()->Length;
    }
}

void StatePlayback::Advance(float seconds, const AnimatorParameters& parameters, const ClipEdits& edits,
                            List<ClipEvent>& events) {
    Weigh(parameters, edits);
    const float speed = state->Speed * (state->SpeedBy.IsEmpty() ? 1.0f : parameters[state->SpeedBy].Value);
    const WeightedClip* heaviest = Heaviest();
    // Only a first advance can move the start to the end, as the speed and the clip are not known
    // earlier. A looping clip needs no such jump. `previousTime` is taken after it, so the jump
    // counts as neither travel nor passed events.
    if (!hasAdvanced && !hasStartTime && speed < 0.0f && heaviest && !heaviest->Clip->Loop) {
        playsFromEnd = true;
        time = 1.0;
    }
    previousTime = time;
    previousClock = clock;
    clock += seconds * speed;
    time += seconds * speed / length;
    if (heaviest) {
        CollectEvents(*heaviest, edits.EventsOf(*heaviest->Clip), events);
    }
    // This is set last because `CollectEvents` uses it to recognise the first advance.
    hasAdvanced = true;
}

StatePlayback::Span StatePlayback::LastSpanOf(const WeightedClip& clip) const {
    return clip.OwnPace ? Span{previousClock / clip.Clip->Length, clock / clip.Clip->Length} : Span{previousTime, time};
}

RootStep StatePlayback::RootStepOf(const WeightedClip& clip) const {
    const Span span = LastSpanOf(clip);
    return clip.Clip->Frames().RootBetween(span.From, span.To, clip.Clip->Loop);
}

float StatePlayback::PhaseOf(const WeightedClip& clip, float fraction) const {
    const Span span = LastSpanOf(clip);
    const double phase = span.From + (span.To - span.From) * fraction;
    // Looping phases are wrapped, also below zero: 1.2 becomes 0.2 and -0.1 becomes 0.9. Others
    // are passed on as they are, even past the end.
    return static_cast<float>(clip.Clip->Loop ? phase - std::floor(phase) : phase);
}

/// An update owns the moment at which it ends; the first one also owns that at which it starts.
void StatePlayback::CollectEvents(const WeightedClip& clip, const List<ClipEvent>& marks,
                                  List<ClipEvent>& events) const {
    if (marks.empty()) {
        return;
    }
    const auto [from, to] = LastSpanOf(clip);
    const auto [low, high] = std::minmax(from, to);
    const bool loops = clip.Clip->Loop;
    const int firstNew = events.Count();
    // A cycle that ends just where this update starts is over, so its last mark is not this update's.
    for (double cycle = loops ? std::floor(low) : 0.0; cycle <= (loops ? high : 0.0); ++cycle) {
        for (const ClipEvent& mark : marks) {
            // Marks are placed on the unwrapped scale: one at 0.5 seconds of a 2-second clip falls
            // at 3.25 in cycle 3. A clip that does not loop has cycle 0 alone.
            const double moment = cycle + static_cast<double>(mark.Time) / clip.Clip->Length;
            if (moment >= low && moment <= high && (moment != from || !hasAdvanced)) {
                events.push_back(mark);
            }
        }
    }
    // Marks were gathered in rising order, but backwards play meets the latest first. Events
    // already in the list keep their place.
    if (to < from) {
        std::reverse(events.begin() + firstNew, events.end());
    }
}

}  // namespace Engine
