/*
 * Decides whether the hero should be led back to a fight, and to what place. The kind of task is
 * tested first, then the distance to its place, and the people around the hero are searched only
 * when he is beyond that distance. Nothing is kept between calls, so the answer follows the hero
 * as he moves.
 */
#include "game/quest/FightPlaceLead.h"

#include <algorithm>

#include "engine/scene/Essentials.h"
#include "game/character/damage/EntityManager.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/quest/QuestFoes.h"
#include "game/quest/QuestPlaces.h"
#include "game/quest/Qwest.h"
#include "game/quest/tasks/SearchingTasks.h"

using namespace Engine;

namespace Game::Quests {

namespace {

bool IsFightAtAPlace(const BaseTask& task) {
    return dynamic_cast<const MassacreTask*>(&task) || dynamic_cast<const CollectItemsTask*>(&task);
}

}  // namespace

bool IsFoeNear(const BaseTask& task, Vector3 hero) {
    const IsFoe isFoe = FoesOf(task);
    // Without a predicate for the task nobody counts as a foe, so it is tested before the search
    // calls it.
    if (!isFoe || !Character::EntityManager::Instance()) {
        return false;
    }
    const auto near = Character::EntityManager::Instance()->FindAllClosestNPCs(hero, FoeNearTheHero, false);
    return std::ranges::any_of(near, [&](const Ref<Enemy::BaseStatusNPC>& person) {
        return person && !person->IsDead() && isFoe(person->Faction);
    });
}

std::optional<Vector3> FightToLeadBackTo(const Qwest& quest, Vector3 hero) {
    const Ref<BaseTask> task = quest.GetCurrentTask();
    if (!task || task->TaskTarget() || !IsFightAtAPlace(*task)) {
        return std::nullopt;
    }
    const Vector3 place = PlaceOfTask(quest, *task);
    if (Vector3::Distance(place, hero) <= AwayFromTheFight || IsFoeNear(*task, hero)) {
        return std::nullopt;
    }
    return place;
}

}  // namespace Game::Quests
