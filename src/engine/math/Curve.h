#pragma once

#include "engine/base/List.h"

namespace Engine {

struct CurveKey {
    float Time = 0.0f;
    float Value = 0.0f;
    float InSlope = 0.0f;   ///< value per unit of time, arriving
    float OutSlope = 0.0f;  ///< and leaving

    bool operator==(const CurveKey&) const = default;
};

/// A number that varies with time, through keys joined by cubic pieces.
/// Content writes `[[0, 0], [1, 5]]` for straight pieces, `[time, value, inSlope, outSlope]` for a key with slopes,
/// and `{"keys": [...], "loop": true}` for a curve that repeats.
struct Curve {
    List<CurveKey> Keys;  ///< in order of time
    bool Loops = false;   ///< otherwise it keeps its end values outside the keys

    static Curve Constant(float value) { return {{{0.0f, value}}}; }
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    float EndTime() const { return Keys.empty() ? 0.0f : Keys.back().Time; }

    /// Points one key's slopes straight at its neighbours.
    void Straighten(int keyIndex);

    bool operator==(const Curve&) const = default;
};

}  // namespace Engine
