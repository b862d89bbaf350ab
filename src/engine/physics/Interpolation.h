#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Pose.h"

namespace Engine {
class ShownWithTarget;
class Transform;
}  // namespace Engine

namespace Engine::Physics {

struct Body;

/// Shows moving bodies between their last two steps, since steps and frames do not line up.
class Interpolation {
public:
    void BeginStep(const std::vector<Body*>& movedBefore);
    void EndHooks() { areStepHooksRunning = false; }

    /// Code is about to put the body at `written`. A nudge from a step's hook is part of that step's motion; any other
    /// write is shown as it stands.
    void NoteWrite(Body& body, const Pose& written) const;

    void AddFollower(const ShownWithTarget& follower) { followers.push_back(&follower); }
    void RemoveFollower(const ShownWithTarget& follower) { std::erase(followers, &follower); }

    void Show(const std::vector<Body*>& moved, float stepFraction);
    void Hide();

private:
    void ShiftFollowers();

    bool areStepHooksRunning = false;
    std::vector<const ShownWithTarget*> followers;
    std::vector<Ref<Transform>> shown;
};

}  // namespace Engine::Physics
