#pragma once

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// What one animator has changed about the clips that it shares with others.
class ClipEdits {
public:
    /// Plays `replacement`, with its events, wherever a clip of that name stands. None undoes it.
    void Override(std::string_view clipName, Ref<AnimationClip> replacement);
    Ref<AnimationClip> Played(Ref<AnimationClip> clip) const;

    void AddEvent(Ref<AnimationClip> clip, const ClipEvent& event);
    void RemoveEvents(Ref<AnimationClip> clip, std::string_view method);

    /// In order of time.
    const List<ClipEvent>& EventsOf(const AnimationClip& clip) const;

private:
    List<ClipEvent>& OwnEventsOf(Ref<AnimationClip> clip);

    List<std::pair<std::string, Ref<AnimationClip>>> overrides;
    List<std::pair<Ref<AnimationClip>, List<ClipEvent>>> events;
};

}  // namespace Engine
