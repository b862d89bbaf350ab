#pragma once

#include <vector>

#include "engine/animation/graph/AnimatorName.h"

namespace Engine {

enum class ParameterKind { Float, Int, Bool, Trigger };

/// The values of one animator's parameters. All are kept as numbers; a bool or trigger is 0 or 1.
class AnimatorParameters {
public:
    struct Parameter {
        AnimatorName Name;
        ParameterKind Kind = ParameterKind::Float;
        float Value = 0.0f;
        float Smoothed = 0.0f;  ///< what blend trees see
    };

    /// Blend trees see the value through a lag of `smoothingSeconds`. Throws when the name is taken.
    void Declare(AnimatorName name, ParameterKind kind, float value = 0.0f, float smoothingSeconds = 0.0f);

    /// Null when there is none of that name.
    const Parameter* Find(AnimatorName name) const;

    /// Throws when there is none of that name.
    const Parameter& operator[](AnimatorName name) const;
    void Require(AnimatorName name) const { (*this)[name]; }

    void Set(AnimatorName name, float value);
    void Smooth(float seconds);

private:
    std::vector<Parameter> parameters;
    std::vector<float> lags;     ///< seconds, one for each parameter
    std::vector<int> lagging;    ///< the parameters whose lag is not zero
    std::vector<short> indexOf;  ///< by the number of a name; -1 for none
};

/// Closes the gap by the share that a lag of `lagSeconds` closes in `seconds`, and arrives exactly in the end.
float Approach(float value, float target, float lagSeconds, float seconds);

}  // namespace Engine
