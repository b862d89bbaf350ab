#pragma once

#include <optional>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/clips/ClipFrames.h"
#include "engine/animation/playback/ClipEdits.h"

namespace Engine {

/// One visit to a state: its clocks, and its blend as of the last update.
class StatePlayback {
public:
    /// Without a start time it begins at the end from which its speed leads away.
    StatePlayback(const AnimatorState& state, Ref<AnimatorMotion> motion, std::optional<float> startTime);

    float Weight = 0.0f;
    float PreviousWeight = 0.0f;  ///< before the last update

    const AnimatorState& State() const { return *state; }
    Ref<AnimatorMotion> Motion() const { return motion; }
    const List<WeightedClip>& Clips() const { return clips; }
    Ref<AnimationClip> HeaviestClip() const;
    AnimatorStateInfo Info(int layer) const;

    /// How many lengths it has played, whichever way.
    float Progress() const { return static_cast<float>(playsFromEnd ? 1.0 - time : time); }

    /// Works out the blend, which `Advance` does too.
    void Weigh(const AnimatorParameters& parameters, const ClipEdits& edits);

    /// Moves the clocks on, and appends the events that the heaviest clip passes.
    void Advance(float seconds, const AnimatorParameters& parameters, const ClipEdits& edits, List<ClipEvent>& events);

    /// The travel of one of its clips in the last update.
    RootStep RootStepOf(const WeightedClip& clip) const;

    /// Where one of its clips stood at that fraction of the last update, from 0 to 1.
    float PhaseOf(const WeightedClip& clip, float fraction) const;

private:
    /// A stretch of a clip's unwrapped phases.
    struct Span {
        double From = 0.0;
        double To = 0.0;
    };

    const WeightedClip* Heaviest() const;
    Span LastSpanOf(const WeightedClip& clip) const;
    void CollectEvents(const WeightedClip& clip, const List<ClipEvent>& marks, List<ClipEvent>& events) const;

    const AnimatorState* state;
    Ref<AnimatorMotion> motion;
    List<WeightedClip> clips;
    float length = 1.0f;
    double time = 0.0;  ///< normalised
    double previousTime = 0.0;
    double clock = 0.0;  ///< seconds, for clips at their own pace
    double previousClock = 0.0;
    bool hasStartTime;
    bool playsFromEnd = false;
    bool hasAdvanced = false;
};

}  // namespace Engine
