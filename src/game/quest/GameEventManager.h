#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/quest/CollectLead.h"
#include "game/quest/IEvent.h"

namespace Game::MiniMap2 {
class MarkForMiniMap;
}  // namespace Game::MiniMap2

namespace Game::Mission {
class MissionManager;
}  // namespace Game::Mission

namespace Game::PickUps {
class QuestPickUp;
}  // namespace Game::PickUps

namespace Game::Quests {

class Achievement;
class CollectItemsTask;
class QuestFile;
class Qwest;
class QwestPoint;
class QwestStart;
class QwestVehiclePoint;
class StartSpontaiousQuest;

/// The hub of quests and achievements. It offers the quests of the quest file on the map, starts, fails and resolves
/// them, and hands what happens in play to their current tasks and to the achievements on and below its object.
///
///     GameEventManager::Instance()->Event().GetIntoVehicleEvent(vehicle);
class GameEventManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameEventManager>& type);

    /// Throws when there is none.
    static Engine::Ref<GameEventManager> Instance();
    static bool HasInstance() { return static_cast<bool>(instance); }

    GameEventManager();

    Engine::Ref<QuestFile> SerializedQwests;
    Engine::Ref<MiniMap2::MarkForMiniMap> MMMark;  ///< follows the marked quest's target
    Engine::Ref<Engine::Transform>
        MapMarksListTransform;  ///< its children mark the quests' starts; see `Qwest::MMMarkId`
    Engine::List<Engine::Ref<PickUps::QuestPickUp>> questPickUps;  ///< a template for each kind of quest item in use
    Engine::Ref<QwestStart> QwestStartPrefab;
    Engine::Ref<QwestPoint> QwestPointPrefab;
    Engine::Ref<QwestVehiclePoint> QwestVehiclePointPrefab;
    Engine::Ref<Mission::MissionManager> MissionManager;      ///< optional
    Engine::Ref<StartSpontaiousQuest> startSpontaniousQuest;  ///< optional
    bool AchievmentsReset = false;  ///< for development: forget the achievements at every start

    Engine::List<Engine::Ref<Qwest>> ActiveQwests;
    Engine::Ref<Qwest> MarkedQwest;       ///< the one that the arrow and the map point for
    Engine::Ref<Qwest> CurrentTimeQwest;  ///< while one runs, no other quest starts or hears of anything
    bool MassacreTaskActive = false;
    Engine::List<Engine::Ref<Achievement>> activeAchievements;  ///< those not yet done
    Engine::List<Engine::Ref<Achievement>> allAchievements;

    IEvent& Event() const { return *router; }

    /// Does nothing for a quest that is not on offer, or while a time quest runs.
    void StartQwest(Engine::Ref<Qwest> quest);

    /// Ends an active quest and offers it again.
    void QwestFailed(Engine::Ref<Qwest> quest);

    /// Records a completed quest and offers those that follow it; a repeatable one is offered again instead.
    void QwestResolved(Engine::Ref<Qwest> quest);

    void PlaceQuestOnMap(Engine::Ref<Qwest> quest);
    void GenerateQwestStartPoint(Engine::Ref<Qwest> quest);
    /// The start on the map at which the quest waits for the hero; none when it has none.
    Engine::Ref<QwestStart> StartOf(const Qwest& quest) const;
    void ToggleQwestMark(Engine::Ref<Qwest> quest, bool show);

    /// Aims the on-screen mark at the marked quest's lead, or switches it off.
    void RefreshQwestArrow();

    /// Where the arrows, the on-screen mark and the map lead for the marked quest: its target, or, while the hero is
    /// away from a fight that has none, the fight's place (see `FightToLeadBackTo`); for a vehicle to get into, the
    /// nearest of the model it asks for; at a fight for things to take back, what is left to take (see
    /// `CollectLead`); none when neither is there.
    Engine::Ref<Engine::Transform> MarkedLead();
    /// Whether the arrow leads to `lead` along the streets: the way back to a fight, or what is left to take at one,
    /// which often stands behind the wall of a yard with its gate round the corner.
    bool LeadsAlongTheStreets(const Engine::Ref<Engine::Transform>& lead) const {
        return lead && (lead == fightPlace || lead == collectLead.Current());
    }

    /// Whether this is the name of a quest that starts by itself.
    bool IsSpontanious(const std::string& name) const;

    /// Starts the chosen spontaneous quest, if one is left. False when it should be tried again later.
    bool StartSpontaiousQuestMethod();

    /// Puts a spontaneous quest that an earlier visit began, and did not finish, back on the map at its start; false
    /// when it is unknown, completed, or on the map or under way already.
    bool OfferSpontaneousQuestAgain(const std::string& name);

    /// False during a massacre, when tasks keep their dialogs and the marked quest stays.
    bool TaskSelectionAvailable() const { return !MassacreTaskActive; }
    bool TimeQwestActive() const;
    bool HadActiveQuest() const { return !ActiveQwests.empty(); }
    /// The quests whose starts are on the map, waiting for the hero.
    const Engine::List<Engine::Ref<Qwest>>& AvailableQwests() const { return availableQwests; }

    /// False while another quest's countdown runs.
    bool CanHearEvents(Engine::Ref<Qwest> quest) const { return !TimeQwestActive() || quest == CurrentTimeQwest; }

    /// The quest of the quest file with that name, or none.
    Engine::Ref<Qwest> QuestNamed(const std::string& name) const;

    /// Saves the collections too.
    void SaveAchievements();
    void LoadAchievements();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override { SaveAchievements(); }

private:
    void OfferFirstQuests();
    void CollectAchievements();
    void Retire(Engine::Ref<Qwest> quest);
    /// What the screen leads to for a task that has the hero take things from the people of a place.
    Engine::Ref<Engine::Transform> LeadToCollect(const CollectItemsTask& task, Engine::Vector3 hero);
    /// The way back to a fight's place, which the arrow takes along the streets.
    Engine::Ref<Engine::Transform> WayBackTo(Engine::Vector3 place);

    static inline Engine::Ref<GameEventManager> instance;

    std::unique_ptr<IEvent> router;
    Engine::List<std::shared_ptr<Qwest>> allQwests;
    Engine::List<Engine::Ref<Qwest>> availableQwests;
    /// Every start that this has placed, back in its pool or not. The panels ask for a quest's start every frame, and
    /// a search below this object would walk all the quests' objects.
    Engine::List<Engine::Ref<QwestStart>> placedStarts;
    /// Stands at the place of a fight to which the hero is led back.
    Engine::Ref<Engine::Transform> fightPlace;
    /// The dropped thing or its carrier that a task of taking things back leads to.
    CollectLead collectLead;
    /// What the on-screen mark was last aimed at.
    Engine::Ref<Engine::Transform> arrowLead;
};

}  // namespace Game::Quests
