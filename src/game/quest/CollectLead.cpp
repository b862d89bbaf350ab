/*
 * Picks one target out of those left for a collecting task. It gathers dropped items first and
 * looks for living carriers only if there are none, then takes the nearest unless the previous
 * target is still in the list and nearly as close. The previous target is the only state kept
 * between calls.
 */
#include "game/quest/CollectLead.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/scene/Essentials.h"
#include "game/character/damage/EntityManager.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/pickups/QuestPickUp.h"
#include "game/quest/QuestFoes.h"
#include "game/quest/tasks/SearchingTasks.h"

using namespace Engine;

namespace Game::Quests {

namespace {

std::vector<Ref<Transform>> DroppedFor(const CollectItemsTask& task) {
    std::vector<Ref<Transform>> dropped;
    for (const Ref<PickUps::QuestPickUp>& item : PoolManager::Instance()->AllItemsInUse<PickUps::QuestPickUp>()) {
        // The type alone is not enough: another task may ask for items of the same type.
        if (item->GetObject().IsActive() && item->RelatedTask == &task && item->type == task.PickupType) {
            dropped.push_back(&item->GetTransform());
        }
    }
    return dropped;
}

std::vector<Ref<Transform>> CarriersAt(const CollectItemsTask& task, Vector3 place) {
    std::vector<Ref<Transform>> carriers;
    if (!Character::EntityManager::Instance()) {
        return carriers;
    }
    for (const Ref<Enemy::BaseStatusNPC>& person :
         Character::EntityManager::Instance()->FindAllClosestNPCs(place, QuestFoes::FoesReach, false)) {
        if (person && !person->IsDead() && person->Faction == task.TargetFaction) {
            carriers.push_back(&person->GetTransform());
        }
    }
    return carriers;
}

// An empty list gives null; on equal distances the earlier candidate wins.
Ref<Transform> NearestOf(const std::vector<Ref<Transform>>& candidates, Vector3 hero) {
    Ref<Transform> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<Transform>& candidate : candidates) {
        const float distance = Vector3::Distance(hero, candidate->Position());
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

}  // namespace

Ref<Transform> CollectLead::Next(const CollectItemsTask& task, Vector3 place, Vector3 hero) {
    std::vector<Ref<Transform>> candidates = DroppedFor(task);
    if (candidates.empty()) {
        candidates = CarriersAt(task, place);
    }
    const Ref<Transform> nearest = NearestOf(candidates, hero);
    // Finding the last one in the list also proves the list is not empty, so `nearest` can be
    // used. With the last at 12 metres, a rival at 8 does not take over (8 + 5 is more than 12),
    // but one at 7 does (7 + 5 is not).
    const bool keepsTheLast =
        last && std::ranges::find(candidates, last) != candidates.end() &&
        Vector3::Distance(hero, nearest->Position()) + NearerBy > Vector3::Distance(hero, last->Position());
    if (!keepsTheLast) {
        last = nearest;
    }
    return last;
}

}  // namespace Game::Quests
