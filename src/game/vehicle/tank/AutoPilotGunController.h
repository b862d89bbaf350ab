#pragma once

#include "game/vehicle/tank/TurretGun.h"

namespace Game::Vehicle {

class Autopilot;

/// The turret of a tank that hunts the hero. It belongs on or below an `Autopilot`, whose `m_OnInit` and `m_DeInit`
/// call `Setup` and `DeInit`. In any other vehicle it does nothing.
class AutoPilotGunController final : public TurretGun {
public:
    static void Describe(Engine::TypeBuilder<AutoPilotGunController>& type);

    static constexpr float FireAngle = 35.0f;     ///< degrees off the barrel within which it fires
    static constexpr float FireDistance = 15.0f;  ///< metres

    void Setup();

protected:
    void OnPhysicsStep() override;

private:
    Engine::Ref<Autopilot> m_AutoPilot;
};

}  // namespace Game::Vehicle
