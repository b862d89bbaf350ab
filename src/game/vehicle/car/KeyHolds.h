#pragma once

#include "engine/base/List.h"
#include "engine/input/Input.h"

namespace Game::Vehicle {

/// When a key was held, in the game's scaled time, as the frames report it, and how far a pull that eases out from each
/// press reached over a stretch of that time. A physics step asks for its own stretch, so a tap pulls as far whether
/// the frames that reported it were short or long.
class KeyHolds {
public:
    /// Takes in a frame's report: the part of the frame's time in which the key was held, and the scaled times at which
    /// that time began and ended. Each frame is reported once, in order.
    void Observe(Engine::Input::KeySpan span, double frameStart, double frameEnd);

    /// The mean, from `from` to `to`, of a pull that jumps to `bite` at each press, rises evenly from there to 1 after
    /// `easeSeconds`, and is 0 while the key is up.
    float MeanPull(double from, double to, float easeSeconds, float bite = 0.0f) const;

    /// How far that pull reaches at that time.
    float PullAt(double time, float easeSeconds, float bite = 0.0f) const;

    /// Whether the key was held at any time after that one.
    bool IsHeldAfter(double time) const;

    /// Forgets the holds that ended before that time.
    void ForgetBefore(double time);
    void Forget() { holds.clear(); }

private:
    struct Hold {
        double From = 0.0;
        double Until = 0.0;  ///< infinite while the key is still held
    };

    bool IsOpen() const;

    Engine::List<Hold> holds;
};

}  // namespace Game::Vehicle
