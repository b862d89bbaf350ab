/*
 * Pays the player for a collectible and has it recorded as found. The manager marks the piece, the
 * money is added and the flags are saved in one group, and only then come the message, the sound
 * and the common pickup step.
 */
#include "game/pickups/CollectionPickup.h"

#include "engine/audio/SoundClip.h"
#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "game/character/progress/PlayerInfoManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/pickups/CollectionPickUpsManager.h"
#include "game/pickups/feed/InGameLogManager.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::PickUps {

void CollectionPickup::Describe(TypeBuilder<CollectionPickup>& type) {
    type.Inherits<PickUp>();
    type.Field("CollectionType", &CollectionPickup::CollectionType);
    type.Field("collectionPickupSound", &CollectionPickup::collectionPickupSound);
    type.Field("m_ShowedName", &CollectionPickup::m_ShowedName);
}
REGISTER_CLASS(CollectionPickup);

void CollectionPickup::TakePickUp() {
    // The piece taken and its money are one write: a piece that paid is not there again after a killed process.
    Preferences::Group([this] {
        const Ref<CollectionPickUpsManager> collections = CollectionPickUpsManager::Instance();
        // Sets the flag in memory only, so SaveCollections has to follow within the group. The
        // money is paid even if the manager does not know the piece.
        collections->ElementWasTaken(GetObject());
        Character::PlayerInfoManager::Instance()->ChangeInfoValue(Character::PlayerInfoType::Money, MoneyReward, true);
        collections->SaveCollections();
    });
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::Money, std::to_string(MoneyReward));
    // Only decides whether there is a sound. It is played where the player stands, not at the
    // piece.
    if (collectionPickupSound) {
        const Vector3 hero = Character::PlayerInteractionsManager::Instance()->GetPlayerPosition();
        PointSoundManager::Instance()->PlaySoundAtPoint(hero, TypeOfSound::GetCollectionItem);
    }
    PickUp::TakePickUp();
}

}  // namespace Game::PickUps
