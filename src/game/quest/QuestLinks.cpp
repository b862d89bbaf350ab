/*
 * Passes news of kills, vehicles, purchases and pickups on to the quest system. Event news goes to
 * the object that the manager's Event() returns, while the arrow and the massacre flag belong to
 * the manager itself. Nothing is stored here, and each call is forwarded at once, in the order in
 * which it comes.
 */
#include "game/character/QuestLinks.h"

#include "game/quest/GameEventManager.h"

using namespace Engine;

namespace Game::Character::QuestLinks {

using Quests::GameEventManager;

void EntityKilled(Vector3 position, Factions::Faction faction, Ref<HitEntity> victim, Ref<HitEntity> killer) {
    // A kill in a world without a quest manager is dropped.
    if (GameEventManager::HasInstance()) {
        GameEventManager::Instance()->Event().NpcKilledEvent(position, faction, victim, killer);
    }
}

void HeroDied(Quests::DethType cause) {
    GameEventManager::Instance()->Event().PlayerDeadEvent(cause);
}

void LevelReached(int level) {
    GameEventManager::Instance()->Event().GetLevelEvent(level);
}

void RefreshArrow() {
    GameEventManager::Instance()->RefreshQwestArrow();
}

void VehicleEntered(Ref<Vehicle::DrivableVehicle> vehicle) {
    GameEventManager::Instance()->Event().GetIntoVehicleEvent(vehicle);
}

void VehicleLeft(Ref<Vehicle::DrivableVehicle> vehicle) {
    GameEventManager::Instance()->Event().GetOutVehicleEvent(vehicle);
}

void VehicleDrowning(Ref<Vehicle::DrivableVehicle> vehicle) {
    GameEventManager::Instance()->Event().VehicleDrawingEvent(vehicle);
}

void ItemBought(Ref<Items::GameItem> item) {
    // One purchase raises two events: first the shop's, which carries no item, then the one with
    // the item bought.
    GameEventManager::Instance()->Event().GetShopEvent();
    GameEventManager::Instance()->Event().BuyItemEvent(item);
}

void QuestItemPicked(Vector3 position, Quests::QwestPickupType type, Ref<Quests::BaseTask> task) {
    GameEventManager::Instance()->Event().PickedQwestItemEvent(position, type, task);
}

void CollectionCompleted(const std::string& collectionName) {
    GameEventManager::Instance()->Event().PickUpCollectionEvent(collectionName);
}

bool MassacreUnderway() {
    return GameEventManager::Instance()->MassacreTaskActive;
}

}  // namespace Game::Character::QuestLinks
