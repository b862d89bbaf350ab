#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "game/character/player/DethType.h"
#include "game/pickups/QwestPickupType.h"

namespace Game::Character {
class HitEntity;
}  // namespace Game::Character

namespace Game::Factions {
enum class Faction;
}  // namespace Game::Factions

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Game::Quests {

class BaseTask;

/// What happens in play that quests and achievements count. Each overrides the events that concern it; the rest of the
/// game raises them on `GameEventManager::Event()`.
class IEvent {
public:
    using EntityRef = Engine::Ref<Character::HitEntity>;
    using VehicleRef = Engine::Ref<Vehicle::DrivableVehicle>;

    virtual ~IEvent() = default;

    // For quests and achievements. Quests are never told how the hero died.
    virtual void PlayerDeadEvent(DethType /*type*/) {}
    virtual void NpcKilledEvent(Engine::Vector3 /*position*/, Factions::Faction /*npcFaction*/, EntityRef /*victim*/,
                                EntityRef /*killer*/) {}
    virtual void PickedQwestItemEvent(Engine::Vector3 /*position*/, QwestPickupType /*pickupType*/,
                                      Engine::Ref<BaseTask> /*relatedTask*/) {}
    virtual void PointReachedEvent(Engine::Vector3 /*position*/, Engine::Ref<BaseTask> /*task*/) {}
    virtual void PointReachedByVehicleEvent(Engine::Vector3 /*position*/, Engine::Ref<BaseTask> /*task*/,
                                            VehicleRef /*vehicle*/) {}
    virtual void GetIntoVehicleEvent(VehicleRef /*vehicle*/) {}
    virtual void GetOutVehicleEvent(VehicleRef /*vehicle*/) {}

    // For achievements only.
    virtual void PickUpCollectionEvent(const std::string& /*collectionName*/) {}
    virtual void GetLevelEvent(int /*level*/) {}
    virtual void GetShopEvent() {}

    /// The vehicle is sinking.
    virtual void VehicleDrawingEvent(VehicleRef /*vehicle*/) {}

    // For quests only.
    virtual void BuyItemEvent(Engine::Ref<Items::GameItem> /*item*/) {}
};

}  // namespace Game::Quests
