#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class WheelCollider;
}

namespace Game::Vehicle {

class DrivableVehicle;

/// What riding a motorcycle and riding a bicycle have in common.
struct TwoWheels {
    static constexpr const char* LeanAxisName = "Lean";
    static constexpr float DropFromTimeOut = 0.05f;  ///< seconds from a crash until the rider leaves the saddle
    static constexpr float MaxReverseSpeed = 10.0f;  ///< km/h

    /// Finds the wheels, and makes the body fit for riding.
    static TwoWheels TakeOver(DrivableVehicle& vehicle);

    Engine::Ref<Engine::WheelCollider> Front;
    Engine::Ref<Engine::WheelCollider> Rear;

    bool IsAnyGrounded() const;
    /// Drags without throttle, and brakes against it. Answers whether the rider brakes.
    bool ApplyBrakes(float throttle, bool isReversing, float brake) const;
    /// Cuts the drive and locks both wheels.
    void Park(float brake) const;
};

/// Takes the hero off his two-wheeler as a ragdoll, from `start`. He flies on with some of his speed from before the
/// crash, in km/h, and a push of so many newtons for one step; a `levelled` ragdoll starts with no roll.
void ThrowPlayerOff(DrivableVehicle& vehicle, float speed, float pushForce, Engine::Vector3 start, bool levelled);

}  // namespace Game::Vehicle
