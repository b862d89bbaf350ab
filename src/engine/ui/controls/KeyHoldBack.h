#pragma once

#include <string>

#include "engine/base/List.h"

namespace Engine {

struct ControlBinding;

/// Keys that have just closed a window, kept from the controls for a moment: a tap too many, made in the rhythm of
/// the taps that closed it, must not fall through to what the window covered. Each tap that it holds back holds them
/// for that moment again, so that they are free once the player has paused, but never for longer than twice the moment
/// after the window closed: a player who taps on in that rhythm is asking for what the key does now, as a reader who
/// taps a couple of seconds apart at a window that came after the talk is. A tap made while another of the game's
/// keys is held, as in a running jump, is meant and goes through; but not a key held since before the window closed,
/// as W is by a player who walked into a talk and kept it down while the talk ran. A window that came up after the
/// close and goes on with the very keys that closed it, as a reward does after a talk, is what they are pressed at once
/// it has been in sight for longer than a player takes to see it; a tap sooner than that was not made at it.
class KeyHoldBack {
public:
    /// How long a player takes to see what has come up, at the least.
    static constexpr double SightSeconds = 0.3;

    /// `givesWayOnceSeen`: a window that goes on with these keys takes them once it has been in sight for a moment,
    /// as one that came up after a talk does; not where the taps were the player's rhythm at play as the window came.
    void HoldBack(const ControlBinding& keys, float seconds, bool givesWayOnceSeen = true);

    /// Whether the control's keys that went down in this frame are all held back, so that it is not to be pressed.
    /// `inSightSince` is when the control came into sight, in unscaled seconds.
    bool Stops(const ControlBinding& control, double inSightSince);
    /// Whether keys are being held back from the control, which then has to tell how long it has been in sight.
    bool WatchesSightOf(const ControlBinding& control) const;

private:
    bool IsAnotherKeyHeld() const;

    List<std::string> heldKeys;
    float moment = 0.0f;   ///< seconds
    double until = -1.0;   ///< unscaled seconds
    double latest = -1.0;  ///< unscaled seconds: `until` goes no later
    int heldBackAt = -1;   ///< the frame in which the window closed
    bool givesWayToSight = true;
};

}  // namespace Engine
