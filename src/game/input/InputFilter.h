#pragma once

#include <algorithm>

#include "engine/base/List.h"
#include "engine/math/Vector.h"

namespace Game::Inputs {

/// A moving average in which each sample counts `coef` times as much as the next newer one. The oldest sample that it
/// holds does not count. It starts with zeros.
template <class Vector>
class MovingAverage {
public:
    explicit MovingAverage(int samplesNum = 10, float coef = 1.0f)
        : samples(static_cast<std::size_t>(std::max(samplesNum, 2))), weightCoef(coef) {}

    void AddSample(Vector sample) {
        std::shift_right(samples.begin(), samples.end(), 1);
        samples.front() = sample;
        Vector sum;
        float totalWeight = 0.0f;
        float weight = 1.0f;
        for (int age = 0; age < samples.Count() - 1; ++age) {
            sum += samples[age] * weight;
            totalWeight += weight;
            weight *= weightCoef;
        }
        value = sum / totalWeight;
    }

    Vector GetValue() const { return value; }
    /// Newest first.
    const Engine::List<Vector>& GetSamples() const { return samples; }
    int SampleCount() const { return samples.Count(); }

protected:
    Vector value;
    Engine::List<Vector> samples;
    float weightCoef;
};

class InputFilter : public MovingAverage<Engine::Vector2> {
public:
    using MovingAverage::MovingAverage;

    /// Replaces every sample. The value follows only with the next one.
    void Reset(Engine::Vector2 sample) { std::ranges::fill(samples, sample); }
};

class PositionFilter : public MovingAverage<Engine::Vector3> {
public:
    using MovingAverage::MovingAverage;

    /// Replaces every sample, and the value.
    void Reset(Engine::Vector3 sample) {
        std::ranges::fill(samples, sample);
        AddSample(sample);
    }
};

}  // namespace Game::Inputs
