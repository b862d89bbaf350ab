/*
 * Runs one animator layer as a state machine that cross-fades. An update decides on at most one
 * state to enter, with a waiting request ahead of transitions, then shifts the fade weights,
 * advances what still plays and moves the mask's lift. The current state stands at the back of
 * `playing`, and each step that changes weights keeps their sum at 1. Behaviours are not called
 * from here: notices and clip events are appended to the news, in the order in which they arise.
 */
#include "engine/animation/playback/LayerPlayback.h"

namespace Engine {

namespace {

constexpr float MaskFadeSeconds = 0.15f;
constexpr float SuppressedFadeSeconds = 0.15f;
constexpr int MostStatesAtOnce = 5;

Ref<AnimatorMotion> MotionFor(const AnimatorState& state, const AnimatorParameters& parameters) {
    return state.Motion ? state.Motion->Choose(parameters) : nullptr;
}

}  // namespace

// The first state starts at full weight and is weighed at once, so there is a current state with a
// blend before any update. The layer needs at least one state, and must outlive this object, which
// keeps its address.
LayerPlayback::LayerPlayback(const AnimatorLayer& layer, int index, const AnimatorParameters& parameters,
                             const ClipEdits& edits, Ref<AnimatorMotion> firstMotion)
    : layer(&layer), index(index), maskLift(layer.Mask.empty() ? 1.0f : 0.0f) {
    const AnimatorState& state = layer.States[0];
    StatePlayback& first =
        playing.emplace_back(state, firstMotion ? firstMotion : MotionFor(state, parameters), std::nullopt);
    first.Weight = 1.0f;
    first.PreviousWeight = 1.0f;
    first.Weigh(parameters, edits);
}

// A second request before the next update replaces the first.
void LayerPlayback::Request(const AnimatorState& state, Ref<AnimatorMotion> motion, std::optional<float> startTime,
                            float fade) {
    requested = Entry{{state, motion, startTime}, fade};
}

void LayerPlayback::Update(float seconds, AnimatorName baseState, AnimatorParameters& parameters,
                           const ClipEdits& edits, AnimatorNews& news) {
    std::optional<Entry> next = Decide(baseState, parameters);
    // The first update counts as an entry even if nothing is chosen, or the first state would
    // never get its `OnStateEnter`.
    const bool enters = next || !hasUpdated;
    if (next) {
        Enter(std::move(*next), news);
    }
    hasUpdated = true;
    if (enters) {
        // Weighing comes before the notice because the notice carries the state's length, which is
        // worked out there.
        playing.back().Weigh(parameters, edits);
        Notify(&StateBehaviour::OnStateEnter, news);
    }

    // Fading goes first since it drops the states that had run out of weight, so these are not
    // advanced and add no events.
    Fade(seconds);
    for (StatePlayback& state : playing) {
        state.Advance(seconds, parameters, edits, news.Events);
    }
    Notify(&StateBehaviour::OnStateUpdate, news);

    const bool isMasked = !layer->Mask.empty() && layer->MaskWhen.Holds(parameters);
    // At 0.15 seconds for the whole way, an update of 0.03 seconds moves the lift by 0.2. A layer
    // without a mask starts at 1 and stays there.
    maskLift = Math::MoveTowards(maskLift, isMasked ? 0.0f : 1.0f, seconds / MaskFadeSeconds);
}

std::optional<LayerPlayback::Entry> LayerPlayback::Decide(AnimatorName baseState, AnimatorParameters& parameters) {
    if (requested) {
        return std::exchange(requested, std::nullopt);
    }
    // Over any other base state the layer goes back to its first state. No transition is tried
    // meanwhile, so it consumes no triggers.
    if (!layer->OnlyOver.empty() && !layer->OnlyOver.Contains(baseState)) {
        const AnimatorState& first = layer->States[0];
        const Entry back{{first, MotionFor(first, parameters), std::nullopt}, SuppressedFadeSeconds};
        return &Current().State() == &first ? std::nullopt : std::optional(back);
    }
    for (const AnimatorTransition& transition : layer->Transitions) {
        if (!MayLeaveBy(transition) || !transition.When.Holds(parameters)) {
            continue;
        }
        const AnimatorState& state = *layer->FindState(transition.To);
        const Ref<AnimatorMotion> motion = MotionFor(state, parameters);
        // A motion with nothing to offer rules the transition out before its triggers are
        // consumed, which leaves them to a later one. A state that has no motion at all can still
        // be entered.
        if (state.Motion && !motion) {
            continue;
        }
        transition.When.ConsumeTriggers(parameters);
        for (const AnimatorName name : transition.Clears) {
            parameters.Set(name, 0.0f);
        }
        // The first transition that fits ends the search even if it leads to what already plays.
        // Its triggers and `Clears` have then taken effect, but the state runs on. Another motion
        // for the same state counts as a new entry.
        const bool goesOn = &state == &Current().State() && motion == Current().Motion() && !transition.Restart;
        return goesOn ? std::nullopt : std::optional(Entry{{state, motion, std::nullopt}, transition.Fade});
    }
    return std::nullopt;
}

// `After` binds every transition. Beyond that, one that lists its origins is judged by the list
// alone, past `Locked` and `Hold`; one without a list needs `Urgent`, or an unlocked state that
// has played its `Hold`. With a `Hold` of 0.8 and a progress of 0.5, only the first two kinds get
// out.
bool LayerPlayback::MayLeaveBy(const AnimatorTransition& transition) const {
    const AnimatorState& state = Current().State();
    const float progress = Current().Progress();
    if (transition.After > 0.0f && progress < transition.After) {
        return false;
    }
    if (!transition.From.empty()) {
        return transition.From.Contains(state.Name);
    }
    return transition.Urgent || (!state.Locked && (state.Hold <= 0.0f || progress >= state.Hold));
}

void LayerPlayback::Enter(Entry entry, AnimatorNews& news) {
    if (hasUpdated) {
        // This must come before the new state is added, as a notice is about the state at the
        // back.
        Notify(&StateBehaviour::OnStateExit, news);
    }
    // A first state that has never been played is nothing to fade from.
    fadeSeconds = hasUpdated ? entry.Fade : 0.0f;
    if (fadeSeconds <= 0.0f) {
        playing.clear();
        entry.Playback.Weight = 1.0f;
    } else if (playing.Count() == MostStatesAtOnce) {
        // The oldest state's share passes to the next one to keep the sum at 1: weights of 0.1 and
        // 0.2 become a single 0.3.
        playing[1].Weight += playing[0].Weight;
        playing.RemoveAt(0);
    }
    playing.push_back(std::move(entry.Playback));
}

void LayerPlayback::Fade(float seconds) {
    // A state that reached no weight in the last update was kept to be drawn up to that moment.
    const StatePlayback* current = &playing.back();
    if (current->Weight >= 1.0f) {
        playing.erase(playing.begin(), playing.end() - 1);
        playing.back().PreviousWeight = 1.0f;
        return;
    }
    // If the current state stands at 0.5 and gains 0.25, the others are scaled by 0.25 / 0.5 and
    // fall from 0.5 to 0.25 in total. A weight below 1 means that the state was entered with a
    // fade, so `fadeSeconds` is above 0 here.
    const float weight = std::min(1.0f, current->Weight + seconds / fadeSeconds);
    const float kept = (1.0f - weight) / (1.0f - current->Weight);
    for (StatePlayback& state : playing) {
        state.PreviousWeight = state.Weight;
        state.Weight = &state == current ? weight : state.Weight * kept;
    }
}

void LayerPlayback::Notify(decltype(StateNotice::Hook) hook, AnimatorNews& news) const {
    if (!Current().State().Behaviours.empty()) {
        news.Notices.push_back({hook, &Current().State(), Current().Info(index)});
    }
}

RootStep LayerPlayback::RootStepOver(RootStep below) const {
    RootStep own;
    float cover = 0.0f;
    for (const StatePlayback& state : playing) {
        for (const WeightedClip& clip : state.Clips()) {
            const float weight = state.Weight * clip.Weight * ShareOutsideMask(*clip.Clip);
            const RootStep step = state.RootStepOf(clip);
            own = {own.Move + step.Move * weight, own.Yaw + step.Yaw * weight};
            cover += weight;
        }
    }
    // Masked clips count only by the mask's lift. With a cover of 0.25, three quarters of the
    // motion below remain; a cover above 1 leaves none of it, rather than a negative share.
    const float kept = std::max(0.0f, 1.0f - cover);
    return {own.Move + below.Move * kept, own.Yaw + below.Yaw * kept};
}

}  // namespace Engine
