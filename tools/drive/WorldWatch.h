#pragma once

namespace Drive {

/// What no amount of random play may bring about: a place or turn that is not a number, a body below the sea bed, or a
/// pause that the player cannot leave.
class WorldWatch {
public:
    /// Throws, naming the first fault that it sees. `secondsPlayed` is the unscaled time since watching began.
    void Look(float secondsPlayed);

private:
    void LookAtBodies() const;
    void LookAtCameras() const;
    void LookAtPause(float secondsPlayed);

    float pausedSince = -1.0f;
};

}  // namespace Drive
