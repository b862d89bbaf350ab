/*
 * Holds changes to clips without touching the clips themselves. Replacements are looked up by the
 * clip's asset name, and events by the clip itself.
 */
#include "engine/animation/playback/ClipEdits.h"

namespace Engine {

void ClipEdits::Override(std::string_view clipName, Ref<AnimationClip> replacement) {
    // Keeps one entry for each name, so the latest replacement counts.
    overrides.RemoveIf([&](const auto& entry) { return entry.first == clipName; });
    overrides.emplace_back(clipName, replacement);
}

Ref<AnimationClip> ClipEdits::Played(Ref<AnimationClip> clip) const {
    const auto* found = overrides.FindIf([&](const auto& entry) { return entry.first == clip->AssetName(); });
    // An override with a null replacement gives back the clip itself.
    return found && found->second ? found->second : clip;
}

void ClipEdits::AddEvent(Ref<AnimationClip> clip, const ClipEvent& event) {
    List<ClipEvent>& own = OwnEventsOf(clip);
    // Keeps the list in order of time, which the search presumes; an event goes after those of the
    // same time.
    own.insert(std::ranges::upper_bound(own, event.Time, {}, &ClipEvent::Time), event);
}

void ClipEdits::RemoveEvents(Ref<AnimationClip> clip, std::string_view method) {
    OwnEventsOf(clip).RemoveIf([&](const ClipEvent& event) { return event.Method == method; });
}

const List<ClipEvent>& ClipEdits::EventsOf(const AnimationClip& clip) const {
    const auto* found = events.FindIf([&](const auto& entry) { return entry.first.Get() == &clip; });
    return found ? found->second : clip.Events;
}

List<ClipEvent>& ClipEdits::OwnEventsOf(Ref<AnimationClip> clip) {
    auto* found = events.FindIf([&](const auto& entry) { return entry.first == clip; });
    // The first edit copies the clip's events, and from then on `EventsOf` returns that copy, even
    // if all its events are removed.
    return found ? found->second : events.emplace_back(clip, clip->Events).second;
}

}  // namespace Engine
