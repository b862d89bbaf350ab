/*
 * Runs the life of each quest from the quest file and works out where the screen leads for the
 * marked one. OnCreate reads the quests and offers the unlocked ones; StartQwest moves a quest
 * from availableQwests to ActiveQwests, and QwestFailed and QwestResolved take it out through
 * Retire before anything new is offered. allQwests owns the quests, while the other lists and the
 * marked and time quests only refer to them. OnFrame asks MarkedLead each frame, so the arrow and
 * the map mark share one answer.
 */
#include "game/quest/GameEventManager.h"

#include "engine/scene/Essentials.h"
#include "engine/storage/Preferences.h"
#include "game/app/Manager.h"
#include "game/app/UIGame.h"
#include "game/core/CoreLinks.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/saved/DataManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/mission/MissionManager.h"
#include "game/pickups/CollectionPickUpsManager.h"
#include "game/pickups/QuestPickUp.h"
#include "game/pickups/feed/InGameLogManager.h"
#include "game/quest/EventRouter.h"
#include "game/quest/FightPlaceLead.h"
#include "game/quest/QuestFile.h"
#include "game/quest/QuestFoes.h"
#include "game/quest/QuestPlaces.h"
#include "game/quest/Qwest.h"
#include "game/quest/QwestProfile.h"
#include "game/quest/QwestStart.h"
#include "game/quest/achievements/Achievement.h"
#include "game/quest/spontaneous/StartSpontaiousQuest.h"
#include "game/quest/tasks/BaseTask.h"
#include "game/quest/tasks/QwestPoints.h"
#include "game/quest/tasks/SearchingTasks.h"
#include "game/services/ads/AdsUnitKeys.h"
#include "game/services/analytics/AnalyticsServiceManager.h"
#include "game/shop/items/GameItem.h"
#include "game/ui/map/MarkForMiniMap.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/ui/sound/BackgroundMusic.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Quests {

using GlobalComponent::UIMarkManager;

namespace {

void ReportStart(const Qwest& quest) {
    GameCheckingPrefs& stage = DataManager::Instance()->GameCheckingPrefs();
    stage.CheckAndNextStage(quest.Name);
    stage.AddStageCount();
    AnalyticsServiceManager::Instance()->LogEvent_EventStageStart();
    AnalyticsServiceManager::Instance()->SetUserProperties();
}

// Registered during static initialization, before there is a manager, so the manager is looked up
// only when the link is called. It gives the quest's own target and not MarkedLead, so a vehicle
// to board or the way back to a fight is not included.
const bool isQuestGoalLinked = CoreLinks::Register([](CoreLinks& links) {
    links.FindQuestGoal = []() -> Ref<Transform> {
        if (!GameEventManager::HasInstance()) {
            return nullptr;
        }
        const Ref<Qwest> marked = GameEventManager::Instance()->MarkedQwest;
        return marked ? marked->GetQwestTarget() : nullptr;
    };
});

}  // namespace

void GameEventManager::Describe(TypeBuilder<GameEventManager>& type) {
    type.Field("SerializedQwests", &GameEventManager::SerializedQwests);
    type.Field("MMMark", &GameEventManager::MMMark);
    type.Field("MapMarksListTransform", &GameEventManager::MapMarksListTransform);
    type.Field("questPickUps", &GameEventManager::questPickUps);
    type.Field("QwestStartPrefab", &GameEventManager::QwestStartPrefab);
    type.Field("QwestPointPrefab", &GameEventManager::QwestPointPrefab);
    type.Field("QwestVehiclePointPrefab", &GameEventManager::QwestVehiclePointPrefab);
    type.Field("MissionManager", &GameEventManager::MissionManager);
    type.Field("startSpontaniousQuest", &GameEventManager::startSpontaniousQuest);
    type.Field("AchievmentsReset", &GameEventManager::AchievmentsReset);
    type.State("ActiveQwests", &GameEventManager::ActiveQwests);
    type.State("availableQwests", &GameEventManager::availableQwests);
    type.State("MarkedQwest", &GameEventManager::MarkedQwest);
    type.State("CurrentTimeQwest", &GameEventManager::CurrentTimeQwest);
    type.State("MassacreTaskActive", &GameEventManager::MassacreTaskActive);
    type.State("activeAchievements", &GameEventManager::activeAchievements);
    type.State("allAchievements", &GameEventManager::allAchievements);
    type.Property("TimeQwestActive", &GameEventManager::TimeQwestActive);
    type.Method("SaveAchievements", &GameEventManager::SaveAchievements);
    type.Method("MarkedLead", &GameEventManager::MarkedLead);
    // An unknown name becomes null, which is not put into availableQwests, so the answer for it is
    // false.
    type.Method("IsOffered", [](GameEventManager& manager, const std::string& name) {
        return manager.availableQwests.Contains(manager.QuestNamed(name));
    });
}
REGISTER_CLASS(GameEventManager);

// Event() dereferences the router without a check, so it is made here and not in OnCreate.
GameEventManager::GameEventManager() : router(MakeEventRouter(*this)) {}

Ref<GameEventManager> GameEventManager::Instance() {
    if (!instance) {
        throw Error("GameEventManager is not initialized");
    }
    return instance;
}

void GameEventManager::OnCreate() {
    if (!instance) {
        instance = this;
        UI::UIGame::Instance()->OnExitInMenu.Connect(this, &GameEventManager::SaveAchievements);
        UI::UIGame::Instance()->OnPausePanelOpen.Connect(this, &GameEventManager::SaveAchievements);
    }
    // The icons are hidden before OfferFirstQuests shows those of the quests on offer; the other
    // way round, every start would lose its icon.
    for (const auto& mark : MapMarksListTransform->FindAllInChildren<MiniMap2::MarkForMiniMap>()) {
        mark->HideIcon();
    }
    fightPlace = SceneObject::Create("FightPlace", GetTransform()).GetTransform();
    allQwests = SerializedQwests->Read();
    OfferFirstQuests();
    CollectAchievements();
}

// A quest without a parent is unlocked from the beginning, any other once its parent's name is
// among the completed ones. With A completed and B following it, A is skipped and B is offered.
// Spontaneous quests stay off the map here, since StartSpontaiousQuestMethod starts them.
void GameEventManager::OfferFirstQuests() {
    const QwestProfile::Status completed = QwestProfile::QwestStatus();
    for (const std::shared_ptr<Qwest>& quest : allQwests) {
        const std::shared_ptr<Qwest> parent = quest->ParentQwest.lock();
        const bool isUnlocked = !parent || completed.Contains(parent->Name);
        if (isUnlocked && !completed.Contains(quest->Name) && !IsSpontanious(quest->Name)) {
            PlaceQuestOnMap(*quest);
        }
    }
}

void GameEventManager::CollectAchievements() {
    allAchievements = FindAllInChildren<Achievement>();
    for (const Ref<Achievement>& achievement : allAchievements) {
        achievement->Init();
    }
    // Saving right after Init and before loading writes the initial state over the stored
    // progress, so the load below brings back nothing old.
    if (AchievmentsReset) {
        SaveAchievements();
    }
    LoadAchievements();
    // Done achievements leave only this copy. allAchievements keeps them, because saving and
    // loading go through the full list.
    activeAchievements = allAchievements;
    activeAchievements.RemoveIf([](Ref<Achievement> achievement) { return achievement->achiveParams.isDone; });
}

void GameEventManager::SaveAchievements() {
    Preferences::Group([this] {
        for (const Ref<Achievement>& achievement : allAchievements) {
            achievement->SaveAchiev();
        }
        if (const auto collections = PickUps::CollectionPickUpsManager::Instance()) {
            collections->SaveCollections();
        }
    });
}

void GameEventManager::LoadAchievements() {
    for (const Ref<Achievement>& achievement : allAchievements) {
        achievement->LoadAchiev();
    }
}

void GameEventManager::OnPause(bool isPaused) {
    if (isPaused) {
        SaveAchievements();
    }
}

void GameEventManager::OnFrame() {
    // A lead back to a fight comes and goes as the hero moves, with no task changing.
    const Ref<Transform> lead = MarkedLead();
    // Transforms are compared, not positions. The way back to a fight reuses one transform, so
    // moving it to another place does not count as a new lead here.
    if (lead != arrowLead) {
        RefreshQwestArrow();
    }
    if (!MMMark) {
        return;
    }
    // The object stays active with or without a lead, and only its icon comes and goes. The
    // position is set every frame because the lead may move.
    MMMark->GetObject().SetActive(true);
    if (lead) {
        MMMark->GetTransform().SetPosition(lead->Position());
        MMMark->ShowIcon();
    } else {
        MMMark->HideIcon();
    }
}

// The first quest with the name wins, so names must be unique in the quest file. The result stays
// owned by allQwests.
Ref<Qwest> GameEventManager::QuestNamed(const std::string& name) const {
    const auto* found = allQwests.FindIf([&](const std::shared_ptr<Qwest>& quest) { return quest->Name == name; });
    return found ? found->get() : nullptr;
}

// A time quest with an empty name does not count as running.
bool GameEventManager::TimeQwestActive() const {
    return CurrentTimeQwest && !CurrentTimeQwest->Name.empty();
}

// The list is not searched for the quest first, so callers pass one that is not on offer yet.
// Refusing a quest without tasks here keeps it from reaching StartQwest through the map.
void GameEventManager::PlaceQuestOnMap(Ref<Qwest> quest) {
    if (quest->TasksList.empty()) {
        Log::Error("The quest {} has no tasks and is not offered", quest->Name);
        return;
    }
    availableQwests.push_back(quest);
    GenerateQwestStartPoint(quest);
}

void GameEventManager::GenerateQwestStartPoint(Ref<Qwest> quest) {
    const Ref<QwestStart> start = PoolManager::Instance()->GetFromPool(QwestStartPrefab, quest->StartPosition);
    // The start is reused by the pool. Clearing its quest on the way back keeps StartOf from
    // finding it for a quest that no longer waits there.
    PoolManager::Instance()->AddBeforeReturnEvent(start, this, [start](SceneObject&) { start->Qwest = nullptr; });
    start->Qwest = quest;
    start->GetTransform().SetParent(GetTransform());
    // Destroyed starts are dropped here, and AddUnique is needed because the pool may hand out a
    // start that is already in the list.
    placedStarts.RemoveIf([](const Ref<QwestStart>& placed) { return !placed; });
    placedStarts.AddUnique(start);
    // The radius adds to a base scale of 1: an additional radius of 0 keeps the prefab's size, and
    // 1.5 gives a scale of 2.5.
    start->GetTransform().SetLocalScale(Vector3::One * (quest->AdditionalStartPointRadius + 1.0f));
    ToggleQwestMark(quest, true);
}

// The list also holds starts that have gone back to the pool, so a match must carry this quest, be
// active and still hang below this object.
Ref<QwestStart> GameEventManager::StartOf(const Qwest& quest) const {
    const Ref<QwestStart>* found = placedStarts.FindIf([&](const Ref<QwestStart>& start) {
        return start && start->Qwest == &quest && start->GetObject().IsActive() &&
               start->GetTransform().IsInside(GetTransform());
    });
    return found ? *found : nullptr;
}

void GameEventManager::ToggleQwestMark(Ref<Qwest> quest, bool show) {
    // An id of -1 stands for a quest without a mark. Any other id picks a child of
    // MapMarksListTransform, so reordering those children would give quests the wrong marks.
    if (quest->MMMarkId == -1) {
        return;
    }
    if (!quest->MarkForMiniMap) {
        quest->MarkForMiniMap = MapMarksListTransform->Child(quest->MMMarkId).Find<MiniMap2::MarkForMiniMap>();
    }
    MiniMap2::MarkForMiniMap& mark = *quest->MarkForMiniMap;
    if (show) {
        mark.GetTransform().SetPosition(quest->StartPosition);
        mark.GetObject().SetActive(true);
        mark.ShowIcon();
    } else {
        mark.HideIcon();
        mark.GetObject().SetActive(false);
    }
}

void GameEventManager::StartQwest(Ref<Qwest> quest) {
    // The time quest is tested first, because Remove changes the list: a quest refused during a
    // countdown must stay on offer.
    if (TimeQwestActive() || !availableQwests.Remove(quest)) {
        return;
    }
    ToggleQwestMark(quest, false);
    // The quest must be active before Init. If its tasks end it at once, Retire has to find it in
    // the list; added afterwards, it would stay active for good.
    ActiveQwests.push_back(quest);
    quest->Init();

    // Tasks that move on at once may have ended it already.
    if (ActiveQwests.Contains(quest)) {
        // An ended quest has been through Retire already. Marked now, it would stay marked, and as
        // the time quest it would block every later start.
        MarkedQwest = quest;
        RefreshQwestArrow();
        if (quest->IsTimeQwest()) {
            CurrentTimeQwest = quest;
            BackgroundMusic::Instance()->PlayTimeQuestClip();
        }
    }
    // Reached even when the quest ended inside Init, so each quest that leaves the offer list
    // counts as a start.
    Manager::Instance()->ShowInterstitialAdQuestStart(AdsUnitKeys::interstitialID(), "start_quest");
    ReportStart(*quest);
}

void GameEventManager::QwestFailed(Ref<Qwest> quest) {
    // This keeps a second report of the same failure from putting the quest on offer twice.
    if (!ActiveQwests.Contains(quest)) {
        return;
    }
    quest->GetCurrentTask()->Finished();
    Retire(quest);
    PlaceQuestOnMap(quest);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestFailed, quest->QwestTitle);
    PointSoundManager::Instance()->PlaySoundAtPoint(Vector3::Zero, "QwestFailed");
}

void GameEventManager::QwestResolved(Ref<Qwest> quest) {
    if (!CanHearEvents(quest)) {
        return;
    }
    Retire(quest);
    QwestProfile::ForgetAdvancesOf(quest->Name);
    // A repeatable quest is not recorded as completed, so OfferFirstQuests offers it again at the
    // next load as well.
    if (quest->RepeatableQuest) {
        PlaceQuestOnMap(quest);
    } else {
        QwestProfile::RecordCompleted(quest->Name);
        if (QwestProfile::SpontaneousQwest() == quest->Name) {
            QwestProfile::ClearSpontaneousQwest();
        }
        for (const std::weak_ptr<Qwest>& next : quest->QwestTree) {
            PlaceQuestOnMap(next.lock().get());
        }
    }
    Manager::Instance()->ShowInterstitialAdLevelPassed(AdsUnitKeys::interstitialID(), "quest_passed");
}

// The quest leaves the list before a new one is marked, so it cannot be chosen again. With A and B
// active and A marked, retiring A marks B; retiring B leaves the mark on A.
void GameEventManager::Retire(Ref<Qwest> quest) {
    ActiveQwests.Remove(quest);
    if (quest == CurrentTimeQwest) {
        CurrentTimeQwest = nullptr;
        BackgroundMusic::Instance()->StopTimeQuestClip();
    }
    if (quest == MarkedQwest) {
        MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
        RefreshQwestArrow();
    }
}

void GameEventManager::RefreshQwestArrow() {
    if (!UIMarkManager::InstanceExist()) {
        return;
    }
    const Ref<Transform> target = MarkedLead();
    // The lead is remembered even when the profile hides the arrow, so OnFrame does not refresh
    // every frame. Until the mark manager exists it is not remembered, so OnFrame keeps trying
    // while there is a lead.
    arrowLead = target;
    const bool isShown = target && QwestProfile::QwestArrow();
    if (isShown) {
        UIMarkManager::Instance()->SetTargetStaticMark(target);
    }
    UIMarkManager::Instance()->ActivateStaticMark(isShown);
}

Ref<Transform> GameEventManager::MarkedLead() {
    if (!MarkedQwest) {
        return nullptr;
    }
    if (const Ref<Transform> target = MarkedQwest->GetQwestTarget()) {
        return target;
    }
    const Ref<Character::PlayerInteractionsManager> interactions = Character::PlayerInteractionsManager::Instance();
    if (const auto* boarding = dynamic_cast<const BoardingTask*>(MarkedQwest->GetCurrentTask().Get())) {
        // A vehicle to get into is found where it stands, or the player is left with a line and nowhere to go.
        return interactions && !interactions->IsDrivingAVehicle()
                   ? boarding->NearestWanted(interactions->GetPlayerPosition())
                   : nullptr;
    }
    // This comes before FightToLeadBackTo, which accepts this kind of task too but knows only the
    // fight's place and not the things left to take.
    if (const auto* collect = dynamic_cast<const CollectItemsTask*>(MarkedQwest->GetCurrentTask().Get())) {
        return interactions ? LeadToCollect(*collect, interactions->GetPlayerPosition()) : nullptr;
    }
    const std::optional<Vector3> place =
        interactions ? FightToLeadBackTo(*MarkedQwest, interactions->GetPlayerPosition()) : std::nullopt;
    return place ? WayBackTo(*place) : nullptr;
}

Ref<Transform> GameEventManager::LeadToCollect(const CollectItemsTask& task, Vector3 hero) {
    // In the thick of the fight the pointers give way to it, and the fight's marks stand over the foes; elsewhere in
    // its reach they lead to what is left to take there; from farther off they lead back along the streets to the
    // fight's place.
    if (IsFoeNear(task, hero)) {
        return nullptr;
    }
    const Vector3 place = PlaceOfTask(*MarkedQwest, task);
    // Asked for even when the hero is far from the place, because a thing near him also counts as
    // being at the fight. Beyond FoesReach, a thing 12 metres away is still led to, while one 30
    // metres away gives the way back.
    const Ref<Transform> next = collectLead.Next(task, place, hero);
    const bool isAtTheFight = Vector3::Distance(hero, place) <= QuestFoes::FoesReach ||
                              (next && Vector3::Distance(hero, next->Position()) <= AwayFromTheFight);
    return isAtTheFight ? next : WayBackTo(place);
}

// One transform is moved and returned each time, so LeadsAlongTheStreets can recognise it by
// identity. A new call also moves the lead handed out before.
Ref<Transform> GameEventManager::WayBackTo(Vector3 place) {
    if (!fightPlace) {
        return nullptr;
    }
    fightPlace->SetPosition(place);
    return fightPlace;
}

// Quests and branches are matched by the name of the branch's scene object, so renaming one
// without the other makes the quest an ordinary one on the map.
bool GameEventManager::IsSpontanious(const std::string& name) const {
    const auto hasName = [&](Ref<SceneObject> branch) { return branch && branch->Name() == name; };
    return startSpontaniousQuest && startSpontaniousQuest->spontaneousQuestBranches.FindIf(hasName);
}

bool GameEventManager::StartSpontaiousQuestMethod() {
    if (MissionManager && !MissionManager->MissionInactive()) {
        return false;
    }
    startSpontaniousQuest->DrawRewards();
    const Ref<SceneObject> branch = startSpontaniousQuest->spontaneousQuestBranche;
    const Ref<Qwest> quest = branch ? QuestNamed(branch->Name()) : nullptr;
    if (quest && !quest->TasksList.empty() && !QwestProfile::IsCompleted(quest->Name)) {
        // Put on offer directly, without a start or a mark on the map, because StartQwest accepts
        // only quests from this list.
        availableQwests.push_back(quest);
        StartQwest(quest);
        const Ref<Items::GameItem> reward = startSpontaniousQuest->BranchReward();
        QwestProfile::SetSpontaneousQwest(quest->Name, reward ? reward->ID : 0);
    }
    // True also when there was no quest to start, so that the caller does not try again.
    return true;
}

bool GameEventManager::OfferSpontaneousQuestAgain(const std::string& name) {
    const Ref<Qwest> quest = QuestNamed(name);
    if (!quest || QwestProfile::IsCompleted(name) || availableQwests.Contains(quest) || ActiveQwests.Contains(quest)) {
        return false;
    }
    PlaceQuestOnMap(quest);
    // PlaceQuestOnMap returns nothing and refuses a quest without tasks, so the list tells whether
    // it worked.
    return availableQwests.Contains(quest);
}

}  // namespace Game::Quests
