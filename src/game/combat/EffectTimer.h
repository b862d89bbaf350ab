#pragma once

#include <optional>

namespace Game::Weapons {

/// The running time of a buff or a visual.
class EffectTimer {
public:
    /// While it runs, another start adds the duration if that is stackable, and otherwise begins it anew.
    void Start(float duration, bool isStackable);
    void Stop() { timeToStop.reset(); }
    bool IsRunning() const { return timeToStop.has_value(); }

    /// Never after a start with a duration of 0.
    bool IsUp() const;

private:
    std::optional<float> timeToStop;
};

}  // namespace Game::Weapons
