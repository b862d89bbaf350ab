/*
 * Starts a hero's components in a fixed order and exposes the data by which he is wired into the
 * scene. `Initialaize` fills in the references that were left unset, then starts the four parts
 * one after another. It runs when the default hero is first set up and again at each handover to a
 * hero.
 */
#include "game/character/player/PlayerSetuperHelper.h"

#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "game/combat/slots/WeaponController.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(PlayerInitializer);
REGISTER_CLASS(PlayerSetuperHelper);

void PlayerInitializer::Describe(TypeBuilder<PlayerInitializer>& type) {
    type.Field("PlayerAm", &PlayerInitializer::PlayerAm);
    type.Field("PlayerWc", &PlayerInitializer::PlayerWc);
    type.Field("PlayerStatus", &PlayerInitializer::PlayerStatus);
    type.Field("WaterSensor", &PlayerInitializer::WaterSensor);
}

// References already set are kept and only the gaps are searched, so a repeated run, as when the
// default hero returns, works on the same components. All four must be set or found, because each
// is used without a check.
void PlayerInitializer::Initialaize() {
    PlayerAm = PlayerAm ? PlayerAm : Find<AnimationController>();
    PlayerWc = PlayerWc ? PlayerWc : Find<Weapons::WeaponController>();
    PlayerStatus = PlayerStatus ? PlayerStatus : Find<Player>();
    // Unlike the other three, the sensor is looked for among the children as well.
    WaterSensor = WaterSensor ? WaterSensor : FindInChildren<SurfaceSensor>();

    PlayerAm->Initialization();
    PlayerWc->Initialization();
    PlayerStatus->Initialization();
    WaterSensor->Init();
}

void PlayerSetuperHelper::Describe(TypeBuilder<PlayerSetuperHelper>& type) {
    type.Field("PlayerScript", &PlayerSetuperHelper::PlayerScript);
    type.Field("WeaponController", &PlayerSetuperHelper::WeaponController);
    type.Field("AnimationController", &PlayerSetuperHelper::AnimationController);
    type.Field("Initializer", &PlayerSetuperHelper::Initializer);
    type.Field("CameraModeType", &PlayerSetuperHelper::CameraModeType);
    type.Field("CollisionConfigName", &PlayerSetuperHelper::CollisionConfigName);
    type.Field("Rope", &PlayerSetuperHelper::Rope);
    type.Field("SuperFly", &PlayerSetuperHelper::SuperFly);
    type.Field("SuperKick", &PlayerSetuperHelper::SuperKick);
    type.Field("TransformationControlsPanels", &PlayerSetuperHelper::TransformationControlsPanels);
}

}  // namespace Game::Character
