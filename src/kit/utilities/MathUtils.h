#pragma once

#include <array>
#include <string>

#include "engine/base/List.h"
#include "engine/math/Random.h"

namespace Pellum::Framework {

class IWeightable {
public:
    virtual ~IWeightable() = default;
    virtual float Weight() const = 0;
};

/// A range of numbers, and its weight among others.
class WeightDistribution final : public IWeightable {
public:
    WeightDistribution(float min, float max, float weight) : _min(min), _max(max), _weight(weight) {}

    float Min() const { return _min; }
    float Max() const { return _max; }
    float Weight() const override { return _weight; }
    void SetWeight(float weight) { _weight = weight; }

private:
    float _min;
    float _max;
    float _weight;
};

/// Draws from the shared random source, and a few things about numbers. Drawing from too little throws.
namespace MathUtils {

/// Different numbers from `min` to `max`, both included; empty when there cannot be so many.
Engine::List<int> RandomDistinctNumber(int min, int max, int count);

/// Fills `result` with different entries of `pool`, which is shuffled on the way.
void RandomDistinctNumberNonAlloc(Engine::List<int>& pool, Engine::List<int>& result);

/// Elements from different places; empty when there cannot be so many.
template <class T>
Engine::List<T> RandomSubComponentArray(const Engine::List<T>& array, int count) {
    Engine::List<T> drawn;
    for (const int index : RandomDistinctNumber(0, array.Count() - 1, count)) {
        drawn.push_back(array[index]);
    }
    return drawn;
}

inline Engine::List<int> RandomSubIntArray(const Engine::List<int>& array, int count) {
    return RandomSubComponentArray(array, count);
}

template <class T>
const T& GetRandomArrayElement(const Engine::List<T>& array) {
    return Engine::Random::Shared().Pick(array);
}

bool RandomBoolean(float probability = 0.5f);
int RandomSign(float probabilityOfPlus);
float RandomSignFloat(float probabilityOfPlus);
bool RollChance(float chance);
bool RollSuccessChance(float chance);

/// Ten slots, of which each index gets as many as its chance has tenths, and at least one.
Engine::List<int> GetChanceArray(const Engine::List<float>& chances);

/// An index, with a chance in proportion to its weight; 0 when no weight is positive.
int RandomIndexWeighted(const Engine::List<float>& weights);
int RandomIndexWeighted(const Engine::List<int>& weights);

template <std::derived_from<IWeightable> T>
int RandomWeighted(const Engine::List<T>& entries) {
    Engine::List<float> weights;
    for (const T& entry : entries) {
        weights.push_back(entry.Weight());
    }
    return RandomIndexWeighted(weights);
}

/// The weight that was drawn.
template <class Number>
Number RandomWeightedValue(const Engine::List<Number>& weights) {
    return weights[RandomIndexWeighted(weights)];
}

float RandomWeightedRange(const Engine::List<WeightDistribution>& ranges);

/// `min` plus a whole number of steps, up to `max`.
float RandomStep(float min, float max, float step);

/// The distance is uniform, so the points crowd towards the centre.
Engine::Vector2 RandomInsideCircle(Engine::Vector2 center, float radius);
Engine::Vector2 RandomInsideCircle(Engine::Vector2 center, float minimumRadius, float radius);

/// Evenly spaced, in the plane of x and y.
Engine::List<Engine::Vector3> GetPositionsInCircle(int count, Engine::Vector3 center, float radius);

/// Only turns the direction: there is no noise in it.
Engine::Vector3 AddNoiseDirectionVector(Engine::Vector3 direction, Engine::Vector3 axis, float degrees);

constexpr bool IsNegativeSign(float value) {
    return value < 0.0f;
}

constexpr bool IsPositiveSign(float value) {
    return value > 0.0f;
}

constexpr bool IsSameSign(float first, float second) {
    return first * second >= 0.0f;
}

constexpr bool IsSameSignPositive(float first, float second) {
    return first >= 0.0f && second >= 0.0f;
}

constexpr bool IsSameSignNegative(float first, float second) {
    return first < 0.0f && second < 0.0f;
}

/// Empty below 1.
std::string ToRomanNumber(int number);
int GreatestCommonDivisor(int first, int second);
int GCD(int first, int second);

/// Despite its name, towards zero: to a multiple of 10 to the given power.
int RoundUp(float value, int power);

/// Before the point; 0 between -1 and 1.
int GetNumberOfDigits(float value);

}  // namespace MathUtils

}  // namespace Pellum::Framework
