#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/vehicle/mech/MechInputs.h"

namespace Engine {
class Animator;
}

namespace Game::Mech {

/// Turns the player's wishes into the parameters of the animator beside it, whose root motion moves the mech.
class MechAnimationController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MechAnimationController>& type);

    bool isSpider = false;  ///< it only walks and turns: no steps on the spot, no firing stance
    Engine::LayerMask groundLayerMask;

    bool OnGround = false;

    void StandUp();
    /// Sits down, and then switches the animator off.
    void Down();
    /// A step on the spot comes once for each press.
    void Move(const MechInputs& inputs);
    /// Stands it upright, facing as it does.
    void ResetMechPosition();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void TurnOnTheSpot(const MechInputs& inputs);
    /// While it steps round, and a moment after, the view is held behind it: its guns fire only ahead, at what the
    /// view looks at, so a view left where it was would leave them nothing to fire at.
    void TurnViewWithTheMech() const;
    bool TakesFiringStance(const MechInputs& inputs) const;
    void CheckGround();
    void SwitchOff();

    Engine::Ref<Engine::Animator> animator;
    bool buttonsAvailableForUse = true;
    SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::Mech
