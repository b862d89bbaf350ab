#pragma once

#include "game/vehicle/parts/VehicleSpecific.h"

namespace Engine {
class Animator;
}

namespace Game::Vehicle {

/// A helicopter's detailed model, with a cabin door.
class HelicopterSpecific final : public VehicleSpecific {
public:
    static void Describe(Engine::TypeBuilder<HelicopterSpecific>& type);

    static constexpr const char* OpenCabineTrigger = "Open";
    static constexpr const char* EnterAnimatorBool = "EnterIn";

    Engine::Ref<Engine::Animator> CabinAnimator;
    float GetOutAnimationTime = 3.0f;  ///< seconds that the model stays after the pilot has left; longer than his jump
};

}  // namespace Game::Vehicle
