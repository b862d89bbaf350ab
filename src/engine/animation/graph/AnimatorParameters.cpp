/*
 * Keeps an animator's parameters in the order of their declaration and finds them through a table
 * indexed by the number of the name. Setting a value changes what conditions see at once; for a
 * parameter with a lag, `Smooth` then brings the smoothed copy after it, a step at a time.
 */
#include "engine/animation/graph/AnimatorParameters.h"

#include "engine/base/Error.h"
#include "engine/math/Scalar.h"

namespace Engine {

void AnimatorParameters::Declare(AnimatorName name, ParameterKind kind, float value, float smoothingSeconds) {
    if (Find(name)) {
        throw Error("The animator parameter \"{}\" is declared twice", name.Text());
    }
    const int index = static_cast<int>(parameters.size());
    // Names are numbered across the program, so the table can have gaps, which hold -1. A first
    // parameter whose name is number 7 makes eight entries.
    indexOf.resize(std::max<std::size_t>(indexOf.size(), name.Number() + 1), -1);
    indexOf[name.Number()] = static_cast<short>(index);
    parameters.push_back({name, kind, value, value});
    lags.push_back(smoothingSeconds);
    if (smoothingSeconds > 0.0f) {
        lagging.push_back(index);
    }
}

const AnimatorParameters::Parameter* AnimatorParameters::Find(AnimatorName name) const {
    const int index = name.Number() < std::ssize(indexOf) ? indexOf[name.Number()] : -1;
    return index < 0 ? nullptr : &parameters[index];
}

const AnimatorParameters::Parameter& AnimatorParameters::operator[](AnimatorName name) const {
    const Parameter* parameter = Find(name);
    if (!parameter) {
        throw Error("There is no animator parameter \"{}\"", name.Text());
    }
    return *parameter;
}

void AnimatorParameters::Set(AnimatorName name, float value) {
    const std::ptrdiff_t index = &(*this)[name] - parameters.data();
    parameters[index].Value = value;
    // `Smooth` visits only the parameters with a lag, so the others must be brought level here.
    if (lags[index] <= 0.0f) {
        parameters[index].Smoothed = value;
    }
}

void AnimatorParameters::Smooth(float seconds) {
    for (const int index : lagging) {
        Parameter& parameter = parameters[index];
        parameter.Smoothed = Approach(parameter.Smoothed, parameter.Value, lags[index], seconds);
    }
}

float Approach(float value, float target, float lagSeconds, float seconds) {
    constexpr float Arrived = 1e-3f;
    if (lagSeconds <= 0.0f || std::abs(target - value) < Arrived) {
        return target;
    }
    // With a lag of 0.2 s, a step of 0.2 s from 0 towards 1 reaches about 0.63. Two steps of 0.1 s
    // come to the same, so the frame rate hardly matters.
    return Math::Lerp(target, value, std::exp(-seconds / lagSeconds));
}

}  // namespace Engine
