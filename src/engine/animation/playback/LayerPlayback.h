#pragma once

#include "engine/animation/playback/StatePlayback.h"

namespace Engine {

/// A call that is due to a state's behaviours.
struct StateNotice {
    void (StateBehaviour::*Hook)(Animator&, const AnimatorStateInfo&) = nullptr;
    const AnimatorState* State = nullptr;
    AnimatorStateInfo Info;
};

/// What an update has to tell the game. It is told afterwards, when the game is free to change anything.
struct AnimatorNews {
    List<StateNotice> Notices;
    List<ClipEvent> Events;
};

/// One layer's state machine at work: the current state, and those that it is still fading from.
class LayerPlayback {
public:
    /// It begins in the first state, with `firstMotion` in place of that state's own if one is given.
    LayerPlayback(const AnimatorLayer& layer, int index, const AnimatorParameters& parameters, const ClipEdits& edits,
                  Ref<AnimatorMotion> firstMotion = nullptr);

    const AnimatorLayer& Layer() const { return *layer; }

    /// Oldest first; their weights sum to 1.
    const List<StatePlayback>& Playing() const { return playing; }
    const StatePlayback& Current() const { return playing.back(); }

    /// How much of a clip shows outside the mask, from 0 to 1.
    float ShareOutsideMask(const AnimationClip& clip) const { return clip.WholeBody ? 1.0f : maskLift; }

    /// Goes to this state at the next update, before any transition is tried.
    void Request(const AnimatorState& state, Ref<AnimatorMotion> motion, std::optional<float> startTime, float fade);

    /// `baseState` is the first layer's current state.
    void Update(float seconds, AnimatorName baseState, AnimatorParameters& parameters, const ClipEdits& edits,
                AnimatorNews& news);

    /// Covers the root motion of the layers before with this one's, as far as it drives the whole body.
    RootStep RootStepOver(RootStep below) const;

private:
    struct Entry {
        StatePlayback Playback;
        float Fade = 0.0f;
    };

    std::optional<Entry> Decide(AnimatorName baseState, AnimatorParameters& parameters);
    bool MayLeaveBy(const AnimatorTransition& transition) const;
    void Enter(Entry entry, AnimatorNews& news);
    void Fade(float seconds);
    void Notify(decltype(StateNotice::Hook) hook, AnimatorNews& news) const;

    const AnimatorLayer* layer;
    int index;
    List<StatePlayback> playing;
    std::optional<Entry> requested;
    float fadeSeconds = 0.0f;
    float maskLift;
    bool hasUpdated = false;
};

}  // namespace Engine
