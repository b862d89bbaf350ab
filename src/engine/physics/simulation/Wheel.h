#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "engine/physics/WheelModel.h"
#include "engine/physics/geometry/Casts.h"

namespace Engine {
class Collider;
}

namespace Engine::Physics {

class BroadPhase;
struct Body;

/// The simulation's side of a `WheelCollider`.
struct Wheel {
    WheelSettings Settings;
    WheelState State;
    float SteerAngle = 0.0f;  ///< degrees
    float RollAngle = 0.0f;   ///< degrees
    int Layer = 0;
    Body* Holder = nullptr;
    Pose LocalFrame;  ///< of the top of its travel, in the holder

    std::optional<CastHit> Ground;
    Ref<Collider> GroundCollider;
    float Load = 0.0f;  ///< newtons
    Vector3 Hub;        ///< where it hangs while the body is pushed, which moves the body only at the end of the step

    /// How far the hub hangs below the top of its travel.
    float Extension() const;
};

/// Looks for the ground under each of a body's wheels.
void ProbeWheels(Body& body, const BroadPhase& broadPhase);
/// Works out what each spring bears, and where each hub hangs. Comes before the step's forces, whose pull would bias
/// the dampers.
void LoadWheels(Body& body);
/// Pushes the body with its springs and tyres.
void DriveWheels(Body& body, float step);

}  // namespace Engine::Physics
