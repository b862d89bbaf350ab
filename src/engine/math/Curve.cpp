/*
 * Evaluates a curve by finding the two keys around a time and joining them with a cubic piece.
 * Straighten derives slopes from neighbouring keys, and Linear builds on it.
 */
#include "engine/math/Curve.h"

#include "engine/math/Scalar.h"

namespace Engine {

namespace {

float SlopeBetween(const CurveKey& from, const CurveKey& to) {
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0.0f;
}

float Hermite(const CurveKey& from, const CurveKey& to, float time) {
    const float span = to.Time - from.Time;
    const float done = (time - from.Time) / span;
    const float left = 1.0f - done;
    // The bend adds the slopes to a flat-ended ease. From 0 to 5 over one unit with both slopes 5,
    // at 0.25 the ease gives 0.78 and the bend 0.47: 1.25, as on a straight line.
    const float bend = span * done * left * (from.OutSlope * left - to.InSlope * done);
    return Math::SmoothStep(from.Value, to.Value, done) + bend;
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.Straighten(0);
    curve.Straighten(1);
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) {
        return 0.0f;
    }
    const float start = Keys.front().Time;
    const float wrapped = Loops ? start + Math::Repeat(time - start, EndTime() - start) : time;
    // Finds the first key strictly later than the time, so the span that Hermite divides by is
    // above zero even when two keys share a time.
    const auto next = std::ranges::upper_bound(Keys, wrapped, {}, &CurveKey::Time);
    if (next == Keys.begin()) {
        return Keys.front().Value;
    }
    return next == Keys.end() ? Keys.back().Value : Hermite(*std::prev(next), *next, wrapped);
}

void Curve::Straighten(int keyIndex) {
    CurveKey& key = Keys[keyIndex];
    key.InSlope = Keys.HasIndex(keyIndex - 1) ? SlopeBetween(Keys[keyIndex - 1], key) : 0.0f;
    key.OutSlope = Keys.HasIndex(keyIndex + 1) ? SlopeBetween(key, Keys[keyIndex + 1]) : 0.0f;
}

}  // namespace Engine
