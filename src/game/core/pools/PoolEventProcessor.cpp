/*
 * Stores callbacks under a copy's object id and runs them in reverse order when the copy is
 * returned.
 */
#include "game/core/pools/PoolEventProcessor.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace Game {

void PoolEventProcessor::AddBeforeReturnToPoolEvent(const SceneObject& copy, PoolEvent event) {
    List<PoolEvent>& events = beforeReturnToPoolEvent[copy.Id()];
    const auto isSame = [&](const PoolEvent& other) {
        return other.Owner == event.Owner && other.Method == event.Method;
    };
    // Lambdas have an empty key, so two different ones of the same owner would look alike. They
    // are therefore added without the comparison.
    if (event.Method == FunctionKey{} || !events.FindIf(isSame)) {
        events.push_back(std::move(event));
    }
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(SceneObject& copy) {
    const auto found = beforeReturnToPoolEvent.find(copy.Id());
    if (found == beforeReturnToPoolEvent.end()) {
        return;
    }
    // The list stays in the map, so that the copy's next use finds its memory there.
    List<PoolEvent>& events = found->second;
    for (int index = events.Count() - 1; index >= 0; --index) {
        // The callable is moved to a local first, so it stays intact while it runs even if the
        // list changes.
        const auto call = std::move(events[index].Call);
        try {
            if (events[index].Owner) {
                call(copy);
            }
        } catch (const std::exception& error) {
            Log::Error("{}\nwhile returning {} to its pool", error.what(), copy.Path());
        }
    }
    events.clear();
}

}  // namespace Game
