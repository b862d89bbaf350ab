#pragma once

#include "game/vehicle/car/CarSpecific.h"

namespace Game::Vehicle {

class MotorcicleHandsPositionController;

/// A motorcycle's detailed model: its handlebar turns, and the rider's arms go with it.
class MotorcycleSpecific final : public CarSpecific {
public:
    static void Describe(Engine::TypeBuilder<MotorcycleSpecific>& type);

    Engine::Ref<Engine::Transform> Helm;             ///< turns about its own z axis
    float HelmAngle = 40.0f;                         ///< degrees at full lock
    Engine::Ref<Engine::Transform> FrontWheelPoint;  ///< the end of the fork
    Engine::Ref<MotorcicleHandsPositionController> HandsController;
    float MaxLeanAngle = 35.0f;  ///< degrees
};

}  // namespace Game::Vehicle
