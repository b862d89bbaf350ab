#pragma once

#include <array>

#include "engine/animation/Humanoid.h"
#include "engine/animation/ik/IkGoals.h"
#include "engine/base/Ref.h"

namespace Engine {

class Transform;

/// Bends a freshly posed skeleton towards goals: first the look, then the hands.
class HumanoidIk {
public:
    /// `top` faces the way the person does, and has the skeleton somewhere below it.
    explicit HumanoidIk(Transform& top);

    void Apply(const IkGoals& goals, float seconds);

private:
    /// Degrees to the right and downwards.
    struct Look {
        Vector2 Body;
        Vector2 Head;
        Vector2 Eyes;
    };

    Transform& Bone(HumanBone bone) const { return *bones[static_cast<int>(bone)]; }
    Look WantedLook(const IkGoals& goals) const;
    void TurnTowardsLook();
    void Reach(HumanBone hand, const HandGoal& goal);

    Transform& top;
    std::array<Ref<Transform>, Humanoid::BoneCount> bones;
    std::array<Ref<Transform>, 2> eyes;
    Look look;  ///< follows the wanted one closely, so that a change of weights is no jerk
};

}  // namespace Engine
