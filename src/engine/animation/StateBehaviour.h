#pragma once

#include "engine/animation/graph/AnimatorName.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

class Animator;

/// Where a layer stands.
struct AnimatorStateInfo {
    AnimatorName Name;
    float NormalizedTime = 0.0f;  ///< in lengths since the start; it goes on past 1, looping or not
    float Length = 0.0f;          ///< seconds at speed 1
    int Layer = 0;
};

/// Game code that rides on a state, written in the state's "Behaviours" as `{"class": "Name", ...}`. Every animator
/// works with a copy of its own, so members may hold what belongs to one character.
class StateBehaviour : public DataAsset {
public:
    static void Describe(TypeBuilder<StateBehaviour>& type);

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

    /// At every update while the state is its layer's current one, the update that entered it included.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

    /// When the fade to another state begins.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace Engine
