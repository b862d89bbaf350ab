#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "game/character/player/DethType.h"

// What the folders below the quests tell them, or ask of them. It lies in the lowest of those folders, and
// game/quest/QuestLinks.cpp passes each call on to `GameEventManager`.

namespace Game::Factions {
enum class Faction;
}  // namespace Game::Factions

namespace Game::Quests {
class BaseTask;
enum class QwestPickupType;
}  // namespace Game::Quests

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Game::Character {

class HitEntity;

namespace QuestLinks {

/// Someone has died; nothing in a scene without a quest manager.
void EntityKilled(Engine::Vector3 position, Factions::Faction faction, Engine::Ref<HitEntity> victim,
                  Engine::Ref<HitEntity> killer);
/// The hero has died, and the screen has come back.
void HeroDied(Quests::DethType cause);
void LevelReached(int level);
/// The hero has a new body, or has got into or out of a vehicle: the arrow must point from where he is now.
void RefreshArrow();

void VehicleEntered(Engine::Ref<Vehicle::DrivableVehicle> vehicle);
void VehicleLeft(Engine::Ref<Vehicle::DrivableVehicle> vehicle);
/// A driven vehicle is deep in water.
void VehicleDrowning(Engine::Ref<Vehicle::DrivableVehicle> vehicle);
/// The hero has bought something in the shop.
void ItemBought(Engine::Ref<Items::GameItem> item);
/// The hero has picked up a thing that a quest has him collect, for this task or any.
void QuestItemPicked(Engine::Vector3 position, Quests::QwestPickupType type, Engine::Ref<Quests::BaseTask> task);
/// The last piece of a collection has been picked up.
void CollectionCompleted(const std::string& collectionName);

/// Whether a task that lends the hero a weapon to kill with is running; he may not get into vehicles meanwhile.
bool MassacreUnderway();

}  // namespace QuestLinks

}  // namespace Game::Character
