#pragma once

#include <array>

#include "engine/math/Pose.h"

namespace Engine {
class Joint;
}

namespace Engine::Physics {

struct Body;

/// How far one of a link's six ways of moving may go. Equal bounds lock it; crossed bounds leave it free.
struct Freedom {
    float Low = 0.0f;  ///< metres or radians
    float High = 0.0f;
    float Target = 0.0f;                ///< where the spring pulls
    float Spring = 0.0f;                ///< N·m a radian
    float Damper = 0.0f;                ///< N·m for each radian a second
    float MostTorque = Math::Infinity;  ///< of spring and damper together
    float Friction = 0.0f;              ///< N·m

    static constexpr Freedom Free() { return {.Low = 1.0f, .High = -1.0f}; }
    /// A whole turn or more is free.
    static constexpr Freedom Degrees(float low, float high) {
        return high - low >= 360.0f
                   ? Free()
                   : Freedom{.Low = low * Math::DegreesToRadians, .High = high * Math::DegreesToRadians};
    }

    constexpr bool IsLocked() const { return Low == High; }
    bool operator==(const Freedom&) const = default;
};

/// The simulation's side of a `Joint`. Its angles turn the child's frame out of the parent's about x, then the new y,
/// then the new z; the angle about y must stay within a right angle.
struct Link {
    Joint* Owner = nullptr;
    Body* Child = nullptr;   ///< none while it ties nothing
    Body* Parent = nullptr;  ///< none holds the child to the world
    Pose InChild;
    Pose InParent;
    std::array<Freedom, 3> Sliding;
    std::array<Freedom, 3> Turning;
    int Number = 0;  ///< links made earlier have lower numbers
    long long VisitedStep = -1;

    Body* OtherThan(const Body& body) const { return Child == &body ? Parent : Child; }
};

}  // namespace Engine::Physics
