#pragma once

#include "game/vehicle/car/DrivableCar.h"

namespace Game::Vehicle {

/// The car that a robot turns into. Its health is the robot's, and it has no doors.
class DrivableCarForTransformer final : public DrivableCar {
public:
    static void Describe(Engine::TypeBuilder<DrivableCarForTransformer>& type);

    bool IsAbleToEnter() const override { return true; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }

protected:
    void OnPhysicsStep() override;
    bool SetsUpOwnHealth() const override { return false; }
};

}  // namespace Game::Vehicle
