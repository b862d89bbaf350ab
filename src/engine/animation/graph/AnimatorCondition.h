#pragma once

#include <vector>

#include "engine/animation/graph/AnimatorParameters.h"

namespace Engine {

/// A test of an animator's parameters, such as `GetIn && !ForceGet && VehicleType == 2 || Speed > 0.5`.
/// `&&` binds tighter than `||`, and there are no brackets. An empty one always holds.
class AnimatorCondition {
public:
    static void Describe(TypeBuilder<AnimatorCondition>& type);

    AnimatorCondition() = default;

    /// Throws when the text cannot be read.
    explicit AnimatorCondition(std::string_view text);

    /// Throws when it names a parameter that is not among these.
    void Check(const AnimatorParameters& parameters) const;

    bool Holds(const AnimatorParameters& parameters) const;

    /// Clears the triggers of the alternative that holds.
    void ConsumeTriggers(AnimatorParameters& parameters) const;

private:
    enum class Comparison { Equal, NotEqual, AtMost, AtLeast, Below, Above };

    struct Term {
        AnimatorName Parameter;
        Comparison Test = Comparison::NotEqual;
        float Operand = 0.0f;

        bool Holds(const AnimatorParameters& parameters) const;
    };
    using Alternative = std::vector<Term>;

    static Term ParseTerm(std::string_view text);
    const Alternative* FirstThatHolds(const AnimatorParameters& parameters) const;

    std::vector<Alternative> alternatives;
};

}  // namespace Engine
