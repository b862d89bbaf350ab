/*
 * Keeps the keys that closed a window from pressing controls for a short, renewable time. HoldBack
 * records the keys and two deadlines; Stops is then asked about a control in the frame in which
 * its keys go down. Each press that it stops moves the nearer deadline on, so asking is not free
 * of effects. The deadlines and the time in sight must share the unscaled clock.
 */
#include "engine/ui/controls/KeyHoldBack.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/input/Bindings.h"
#include "engine/input/Devices.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace Engine {

void KeyHoldBack::HoldBack(const ControlBinding& keys, float seconds, bool givesWayOnceSeen) {
    heldKeys = keys.Keys;
    givesWayToSight = givesWayOnceSeen;
    moment = seconds;
    until = Time::ExactUnscaledNow() + seconds;
    latest = Time::ExactUnscaledNow() + 2.0 * seconds;
    heldBackAt = Time::FrameCount();
}

bool KeyHoldBack::IsAnotherKeyHeld() const {
    const auto isOther = [this](const std::string& key) {
        // The press must date from the closing frame or later, and mouse keys do not count.
        return !key.empty() && !heldKeys.Contains(key) && !Devices::IsMouseKey(key) && Input::Key(key) &&
               Input::KeyDownFrame(key) >= heldBackAt;
    };
    for (const auto& [name, control] : SystemOf<InputSystem>().Bindings.Controls) {
        if (std::ranges::any_of(control.Keys, isOther) || isOther(control.Up) || isOther(control.Down) ||
            isOther(control.Left) || isOther(control.Right)) {
            return true;
        }
    }
    return false;
}

bool KeyHoldBack::WatchesSightOf(const ControlBinding& control) const {
    return givesWayToSight && Time::ExactUnscaledNow() < until && control.Keys == heldKeys;
}

bool KeyHoldBack::Stops(const ControlBinding& control, double inSightSince) {
    const double now = Time::ExactUnscaledNow();
    if (now >= until || (WatchesSightOf(control) && now - inSightSince >= SightSeconds)) {
        return false;
    }
    const auto isHeldBack = [this](const std::string& key) { return heldKeys.Contains(key); };
    const auto wentDown = [](const std::string& key) { return !key.empty() && Input::KeyDown(key); };
    const bool anyOtherWentDown =
        std::ranges::any_of(control.Keys, [&](const std::string& key) { return wentDown(key) && !isHeldBack(key); }) ||
        wentDown(control.Up) || wentDown(control.Down) || wentDown(control.Left) || wentDown(control.Right);
    const bool anyHeldBackWentDown =
        std::ranges::any_of(control.Keys, [&](const std::string& key) { return wentDown(key) && isHeldBack(key); });
    // One fresh key that is not held back lets the whole press through.
    if (!anyHeldBackWentDown || anyOtherWentDown || IsAnotherKeyHeld()) {
        return false;
    }
    // With a moment of 0.5 and a close at 10.0, a tap at 10.4 moves the end to 10.9, and one at
    // 10.8 moves it to 11.0, not 11.3.
    until = std::min(now + moment, latest);
    return true;
}

}  // namespace Engine
