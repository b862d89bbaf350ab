#pragma once

#include <optional>

#include "engine/math/Quaternion.h"

namespace Engine {

/// How much of a person turns towards what he looks at. Each counts from 0 to 1.
struct LookAtWeights {
    float Weight = 0.0f;  ///< scales the three that follow
    float Body = 0.0f;
    float Head = 1.0f;
    float Eyes = 0.0f;   ///< for skeletons with bones "eye.L" and "eye.R"
    float Clamp = 0.5f;  ///< 0 lets him turn right round, 0.5 a quarter turn, 1 not at all
};

/// Where a wrist is pulled to, in world space.
struct HandGoal {
    Vector3 Position;
    float PositionWeight = 0.0f;
    std::optional<Quaternion> Rotation;  ///< of the thing held: +z along the knuckles, +y out by the thumb
    Vector3 ElbowHint;
    float ElbowWeight = 0.0f;
};

/// What the listeners of an IK pass ask for. It starts empty in every pass.
struct IkGoals {
    Vector3 LookAtPosition;
    LookAtWeights LookAt;
    HandGoal LeftHand;
    HandGoal RightHand;
};

}  // namespace Engine
