#pragma once

#include <string>

#include "engine/base/List.h"
#include "engine/math/Pose.h"

namespace Engine {

/// A position in the world with a way to face. A named place is unique; a spot is one of many of its kind.
struct Place {
    std::string Name;      ///< such as "Hospital"; empty for a spot
    std::string Kind;      ///< such as "KerbBay"; empty for a named place
    std::string District;  ///< the part of the world that it lies in
    Vector3 Position;
    float Facing = 0.0f;  ///< degrees of yaw

    Pose AsPose() const { return {Position, Quaternion::Euler(0.0f, Facing, 0.0f)}; }
};

/// A point of a network of roads or footways.
struct Waypoint {
    struct Link {
        int To = 0;            ///< the index of the other point; a link is listed at one of its ends only
        float HalfGap = 0.0f;  ///< metres from the centre line to the first lane
    };

    Vector3 Position;
    int Lanes = 1;                      ///< in each direction
    float SpeedLimit = Math::Infinity;  ///< km/h
    List<Link> Links;
};

enum class Traveller { Driver, Walker };

}  // namespace Engine
