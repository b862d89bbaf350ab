/*
 * Passes each game event on to the active quests, to the achievements, or to both. The overrides
 * name the event's own member function, and the helpers call it on each listener that may hear it.
 * Quests hear through their current task, achievements directly, and where both are told the
 * quests come first.
 */
#include "game/quest/EventRouter.h"

#include "game/quest/GameEventManager.h"
#include "game/quest/Qwest.h"
#include "game/quest/achievements/Achievement.h"
#include "game/quest/tasks/BaseTask.h"

using namespace Engine;

namespace Game::Quests {

namespace {

class EventRouter final : public IEvent {
public:
    explicit EventRouter(GameEventManager& manager) : manager(manager) {}

    void PlayerDeadEvent(DethType type) override {
        // Quests learn only that the hero died, as `None` replaces the type; achievements get the
        // real one.
        TellQuests(&IEvent::PlayerDeadEvent, DethType::None);
        TellAchievements(&IEvent::PlayerDeadEvent, type);
    }

    void NpcKilledEvent(Vector3 position, Factions::Faction npcFaction, EntityRef victim, EntityRef killer) override {
        TellAll(&IEvent::NpcKilledEvent, position, npcFaction, victim, killer);
    }

    void PickedQwestItemEvent(Vector3 position, QwestPickupType pickupType, Ref<BaseTask> relatedTask) override {
        TellAll(&IEvent::PickedQwestItemEvent, position, pickupType, relatedTask);
    }

    void PointReachedEvent(Vector3 position, Ref<BaseTask> task) override {
        TellAll(&IEvent::PointReachedEvent, position, task);
    }

    void PointReachedByVehicleEvent(Vector3 position, Ref<BaseTask> task, VehicleRef vehicle) override {
        TellAll(&IEvent::PointReachedByVehicleEvent, position, task, vehicle);
    }

    void GetIntoVehicleEvent(VehicleRef vehicle) override { TellAll(&IEvent::GetIntoVehicleEvent, vehicle); }
    void GetOutVehicleEvent(VehicleRef vehicle) override { TellAll(&IEvent::GetOutVehicleEvent, vehicle); }

    void PickUpCollectionEvent(const std::string& collectionName) override {
        TellAchievements(&IEvent::PickUpCollectionEvent, collectionName);
    }

    void GetLevelEvent(int level) override { TellAchievements(&IEvent::GetLevelEvent, level); }
    void GetShopEvent() override { TellAchievements(&IEvent::GetShopEvent); }
    void VehicleDrawingEvent(VehicleRef vehicle) override { TellAchievements(&IEvent::VehicleDrawingEvent, vehicle); }
    void BuyItemEvent(Ref<Items::GameItem> item) override { TellQuests(&IEvent::BuyItemEvent, item); }

private:
    // The arguments go by const reference because the same ones are handed to listener after
    // listener.
    void TellAll(auto event, const auto&... arguments) const {
        TellQuests(event, arguments...);
        TellAchievements(event, arguments...);
    }

    // Every quest that was active when the event came hears it, even one that another ends meanwhile.
    void TellQuests(auto event, const auto&... arguments) const {
        // A handler may change the manager's list, so the loop runs over a copy.
        for (const Ref<Qwest>& quest : manager.ActiveQwests.Copy()) {
            if (manager.CanHearEvents(quest)) {
                // Called through a pointer to the interface's virtual function, so the task's own
                // override runs. The current task is looked up at this moment, and a quest hears
                // the event once, even if it moves on to another task because of it.
                std::invoke(event, *quest->GetCurrentTask(), arguments...);
            }
        }
    }

    // A done achievement hears nothing more: it would count on past its target and pay again.
    void TellAchievements(auto event, const auto&... arguments) const {
        for (const Ref<Achievement>& achievement : manager.activeAchievements.Copy()) {
            // Read as each one's turn comes, so an achievement finished earlier in the same round
            // is skipped.
            if (!achievement->achiveParams.isDone) {
                std::invoke(event, *achievement, arguments...);
            }
        }
    }

    // Not owned: the manager must outlive the router.
    GameEventManager& manager;
};

}  // namespace

std::unique_ptr<IEvent> MakeEventRouter(GameEventManager& manager) {
    return std::make_unique<EventRouter>(manager);
}

}  // namespace Game::Quests
