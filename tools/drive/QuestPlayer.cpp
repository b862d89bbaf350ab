#include "tools/drive/QuestPlayer.h"

#include "engine/base/Enumeration.h"
#include "engine/base/Text.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/character/player/Player.h"
#include "game/core/CoreLinks.h"
#include "game/dialog/DialogManager.h"
#include "game/factions/FactionsManager.h"
#include "game/mission/boss/BossHitEntity.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/brain/SmartHumanoidController.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/pickups/QuestPickUp.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/QuestPerson.h"
#include "game/quest/QuestPlaces.h"
#include "game/quest/QuestSpeakers.h"
#include "game/quest/Qwest.h"
#include "game/quest/QwestStart.h"
#include "game/quest/SpeakingPlace.h"
#include "game/quest/panels/AchievmentCompleteViewController.h"
#include "game/quest/panels/RewardListView.h"
#include "game/quest/tasks/PlainTasks.h"
#include "game/quest/tasks/PointTasks.h"
#include "game/quest/tasks/SearchingTasks.h"
#include "game/shop/ShopManager.h"
#include "game/shop/items/GameItem.h"
#include "game/shop/items/ItemsManager.h"
#include "game/ui/marks/MarkContainer.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "tools/drive/Command.h"
#include "tools/drive/Session.h"
using namespace Game;
using namespace Game::Quests;

using namespace Engine;

namespace Drive {

namespace {

constexpr float PatienceSeconds = 15.0f;
constexpr float GlanceSeconds = 0.1f;
constexpr int MostTries = 60;
constexpr float EntranceSeconds = 0.4f;  ///< a reward's window rises into place before it can be read

/// How far from the place where a task begins the people and vehicles that it needs may be, and how far a walk to them
/// from there. A player looks for them round the marker that sent him there, and walks to them, round a shed or a
/// parked car at most: a gang that stands 50 m off behind a block, whose gate is a walk round the block away, is not
/// near it, since what he sees from there is the block's wall.
constexpr float TaskReach = 55.0f;
constexpr float TaskWalk = 60.0f;

bool IsWithinReach(Vector3 place, Vector3 target) {
    if (Vector3::Distance(place.WithY(0.0f), target.WithY(0.0f)) > TaskReach) {
        return false;
    }
    const NavigationPath path = Navigation::FindPath(place, target);
    return path.Status == PathStatus::Complete && path.Length() <= TaskWalk;
}

/// How near the point of a task that sends the player to meet someone that person must stand, and how far short of it
/// the player first looks for him.
constexpr float MeetingReach = 8.0f;
constexpr float ApproachDistance = 12.0f;

/// Where the player first looks for someone at a point: that far short of it on his way there, or, where that stands in
/// a wall (a court behind a building), on the nearest open ground, turning from his way, a short walk from the point.
Vector3 LookoutFor(Vector3 point, Vector3 hero) {
    constexpr int Directions = 16;
    constexpr float Arrival = 1.0f;
    constexpr float LongestWalk = 1.5f * ApproachDistance;
    Vector3 away = (hero - point).WithY(0.0f);
    if (away.Length() < 1.0f) {
        away = Vector3::Forward;
    }
    away = away.Normalized() * ApproachDistance;
    for (int turn = 0; turn < Directions; ++turn) {
        const int side = turn % 2 == 1 ? 1 : -1;  // 0, one step right, one left, two right...
        const float degrees = static_cast<float>((turn + 1) / 2 * side) * 360.0f / Directions;
        const Vector3 lookout = point + Quaternion::AngleAxis(degrees, Vector3::Up) * away;
        const NavigationPath path = Navigation::FindPath(point, lookout);
        if (path.Status == PathStatus::Complete && path.Length() <= LongestWalk &&
            Vector3::Distance(path.Corners.back().WithY(0.0f), lookout.WithY(0.0f)) <= Arrival) {
            return lookout;
        }
    }
    return point + away;
}

/// Nearer the hero than this, someone who rings him stands there with him, and his call reads wrong.
constexpr float CallerDistance = 20.0f;

/// The speakers whom a task's text names by a word of their name: "Honest Vic" in "Meet Vic at the garage".
List<std::string> PeopleNamedBy(const Qwest& quest, const BaseTask& task) {
    const List<std::string> textWords = Text::Split(task.TaskText, ' ');
    List<std::string> named = PeopleWhoSpeakIn(quest);
    named.RemoveIf([&](const std::string& name) {
        return std::ranges::none_of(Text::Split(name, ' '),
                                    [&](const std::string& word) { return !word.empty() && textWords.Contains(word); });
    });
    return named;
}

/// Those who stand beside the hero while they speak the dialog.
List<std::string> FaceToFace(const std::string& dialogText) {
    List<std::string> names;
    for (const Speaker& speaker : SpeakersIn(dialogText)) {
        if (speaker.IsFaceToFace()) {
            names.push_back(speaker.Name);
        }
    }
    return names;
}

/// Whether the quest ends once this task succeeds: nothing follows it but tasks that move on as soon as they begin.
/// Then the task that ends it.
const BaseTask* LastOfChainFrom(const BaseTask& task) {
    const BaseTask* last = &task;
    for (int steps = 0; steps < MostTries; ++steps) {
        const std::shared_ptr<BaseTask> next = last->NextTask.lock();
        if (!next) {
            return last;
        }
        if (!dynamic_cast<const CounterTask*>(next.get()) &&
            !dynamic_cast<const TeleportPlayerToPositionTask*>(next.get())) {
            return nullptr;
        }
        last = next.get();
    }
    return nullptr;
}

bool StandsBy(const QuestPerson& person, Vector3 point) {
    const auto status = person.GetObject().Find<Enemy::BaseStatusNPC>();
    return status && !status->IsDead() && person.GetObject().IsActive() &&
           Vector3::Distance(person.GetTransform().Position().WithY(0.0f), point.WithY(0.0f)) <= MeetingReach;
}

/// How far from the hero, when a dialog stops the game, nobody may stand who would set upon him: as far as a fighter
/// sees, and the few steps that he takes while the hero comes. Whoever stands nearer is on him when the dialog closes.
constexpr float SafeDistance = 24.0f;

/// Whether the person attacks the hero on sight: one who is hostile to him, a guard who is not his friend, or one who
/// is fighting him already. A coward runs from him instead, and the police and their friends turn on him only for his
/// own crimes, not for where a quest begins or ends.
bool WouldAttackHero(const Enemy::BaseStatusNPC& person) {
    using Factions::Faction;
    using Factions::Relations;
    if (person.IsDead() || !person.GetObject().IsActive() || !person.BaseNPC) {
        return false;
    }
    const Ref<Enemy::SpecificNPCLinks> links = person.BaseNPC->SpecificNpcLinks;
    if (!links || links->SmartActionType == Enemy::ActionType::Coward) {
        return false;
    }
    const Factions::FactionsManager& factions = *Factions::FactionsManager::Instance();
    if (person.Faction == Faction::Police ||
        factions.GetNPCRelations(person.Faction, Faction::Police) == Relations::Friendly) {
        return false;
    }
    const Relations relation = factions.GetRelations(person.Faction, Faction::Player);
    if (relation == Relations::Hostile) {
        return true;
    }
    const Ref<Enemy::SmartHumanoidController> brain = person.BaseNPC->CurrentBrain();
    const bool isFightingHero =
        brain && brain->EnemyTarget() == Character::PlayerInteractionsManager::Instance()->Player();
    return isFightingHero || (brain && brain->IsManiac && relation != Relations::Friendly);
}

std::string Near(Vector3 place) {
    return fmt::format("within {} m of ({:.0f}, {:.0f}) and a walk of {} m", TaskReach, place.x, place.z, TaskWalk);
}

Character::PlayerInteractionsManager& Hero() {
    return *Character::PlayerInteractionsManager::Instance();
}

Qwest& MarkedQuest() {
    const Ref<Qwest> quest = GameEventManager::Instance()->MarkedQwest;
    if (!quest) {
        throw Error("no quest is running");
    }
    return *quest;
}

/// None when no active one passes the test.
template <class Sought, class Test>
Ref<Sought> NearestWhere(Test isWanted) {
    List<Ref<Sought>> found = FindAllInScene<Sought>();
    found.RemoveIf([&](Ref<Sought> candidate) { return !isWanted(*candidate); });
    const auto nearest = std::ranges::min_element(found, {}, [](Ref<Sought> candidate) {
        return Vector3::Distance(candidate->GetTransform().Position(), Hero().GetPlayerPosition());
    });
    return nearest == found.end() ? nullptr : *nearest;
}

/// The path of the button that closes whatever has stopped the game; empty when nothing has.
std::string ButtonToGoOn() {
    const auto isOpen = [](const RewardListView& view) { return view.m_ViewPanel->IsActive(); };
    // A talk stands over the reward windows, and an achievement's over a quest's.
    if (DialogSystem::DialogManager::Instance()->IsPlaying()) {
        return "Dialog/Box/Next";
    }
    if (NearestWhere<AchievmentCompleteViewController>(isOpen)) {
        return "AchievementComplete/Panel/Window/Continue";
    }
    return NearestWhere<RewardListView>(isOpen) ? "Continue" : "";
}

}  // namespace

void QuestPlayer::Say(std::string_view command, const Arguments& words) {
    FindCommand(command)->Run(session, words);
}

void QuestPlayer::TapThrough() {
    const float healthBefore = Hero().Player()->Health->Current;
    bool heldByDialog = false;
    for (int taps = 0; !ButtonToGoOn().empty(); ++taps) {
        if (taps == MostTries) {
            throw Error("the dialogs do not end");
        }
        if (!heldByDialog && DialogSystem::DialogManager::Instance()->IsPlaying()) {
            heldByDialog = true;
            ExpectNobodyToSetUponHero();
            ExpectSpeakerAtSpeakingDistance();
        }
        ExpectCallerAway();
        if (ButtonToGoOn().ends_with("Continue")) {
            session.RunFor(EntranceSeconds);
        }
        Say("tap", {ButtonToGoOn()});
    }
    if (heldByDialog && Hero().Player()->Health->Current < healthBefore) {
        throw Error("the hero lost {:.0f} health while a dialog held him",
                    healthBefore - Hero().Player()->Health->Current);
    }
}

void QuestPlayer::ExpectNobodyToSetUponHero() {
    const Vector3 hero = Hero().GetPlayerPosition();
    const Ref<Enemy::BaseStatusNPC> assailant =
        NearestWhere<Enemy::BaseStatusNPC>([&](const Enemy::BaseStatusNPC& person) {
            const Vector3 where = person.GetTransform().Position();
            return WouldAttackHero(person) && Vector3::Distance(where.WithY(0.0f), hero.WithY(0.0f)) < SafeDistance &&
                   Navigation::FindPath(where, hero).Status == PathStatus::Complete;
        });
    if (assailant) {
        const Vector3 where = assailant->GetTransform().Position();
        throw Error(
            "a dialog opens at ({:.0f}, {:.0f}) with {} of the {} faction {:.0f} m away, who will set upon the hero",
            hero.x, hero.z, assailant->GetObject().Name(), EnumName(assailant->Faction),
            Vector3::Distance(where.WithY(0.0f), hero.WithY(0.0f)));
    }
}

void QuestPlayer::ExpectSpeakerAtSpeakingDistance() {
    const Ref<Transform> speaker = CoreLinks::DialogSpeaker();
    if (!speaker) {
        return;
    }
    const Vector3 hero = CoreLinks::Hero()->Position();  // in his seat, where a closing line finds him in a vehicle
    const float apart = Vector3::Distance(speaker->Position().WithY(0.0f), hero.WithY(0.0f));
    if (apart < SpeakingDistance::Nearest || apart > SpeakingDistance::Farthest) {
        throw Error("{} speaks to the hero {:.2f} m from him at ({:.0f}, {:.0f}), not {} to {} m",
                    speaker->GetObject().Name(), apart, hero.x, hero.z, SpeakingDistance::Nearest,
                    SpeakingDistance::Farthest);
    }
}

void QuestPlayer::ExpectCallerAway() {
    const auto dialogs = DialogSystem::DialogManager::Instance();
    if (!dialogs->IsPlaying()) {
        return;
    }
    const Speaker speaker = Speaker::Named(dialogs->ActorText->Text());
    if (!speaker.IsOnCall) {
        return;
    }
    const Vector3 hero = Hero().GetPlayerPosition();
    const auto isBeside = [&](const QuestPerson& person) {
        return person.Name == speaker.Name && person.GetObject().IsActive() &&
               Vector3::Distance(person.GetTransform().Position(), hero) < CallerDistance;
    };
    if (const Ref<QuestPerson> caller = NearestWhere<QuestPerson>(isBeside)) {
        throw Error("{} rings the hero while he stands {:.0f} m from him", speaker.Name,
                    Vector3::Distance(caller->GetTransform().Position(), hero));
    }
}

void QuestPlayer::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    for (float waited = 0.0f; !condition(); waited += GlanceSeconds) {
        if (waited > PatienceSeconds) {
            throw Error("waited in vain for {}", what);
        }
        TapThrough();
        session.RunFor(GlanceSeconds);
    }
}

void QuestPlayer::GetOut() {
    WaitUntil("the hero to get out", [this] {
        if (Hero().inVehicle && Hero().IsPossibleGetOut() && ButtonToGoOn().empty()) {
            Say("key", {"F"});
        }
        return !Hero().inVehicle;
    });
}

void QuestPlayer::GoTo(Vector3 position) {
    constexpr float NearEnough = 2.0f;
    GetOut();
    Hero().TeleportPlayerToPosition(position);
    WaitUntil("the teleport", [&] { return Vector3::Distance(Hero().GetPlayerPosition(), position) < NearEnough; });
    session.RunFor(GlanceSeconds);
}

void QuestPlayer::Begin(const std::string& questName) {
    const Ref<QwestStart> start =
        NearestWhere<QwestStart>([&](const QwestStart& offer) { return offer.Qwest->Name == questName; });
    if (!start) {
        throw Error("the quest {} is not on offer", questName);
    }
    const Ref<Qwest> quest = start->Qwest;
    ExpectPeopleAt(FaceToFace(quest->StartDialog), quest->StartPosition, "the start of " + quest->QwestTitle);
    GoTo(quest->StartPosition);
    WaitUntil("the quest to start", [&] { return GameEventManager::Instance()->MarkedQwest == quest; });
    TapThrough();
}

void QuestPlayer::PlayToEnd() {
    const Ref<Qwest> quest = MarkedQuest();
    for (int tasks = 0; GameEventManager::Instance()->ActiveQwests.Contains(quest); ++tasks) {
        if (tasks == MostTries) {
            throw Error("the quest {} does not end", quest->Name);
        }
        PlayTask();
    }
}

void QuestPlayer::PlayTask() {
    TapThrough();
    const Ref<Qwest> quest = MarkedQuest();
    const Ref<BaseTask> task = quest->GetCurrentTask();
    const auto isOver = [&] {
        return quest->GetCurrentTask() != task || !GameEventManager::Instance()->ActiveQwests.Contains(quest);
    };
    Log::Info("playing {}", quest->GetQwestStatus());
    const Vector3 place = PlaceBefore(*quest, *task);

    ExpectPeopleOfTask(*quest, *task);
    ExpectFoesOfTask(*task, place);
    if (task.As<ReachPointTask>()) {
        // Places on the way to one place, each with the same words, are one task to the player: he runs on to the next
        // as each is reached, with nothing said between.
        for (Ref<BaseTask> leg = task;;) {
            GoTo(leg.As<ReachPointTask>()->PointPosition);
            WaitUntil("the end of " + quest->GetQwestStatus(), [&] {
                return quest->GetCurrentTask() != leg || !GameEventManager::Instance()->ActiveQwests.Contains(quest);
            });
            const Ref<BaseTask> next = quest->GetCurrentTask();
            const bool isOnTheWay = GameEventManager::Instance()->ActiveQwests.Contains(quest) && next &&
                                    next.As<ReachPointTask>() && next->TaskText == task->TaskText;
            if (!isOnTheWay) {
                break;
            }
            ExpectPeopleOfTask(*quest, *next);
            leg = next;
        }
    } else if (const auto boarding = task.As<BoardingTask>()) {
        Board(*boarding, place);
    } else if (const auto driving = task.As<DrivingTask>()) {
        Drive(*driving);
    } else if (const auto purchase = task.As<BuyGameItemTask>()) {
        Buy(purchase->ItemID);
    } else {
        for (int tries = 0; tries < MostTries && !isOver(); ++tries) {
            if (const auto collecting = task.As<CollectItemsTask>()) {
                Collect(*collecting, place);
            } else if (task.As<MassacreTask>()) {
                DefeatMarked(*quest, place);
            } else {
                Defeat([](const Character::HitEntity&) { return true; }, place);
            }
        }
    }
    WaitUntil("the end of " + quest->GetQwestStatus(), isOver);
}

void QuestPlayer::ExpectPeopleOfTask(const Qwest& quest, const BaseTask& task) {
    if (const auto* point = dynamic_cast<const PointTask*>(&task)) {
        ExpectPeopleAt(PeopleNamedBy(quest, task), point->PointPosition, "the task " + task.TaskText);
    }
    if (const BaseTask* last = LastOfChainFrom(task)) {
        ExpectPeopleAt(FaceToFace(quest.EndDialog), PlaceOfTask(quest, *last), "the end of " + quest.QwestTitle);
    }
}

void QuestPlayer::ExpectFoesOfTask(const BaseTask& task, Vector3 place) {
    std::function<bool(const Character::HitEntity&)> isFoe;
    int needed = 0;
    if (const auto* massacre = dynamic_cast<const MassacreTask*>(&task)) {
        // Every kill counts, but the player looks for those who would fight him.
        isFoe = [](const Character::HitEntity& person) {
            return Factions::FactionsManager::Instance()->GetPlayerRelations(person.Faction) ==
                   Factions::Relations::Hostile;
        };
        needed = massacre->RequiredVictimsCount;
    } else if (const auto* collecting = dynamic_cast<const CollectItemsTask*>(&task);
               collecting && collecting->TargetFaction != Factions::Faction::NoneFaction) {
        isFoe = [faction = collecting->TargetFaction](const Character::HitEntity& person) {
            return person.Faction == faction;
        };
        needed = collecting->InitialCountToCollect;
    } else {
        return;
    }
    // A player who has come by the streets finds them there; one who has been put there waits as long as the
    // quarter takes to come on round him.
    const auto standing = [&] {
        return std::ranges::count_if(
            FindAllInScene<Enemy::BaseStatusNPC>(), [&](const Ref<Enemy::BaseStatusNPC>& person) {
                return !person->IsDead() && !person->GetObject().Find<QuestPerson>() && isFoe(*person) &&
                       IsWithinReach(place, person->GetTransform().Position());
            });
    };
    WaitUntil(fmt::format("the {} whom {} needs to fell to stand {}", needed, task.TaskText, Near(place)),
              [&] { return standing() >= static_cast<std::ptrdiff_t>(needed); });
}

void QuestPlayer::ExpectPeopleAt(const List<std::string>& names, Vector3 point, std::string_view occasion) {
    if (names.empty()) {
        return;
    }
    const Vector3 lookout = LookoutFor(point, Hero().GetPlayerPosition());
    const bool isOnFoot = !Hero().IsDrivingAVehicle();
    const Vector3 cameFrom = Hero().GetPlayerPosition();
    if (isOnFoot) {
        GoTo(lookout);
    } else {
        constexpr float DropHeight = 0.3f;
        Hero().LastDrivableVehicle->GetTransform().SetPosition(lookout.WithY(point.y) + Vector3::Up * DropHeight);
        Hero().LastDrivableVehicle->Stop();
    }
    for (const std::string& name : names) {
        WaitUntil(fmt::format("{} to stand within {} m of ({:.0f}, {:.0f}) for {}", name, MeetingReach, point.x,
                              point.z, occasion),
                  [&] {
                      return static_cast<bool>(NearestWhere<QuestPerson>(
                          [&](const QuestPerson& person) { return person.Name == name && StandsBy(person, point); }));
                  });
    }
    // Where he looked out from may be where a later start will be put.
    if (isOnFoot) {
        GoTo(cameFrom);
    }
}

void QuestPlayer::Board(const BoardingTask& task, Vector3 place) {
    Ref<Vehicle::DrivableVehicle> vehicle;
    WaitUntil("a vehicle that will do " + Near(place), [&] {
        vehicle = NearestWhere<Vehicle::DrivableVehicle>([&](const Vehicle::DrivableVehicle& candidate) {
            return task.Accepts(candidate) && !candidate.DummyDriver &&
                   IsWithinReach(place, candidate.VehiclePoints.EnterFromPositions.front()->Position());
        });
        return static_cast<bool>(vehicle);
    });
    GoTo(vehicle->VehiclePoints.EnterFromPositions.front()->Position());
    WaitUntil("the get-in button", [] { return Hero().GetInVehicleButton->GetObject().IsActive(); });
    Say("key", {"F"});
    WaitUntil("the hero to sit", [] { return Hero().IsDrivingAVehicle() && Hero().IsPossibleGetOut(); });
}

void QuestPlayer::Drive(const DrivingTask& task) {
    constexpr float DropHeight = 0.3f;
    constexpr float SettlingSeconds = 0.5f;
    Hero().LastDrivableVehicle->GetTransform().SetPosition(task.PointPosition + Vector3::Up * DropHeight);
    Hero().LastDrivableVehicle->Stop();
    session.RunFor(SettlingSeconds);
    if (dynamic_cast<const LeaveACarAtPointTask*>(&task)) {
        GetOut();
    }
}

void QuestPlayer::Collect(const CollectItemsTask& task, Vector3 place) {
    const auto isDropped = [&](const PickUps::QuestPickUp& item) { return item.RelatedTask == &task; };
    if (const auto item = NearestWhere<PickUps::QuestPickUp>(isDropped)) {
        GoTo(item->GetTransform().Position() + Vector3::Down * PickUps::QuestPickUp::QuestItemSpawnY);
    } else {
        Defeat([&](const Character::HitEntity& person) { return person.Faction == task.TargetFaction; }, place);
    }
}

void QuestPlayer::Defeat(const std::function<bool(const Character::HitEntity&)>& isWanted, Vector3 place) {
    Ref<Enemy::BaseStatusNPC> victim;
    WaitUntil("somebody to fight " + Near(place), [&] {
        victim = NearestWhere<Enemy::BaseStatusNPC>([&](const Enemy::BaseStatusNPC& person) {
            return !person.IsDead() && isWanted(person) && IsWithinReach(place, person.GetTransform().Position());
        });
        return static_cast<bool>(victim);
    });
    TapThrough();
    victim->Die(Hero().Player());
    session.RunFor(GlanceSeconds);
}

void QuestPlayer::DefeatMarked(const Qwest& quest, Vector3 place) {
    const auto isUp = [](Ref<Transform> target) {
        const auto person = target ? target->GetObject().Find<Enemy::BaseStatusNPC>() : nullptr;
        return person && !person->IsDead() && target->GetObject().IsActive();
    };
    Ref<Enemy::BaseStatusNPC> victim;
    WaitUntil("a marked victim " + Near(place), [&] {
        victim = nullptr;
        for (const auto& mark : GlobalComponent::UIMarkManager::Instance()->DinamicMarks()) {
            const Ref<Transform> target = mark ? mark->Target() : nullptr;
            if (!isUp(target)) {
                continue;
            }
            if (const auto person = target->GetObject().Find<QuestPerson>()) {
                throw Error("a mark of {} stands over {}", quest.QwestTitle, person->Name);
            }
            // Somebody far off is marked while nobody nearer stands: the gang may be coming back yet.
            if (!IsWithinReach(place, target->Position())) {
                continue;
            }
            const auto person = target->GetObject().Find<Enemy::BaseStatusNPC>();
            const auto distance = [](Ref<Enemy::BaseStatusNPC> one) {
                return Vector3::Distance(one->GetTransform().Position(), Hero().GetPlayerPosition());
            };
            if (!victim || distance(person) < distance(victim)) {
                victim = person;
            }
        }
        return static_cast<bool>(victim);
    });
    TapThrough();
    victim->Die(Hero().Player());
    session.RunFor(GlanceSeconds);
}

void QuestPlayer::FightBoss() {
    constexpr float ArmsLength = 1.6f;
    constexpr float SecondsABlow = 0.6f;
    constexpr int MostBlows = 1000;
    const Ref<Mission::Boss::BossHitEntity> boss = FindInScene<Mission::Boss::BossHitEntity>();
    for (int blows = 0; !boss->IsDead(); ++blows) {
        if (blows == MostBlows) {
            throw Error("the boss does not fall; he has {} health left", boss->Health->Current);
        }
        const Vector3 ahead = Camera::Main()->GetTransform().Forward().WithY(0.0f).Normalized();
        Hero().Player()->GetTransform().SetPositionAndRotation(boss->GetTransform().Position() - ahead * ArmsLength,
                                                               Quaternion::LookRotation(ahead));
        TapThrough();
        Say("tap", {"Fire"});
        session.RunFor(SecondsABlow);
    }
}

void QuestPlayer::Buy(int itemId) {
    Shop::ShopManager::Instance()->Buy(Items::ItemsManager::Instance()->GetItem(itemId));
}

}  // namespace Drive
