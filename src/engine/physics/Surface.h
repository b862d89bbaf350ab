#pragma once

namespace Engine {

/// How the values of two touching surfaces become one. When the surfaces disagree, the later member holds.
enum class CombineMode { Average, Minimum, Maximum };

/// How a collider slides and bounces.
struct Surface {
    float Friction = 0.6f;    ///< 0 is ice
    float Bounciness = 0.0f;  ///< the share of its speed that a body keeps in a bounce
    CombineMode FrictionCombine = CombineMode::Average;
    CombineMode BounceCombine = CombineMode::Average;
};

}  // namespace Engine
