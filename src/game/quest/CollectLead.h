#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class Transform;
}

namespace Game::Quests {

class CollectItemsTask;

/// What is still to collect for a task that has the hero take things from the people of a place: the things that the
/// felled of them dropped, and those of them who still carry theirs.
class CollectLead {
public:
    /// Metres by which another must be nearer the hero than the one led to last to take its place.
    static constexpr float NearerBy = 5.0f;

    /// The one to lead the hero to: a dropped thing before anyone who still carries one, the nearest of them to the
    /// hero, among those who stand within reach of the fight's place. The one led to last stays the lead while it is
    /// still to collect and none is `NearerBy` nearer, so that the arrow and the marker do not jump between two who
    /// stand about as near; a thing dropped meanwhile takes its place. None when nothing is left there.
    Engine::Ref<Engine::Transform> Next(const CollectItemsTask& task, Engine::Vector3 place, Engine::Vector3 hero);

    /// The one that `Next` answered last.
    const Engine::Ref<Engine::Transform>& Current() const { return last; }

private:
    Engine::Ref<Engine::Transform> last;
};

}  // namespace Game::Quests
