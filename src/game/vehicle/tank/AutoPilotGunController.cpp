/*
 * Aims and fires a tank's turret at the player while its crew is fit and the police are hostile to
 * him. Setup finds the autopilot and claims the turret; each physics step then turns the barrel
 * and decides whether to shoot.
 */
#include "game/vehicle/tank/AutoPilotGunController.h"

#include "engine/scene/Essentials.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/factions/FactionsManager.h"
#include "game/npc/status/DriverStatus.h"
#include "game/traffic/drivers/Autopilot.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/tank/DrivableTank.h"

using namespace Engine;

namespace Game::Vehicle {

void AutoPilotGunController::Describe(TypeBuilder<AutoPilotGunController>& type) {
    type.Inherits<TurretGun>();
    type.Method("Setup", &AutoPilotGunController::Setup);
    type.Method("DeInit", &AutoPilotGunController::DeInit);
}
REGISTER_CLASS(AutoPilotGunController);

// The turret is taken only while none is held, so a repeated call just looks up the autopilot
// again.
void AutoPilotGunController::Setup() {
    m_AutoPilot = FindInParents<Autopilot>();
    if (const Ref<DrivableTank> drivableTank = FindInParents<DrivableTank>(); drivableTank && !tank) {
        TakeTurret(drivableTank, drivableTank->CurrentDriver);
    }
}

void AutoPilotGunController::OnPhysicsStep() {
    // Hostility means a relation below zero; at exactly zero the turret stays still.
    if (!tank || m_AutoPilot->DriverExit || m_AutoPilot->DriverWasKilled ||
        Factions::FactionsManager::Instance()->GetPlayerRelationsValue(Factions::Faction::Police) >= 0.0f) {
        return;
    }
    const Vector3 target = Character::PlayerInteractionsManager::Instance()->GetPlayerPosition();
    MoveBarrel(target);
    const Transform& muzzle = tankWeapon->GetTransform();
    const Vector3 way = target - muzzle.Position();
    // Both tests start at the muzzle, not at the hull. At 12 metres and 20 degrees it fires; at 12
    // metres and 40 degrees it only goes on turning. The shot follows the barrel, so it can pass
    // beside the target.
    if (way.Length() < FireDistance && Vector3::Angle(muzzle.Forward(), way) < FireAngle) {
        FireAlongBarrel();
    }
}

}  // namespace Game::Vehicle
