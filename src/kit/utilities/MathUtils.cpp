/*
 * Draws numbers, indices and points from the random source, and does small sums such as digits,
 * divisors and Roman numerals. Distinct draws shuffle part of a pool, and weighted draws end in
 * the RandomIndexWeighted that takes floats. Nothing is kept here between calls, so they need no
 * order.
 */
#include "kit/utilities/MathUtils.h"

#include <numeric>

#include "engine/base/Log.h"

using namespace Engine;

namespace Pellum::Framework::MathUtils {

List<int> RandomDistinctNumber(int min, int max, int count) {
    // Counted in 64 bits, since the full range of int has more numbers than an int can hold. A
    // `max` below `min` gives 0 or less, which refuses every count.
    const long long available = static_cast<long long>(max) - min + 1;
    if (count < 1 || count > available) {
        return {};
    }
    List<int> pool(available);
    // The start value is 64 bits wide because iota steps once past the last number, which would
    // overflow an int when `max` is the largest one.
    std::iota(pool.begin(), pool.end(), static_cast<long long>(min));
    List<int> result(count);
    RandomDistinctNumberNonAlloc(pool, result);
    return result;
}

// Each drawn entry is swapped behind the shrinking end, where later draws cannot reach it. From 1
// 2 3 4, drawing index 1 gives 2 and leaves 1 4 3 to draw from. `result` must not be longer than
// `pool`.
void RandomDistinctNumberNonAlloc(List<int>& pool, List<int>& result) {
    int remaining = pool.Count();
    for (int& drawn : result) {
        const int index = Random::Range(0, remaining);
        drawn = pool[index];
        std::swap(pool[index], pool[--remaining]);
    }
}

bool RandomBoolean(float probability) {
    return Random::Value() <= probability;
}

int RandomSign(float probabilityOfPlus) {
    return RandomBoolean(probabilityOfPlus) ? 1 : -1;
}

float RandomSignFloat(float probabilityOfPlus) {
    return static_cast<float>(RandomSign(probabilityOfPlus));
}

// A roll equal to the chance fails here, whereas RandomBoolean lets it pass.
bool RollChance(float chance) {
    return Random::Value() < chance;
}

bool RollSuccessChance(float chance) {
    return RollChance(chance);
}

List<int> GetChanceArray(const List<float>& chances) {
    constexpr int SlotCount = 10;
    List<int> slots(SlotCount);
    int next = 0;
    for (int index = 0; index < chances.Count(); ++index) {
        // Shares are rounded up: a chance of 0.25 takes 3 slots, and a chance of 0 still takes
        // one.
        for (int left = std::max(Math::CeilToInt(chances[index] * SlotCount), 1); left > 0; --left) {
            slots[next++] = index;
        }
    }
    return slots;
}

// Rolls a point along the summed weights and returns the index whose stretch holds it. With
// weights 1, 0 and 3, a roll of 2.5 passes the first sum, 1, and stops at index 2, where the sum
// is 4. Negative weights count as 0.
int RandomIndexWeighted(const List<float>& weights) {
    const auto addPositive = [](float sum, float weight) { return sum + std::max(weight, 0.0f); };
    const float roll = Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f, addPositive));
    float reached = 0.0f;
    for (int index = 0; index < weights.Count(); ++index) {
        reached = addPositive(reached, weights[index]);
        // Without the check on the weight, a roll of 0 would pick a leading entry that has no
        // weight.
        if (weights[index] > 0.0f && roll <= reached) {
            return index;
        }
    }
    return 0;
}

int RandomIndexWeighted(const List<int>& weights) {
    return RandomIndexWeighted(List<float>(weights.begin(), weights.end()));
}

float RandomWeightedRange(const List<WeightDistribution>& ranges) {
    // The list needs at least one range, because an empty one still yields index 0.
    const WeightDistribution& range = ranges[RandomWeighted(ranges)];
    return Random::Range(range.Min(), range.Max());
}

float RandomStep(float min, float max, float step) {
    if (min > max) {
        Log::Error("Min cannot be greater than max");
        return min;
    }
    // From 0 to 1 in steps of 0.25 there are 5 choices, so `max` can be drawn; with a `max` of 0.9
    // there are 4, ending at 0.75. A step of 0 must not reach the division.
    return step == 0.0f
               ? min
               : min + step * static_cast<float>(Random::Range(0, Math::TruncateToInt((max - min) / step + 1.0f)));
}

Vector2 RandomInsideCircle(Vector2 center, float radius) {
    return RandomInsideCircle(center, 0.0f, radius);
}

Vector2 RandomInsideCircle(Vector2 center, float minimumRadius, float radius) {
    constexpr float SmallestRadius = 0.01f;
    const float angle = 360.0f * Random::Value();
    return center +
           Vector2{Math::Cos(angle), Math::Sin(angle)} * Random::Range(std::max(minimumRadius, SmallestRadius), radius);
}

List<Vector3> GetPositionsInCircle(int count, Vector3 center, float radius) {
    List<Vector3> points;
    for (int index = 0; index < count; ++index) {
        // Angles are in degrees: four points stand at 0, 90, 180 and 270. A count of 0 never gets
        // to this division.
        const float angle = static_cast<float>(index) * 360.0f / static_cast<float>(count);
        points.push_back(center + Vector3{Math::Cos(angle), Math::Sin(angle), 0.0f} * radius);
    }
    return points;
}

Vector3 AddNoiseDirectionVector(Vector3 direction, Vector3 axis, float degrees) {
    return Quaternion::AngleAxis(degrees, axis) * direction;
}

std::string ToRomanNumber(int number) {
    // The order must stay descending, with pairs such as CM in their places, for the greedy loop
    // to work: 1994 becomes M, CM, XC, IV.
    constexpr std::pair<int, const char*> Numerals[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                        {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                                        {5, "V"},    {4, "IV"},   {1, "I"}};
    std::string text;
    for (const auto& [value, numeral] : Numerals) {
        for (; number >= value; number -= value) {
            text += numeral;
        }
    }
    return text;
}

int GreatestCommonDivisor(int first, int second) {
    // The remainder is taken in 64 bits because the smallest int divided by -1 overflows. 12 and
    // 18 go through (18, 12), (12, 6) and (6, 0) to 6. Negative input can give a negative result:
    // 4 and -6 give -2.
    return second == 0 ? first
                       : GreatestCommonDivisor(second, static_cast<int>(static_cast<long long>(first) % second));
}

int GCD(int first, int second) {
    return GreatestCommonDivisor(first, second);
}

int RoundUp(float value, int power) {
    const float unit = std::pow(10.0f, static_cast<float>(power));
    // 1234.5 with power 2 becomes 12.345, then 12, then 1200; -150 becomes -100.
    return Math::TruncateToInt(std::trunc(value / unit) * unit);
}

int GetNumberOfDigits(float value) {
    // 999 has a logarithm just under 3, and adding 1 before cutting gives 3. The first case also
    // keeps 0 away from the logarithm.
    return std::abs(value) < 1.0f ? 0 : Math::TruncateToInt(std::log10(std::abs(value)) + 1.0f);
}

}  // namespace Pellum::Framework::MathUtils
