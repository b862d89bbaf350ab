#pragma once

#include "engine/scene/Component.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/pickups/PickupTypes.h"

namespace Game::PickUps {

/// A small spinning thing that the hero takes by walking or driving into its trigger. It leaves with its sector.
class PickUp : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PickUp>& type);

    Engine::Ref<Engine::Transform> RotateCenter;  ///< the child that spins

    virtual PickupType Kind() const = 0;

    /// Has the take recorded and goes back to the pool. An override gives its reward first.
    virtual void TakePickUp();

protected:
    void OnFrame() override;
    void OnPhysicsStep() override { sectorCheck.ProceedOnFixedUpdate(); }
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    static constexpr float SectorCheckSeconds = 2.0f;

    void LeaveIfFarAway();
    void Leave();

    SlowUpdateProc sectorCheck{[this] { LeaveIfFarAway(); }, SectorCheckSeconds};
};

}  // namespace Game::PickUps
