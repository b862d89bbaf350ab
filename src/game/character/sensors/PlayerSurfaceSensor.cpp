/*
 * Extends the surface probe with two duties for the hero: checking for drowning while he is in a
 * vehicle, and passing the water height to the underwater effect. The inherited step runs first,
 * since it refreshes the water flags and the height used afterwards.
 */
#include "game/character/sensors/PlayerSurfaceSensor.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/core/effects/UnderwaterEffect.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(PlayerSurfaceSensor);

void PlayerSurfaceSensor::Describe(TypeBuilder<PlayerSurfaceSensor>& type) {
    type.Inherits<SurfaceSensor>();
    type.Field("player", &PlayerSurfaceSensor::player);
}

void PlayerSurfaceSensor::OnCreate() {
    SurfaceSensor::OnCreate();
    underwaterEffect = UnderwaterEffect::Instance();
}

void PlayerSurfaceSensor::OnPhysicsStep() {
    SurfaceSensor::OnPhysicsStep();

    // At the wheel the hero's own step is switched off.
    if (player && PlayerInteractionsManager::Instance()->inVehicle) {
        player->CheckDrowning();
    }
    // The effect may not have existed yet at creation, so the lookup is repeated until it
    // succeeds.
    if (!underwaterEffect) {
        underwaterEffect = UnderwaterEffect::Instance();
    }
    // With no water below or around, waterHeight is only the default or a leftover from earlier
    // water.
    if (underwaterEffect && (AboveWater() || InWater())) {
        underwaterEffect->SetDepth(waterHeight);
    }
}

}  // namespace Game::Character
