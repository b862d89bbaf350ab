#include "game/character/sensors/CharacterSensor.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/controls/Button.h"
#include "game/character/player/Player.h"
#include "game/core/sound/AmbientSoundPoint.h"
#include "game/npc/TalkingObject.h"
#include "game/ui/metro/Metro.h"
#include "game/ui/metro/MetroManager.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(CharacterSensor);
REGISTER_CLASS(CharacterSource);

void CharacterSensor::OnTriggerEnter(Collider& other) {
    const Ref<Enemy::TalkingObject> talker = other.FindInParents<Enemy::TalkingObject>();
    if (talker && talker->IsGreetingAvaible()) {
        talker->TalkPhraseOfType(Enemy::TalkingObject::PhraseType::Greeting);
    }
}

void CharacterSensor::OnTriggerStay(Collider& other) {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<Player> hero = interactions->Player();
    if (const Ref<Vehicle::DrivableVehicle> vehicle = other.FindInParents<Vehicle::DrivableVehicle>()) {
        if (hero->MoveToCar) {
            interactions->AddObstacle(vehicle);
        } else {
            interactions->NewNearestVehicle(vehicle);
        }
    }
    // A rider is not offered the stairs: he would be taken down on his seat and could not be set down at the far end.
    // Nor is anyone in the zone in which the stairwell's hum is heard, which reaches round it beyond the ring.
    if (const Ref<GlobalComponent::Metro> metro = other.FindInParents<GlobalComponent::Metro>();
        metro && !other.Find<AmbientSoundPoint>() && !hero->IsFlying() && !interactions->inVehicle) {
        interactions->GetInMetroButton->GetObject().SetActive(true);
        GlobalComponent::MetroManager::Instance()->CurrentMetro = metro;
    }
}

}  // namespace Game::Character
