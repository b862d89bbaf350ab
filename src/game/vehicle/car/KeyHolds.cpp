/*
 * Turns per-frame key reports into a list of timed holds and integrates an eased pull over them.
 * Observe extends or closes the last hold or appends a new one, so the holds stay in order without
 * overlapping. MeanPull and PullAt read the list without changing it, and ForgetBefore keeps it
 * short.
 */
#include "game/vehicle/car/KeyHolds.h"

#include <algorithm>
#include <limits>

#include "engine/math/Scalar.h"

namespace Game::Vehicle {

namespace {

// Infinity lets an open hold pass through the comparisons and std::min below without a special
// case.
constexpr double StillHeld = std::numeric_limits<double>::infinity();

/// The pull summed over the first `seconds` of a hold: its integral from the press on.
double PullSummedOver(double seconds, double easeSeconds, double bite) {
    if (seconds <= 0.0) {
        return 0.0;
    }
    if (easeSeconds <= 0.0) {
        return seconds;
    }
    // The ramp's area is a triangle up to easeSeconds, then grows by a full second per second;
    // both forms give easeSeconds / 2 where they meet. After 0.4 s with an ease of 0.4 and a bite
    // of 0.3, the sum is 0.12 + 0.7 * 0.2 = 0.26.
    const double eased = seconds <= easeSeconds ? seconds * seconds / (2.0 * easeSeconds) : seconds - easeSeconds / 2.0;
    return bite * seconds + (1.0 - bite) * eased;
}

}  // namespace

bool KeyHolds::IsOpen() const {
    // Only the last hold can be open, because Observe closes it before adding another.
    return !holds.empty() && holds.back().Until == StillHeld;
}

void KeyHolds::Observe(Engine::Input::KeySpan span, double frameStart, double frameEnd) {
    const auto at = [&](float place) { return frameStart + (frameEnd - frameStart) * static_cast<double>(place); };
    const bool isHeldOn = span.Until >= 1.0f;
    const bool isHeld = isHeldOn || span.Until > span.From;
    if (IsOpen()) {
        // A hold from an earlier frame goes on through this one, or ends in it, or ended as it began.
        if (isHeld && span.From <= 0.0f) {
            holds.back().Until = isHeldOn ? StillHeld : at(span.Until);
            return;
        }
        holds.back().Until = frameStart;
    }
    if (isHeld) {
        // In a frame from 10.00 to 10.02, a key pressed halfway and still down starts a hold at
        // 10.01 without an end.
        holds.push_back({at(span.From), isHeldOn ? StillHeld : at(span.Until)});
    }
}

float KeyHolds::MeanPull(double from, double to, float easeSeconds, float bite) const {
    // An empty stretch has no mean, and dividing by its length would fail, so the pull at that
    // moment stands in.
    if (to <= from) {
        return PullAt(to, easeSeconds, bite);
    }
    double summed = 0.0;
    for (const Hold& hold : holds) {
        const double start = std::max(from, hold.From);
        const double end = std::min(to, hold.Until);
        if (end > start) {
            // Both sums count from the press, so a stretch that starts mid-hold continues the
            // ease. With an ease of 0.4 and no bite, 0.1 to 0.2 s gives 0.05 - 0.0125 = 0.0375, a
            // mean of 0.375.
            summed += PullSummedOver(end - hold.From, easeSeconds, bite) -
                      PullSummedOver(start - hold.From, easeSeconds, bite);
        }
    }
    return static_cast<float>(summed / (to - from));
}

float KeyHolds::PullAt(double time, float easeSeconds, float bite) const {
    for (const Hold& hold : holds) {
        // The end is exclusive: at the moment of release the pull is already 0.
        if (hold.From <= time && time < hold.Until) {
            if (easeSeconds <= 0.0f) {
                return 1.0f;
            }
            return Engine::Math::Lerp(bite, 1.0f,
                                      Engine::Math::Clamp01(static_cast<float>((time - hold.From) / easeSeconds)));
        }
    }
    return 0.0f;
}

bool KeyHolds::IsHeldAfter(double time) const {
    return std::ranges::any_of(holds, [time](const Hold& hold) { return hold.Until > time; });
}

void KeyHolds::ForgetBefore(double time) {
    // A hold that ended exactly at that time stays, and an open one is never dropped.
    holds.RemoveIf([time](const Hold& hold) { return hold.Until < time; });
}

}  // namespace Game::Vehicle
