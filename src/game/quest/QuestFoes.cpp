/*
 * Refills empty respawn points with the foes that quests under way will soon need. A timer fed by
 * the physics step runs a pass that sorts the fights of the active quests into those still to come
 * and the one each quest is on now, then weighs each respawner in the scene against both lists.
 * FoesOf turns a task into a faction test and PlaceOfTask gives the spot from which distances are
 * measured. Both lists are rebuilt on each pass.
 */
#include "game/quest/QuestFoes.h"

#include <functional>

#include "engine/scene/Essentials.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/CoreLinks.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/factions/FactionsManager.h"
#include "game/quest/GameEventManager.h"
#include "game/quest/QuestPeople.h"
#include "game/quest/QuestPlaces.h"
#include "game/quest/Qwest.h"
#include "game/quest/tasks/SearchingTasks.h"

using namespace Engine;

namespace Game::Quests {

IsFoe FoesOf(const BaseTask& task) {
    // Relations are looked up when the test is called, not when it is made, so a change of
    // relations in between counts.
    if (dynamic_cast<const MassacreTask*>(&task)) {
        return [](Factions::Faction faction) {
            return Factions::FactionsManager::Instance()->GetPlayerRelations(faction) == Factions::Relations::Hostile;
        };
    }
    if (const auto* collecting = dynamic_cast<const CollectItemsTask*>(&task);
        collecting && collecting->TargetFaction != Factions::Faction::NoneFaction) {
        return [faction = collecting->TargetFaction](Factions::Faction other) { return other == faction; };
    }
    // An empty function is false in a condition, which is how BringBackFoes tells a task without a
    // fight.
    return nullptr;
}

namespace {

struct Fight {
    Vector3 place;
    IsFoe isFoe;
};

// Height is dropped: a post on a roof straight above the place is at distance 0.
float GroundDistance(Vector3 from, Vector3 to) {
    return Vector3::Distance(from.WithY(0.0f), to.WithY(0.0f));
}

}  // namespace

void QuestFoes::Describe(TypeBuilder<QuestFoes>&) {}
REGISTER_CLASS(QuestFoes);

void QuestFoes::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void QuestFoes::BringBackFoes() {
    const Ref<Transform> hero = CoreLinks::Hero();
    if (!GameEventManager::HasInstance() || !Factions::FactionsManager::HasInstance() || !hero) {
        return;
    }
    const GameEventManager& manager = *GameEventManager::Instance();
    List<Fight> coming;
    List<Vector3> underWay;
    for (const Ref<Qwest>& quest : manager.ActiveQwests) {
        const Ref<BaseTask> current = quest->GetCurrentTask();
        const auto at =
            std::ranges::find_if(quest->TasksList, [&](const auto& task) { return task.get() == current.Get(); });
        // Without a current task in the list there is no telling which tasks are still ahead.
        if (at == quest->TasksList.end()) {
            continue;
        }
        if (FoesOf(**at)) {
            underWay.push_back(PlaceOfTask(*quest, **at));
        }
        // A job only on offer calls nobody back: a yard that the hero clears for its own sake stays empty until the
        // city brings its people back in its own time.
        for (auto next = std::next(at); next != quest->TasksList.end(); ++next) {
            if (IsFoe isFoe = FoesOf(**next)) {
                coming.push_back({PlaceOfTask(*quest, **next), std::move(isFoe)});
            }
        }
    }
    if (coming.empty()) {
        return;
    }
    for (const Ref<ObjectRespawner>& point : FindAllInScene<ObjectRespawner>(Inactive::Include)) {
        const Ref<Character::HitEntity> person =
            point->ObjectPrefab ? point->ObjectPrefab->Find<Character::HitEntity>() : nullptr;
        if (!person || point->controlledObject) {
            continue;
        }
        const Vector3 post = point->GetTransform().Position();
        const auto isNear = [&](Vector3 place) { return GroundDistance(place, post) <= FoesReach; };
        // One and the same fight must match in place and in faction.
        const bool isWanted =
            coming.FindIf([&](const Fight& fight) { return isNear(fight.place) && fight.isFoe(person->Faction); });
        // A fight under way blocks a post whatever the faction: one 30 m from it stays empty, even
        // if a later task 10 m away wants its foes.
        if (!isWanted || underWay.FindIf(isNear) || GroundDistance(hero->Position(), post) < HeroClearance ||
            !QuestPeople::IsOutOfSight(post)) {
            continue;
        }
        point->BringBack();
    }
}

}  // namespace Game::Quests
