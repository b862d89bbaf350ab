#pragma once

#include "engine/base/List.h"

namespace Game::Vehicle {

struct TankTrack;

/// Makes one side of a tank look as its wheel colliders move: wheels and track follow the ground, and all of it turns.
class TrackAnimation {
public:
    /// `trackOffset` is the metres from the ground to the track's bones.
    void Advance(const TankTrack& track, float trackOffset, float scrollSpeed);

private:
    Engine::List<float> rotationValues;  ///< degrees that each wheel has turned
};

}  // namespace Game::Vehicle
