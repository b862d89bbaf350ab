/*
 * Keeps the lists of registered entities, heroes, killed entities and living ragdolls, and answers
 * questions about who is near a point. Register puts an entity among the enemies and strikes it
 * off the killed; OnDeath does the reverse. Alarms and searches walk through the enemies, which
 * also hold inactive and destroyed entries, so each walk checks for both. Destroyed entries leave
 * a list when something is next added to it.
 */
#include "game/character/damage/EntityManager.h"

#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/progress/LevelManager.h"
#include "game/core/CoreLinks.h"
#include "game/core/pools/PoolManager.h"
#include "game/factions/FactionsManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/vehicle/damage/VehicleStatus.h"

using namespace Engine;
using namespace Game::Enemy;
using namespace Game::Factions;

namespace Game::Character {

namespace {

// The constant exists so that the link is set during static initialization, before anybody asks
// for it. The search includes inactive objects, so a killed copy that has been switched off is
// still recognised.
[[maybe_unused]] const bool areKillsLinked = CoreLinks::Register([](CoreLinks& links) {
    links.EntityWasKilled = [](SceneObject& copy) {
        return EntityManager::Instance()->EntityWasKilled(copy.FindInChildren<HitEntity>(Inactive::Include));
    };
});

/// Adds the entry, and takes the occasion to drop those that have been destroyed.
template <class T>
void Enlist(List<Ref<T>>& list, Ref<T> entry) {
    list.RemoveIf([](const Ref<T>& listed) { return !listed; });
    // A null entry only cleans the list, and an entity that registers twice is listed once.
    if (entry) {
        list.AddUnique(entry);
    }
}

bool AreFriends(const HitEntity& first, const HitEntity& second) {
    return FactionsManager::Instance()->GetRelations(first.Faction, second.Faction) == Relations::Friendly;
}

bool IsActiveWithin(const Ref<HitEntity>& entity, Vector3 point, float radius) {
    return entity && entity->GetObject().IsActive() &&
           Vector3::Distance(entity->GetTransform().Position(), point) <= radius;
}

/// Short of the sight line, what `FindAllClosestNPCs` asks of each listed entity.
bool IsCloseNPC(const Ref<HitEntity>& entity, Vector3 position, float radius) {
    return IsActiveWithin(entity, position, radius) && entity->Faction != Faction::Player && entity.Is<BaseStatusNPC>();
}

bool HeedsEveryAlarm(const BaseStatusNPC& person) {
    return person.BaseNPC->SpecificNpcLinks->SmartActionType == ActionType::Coward || person.Faction == Faction::Police;
}

// The reference is taken by value because the routine goes on after the call that started it has
// returned.
Routine EndRagdollSoon(Ref<RagdollStatus> ragdoll) {
    constexpr float Delay = 0.2f;
    co_await Seconds(Delay);
    ragdoll->wakeUper->DeInitRagdoll(true, true, false);
}

}  // namespace

Ref<EntityManager> EntityManager::Instance() {
    static EntityManager instance;
    return instance;
}

Ref<HitEntity> EntityManager::Player() const {
    for (const Ref<HitEntity>& hero : players) {
        if (const Ref<Human> human = hero.As<Human>(); human && !human->Remote) {
            return hero;
        }
    }
    return nullptr;
}

void EntityManager::Register(Ref<HitEntity> entity) {
    Enlist(enemies, entity);
    // A pooled entity that starts a new life must stop counting as killed.
    killedEntities.Remove(entity);
}

void EntityManager::RegisterPlayer(Ref<HitEntity> hero) {
    Enlist(players, hero);
}

void EntityManager::RegisterLivingRagdoll(Ref<RagdollStatus> ragdoll) {
    Enlist(livingRagdolls, ragdoll);
}

void EntityManager::UnregisterRagdoll(Ref<RagdollStatus> ragdoll) {
    livingRagdolls.Remove(ragdoll);
}

void EntityManager::OnDeath(Ref<HitEntity> entity) {
    // This local hides the member list of the same name: the hero who is paid comes from
    // PlayerManager, not from RegisterPlayer.
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<HitEntity> hero = players ? players->Player : nullptr;
    // The hero is checked first, since a death without an owner would otherwise match a missing
    // hero.
    if (hero && entity->LastHitOwner == hero) {
        if (!AreFriends(*hero, *entity)) {
            // The fraction is dropped, so 12.9 pays 12. Killing a friend pays nothing but still
            // raises the event below.
            LevelManager::Instance()->AddExperience(Math::TruncateToInt(entity->ExperienceForAKill), true);
        }
        // The entity changes lists only after the listeners have run, so during this event
        // EntityWasKilled does not yet report the death.
        PlayerKillEvent.Emit(entity);
    }
    Enlist(killedEntities, entity);
    enemies.Remove(entity);
}

bool EntityManager::EntityWasKilled(Ref<HitEntity> entity) const {
    return entity && killedEntities.Contains(entity);
}

void EntityManager::SingleAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim) {
    if (const Ref<BaseStatusNPC> person = victim.As<BaseStatusNPC>(); person && disturber) {
        person->OnStatusAlarm(disturber);
    }
}

void EntityManager::OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim, Vector3 position, float range) {
    if (!disturber || !MayAlarm(disturber)) {
        return;
    }
    // The time is noted even if nobody turns out to be in range. After an alarm at second 10, the
    // same disturber can raise the next one from second 12 on.
    overallCallers[disturber] = Time::Now();
    for (const Ref<BaseStatusNPC>& person : FindAllClosestNPCs(position, range, true)) {
        if (person == disturber) {
            continue;
        }
        if (HeedsEveryAlarm(*person)) {
            person->OnStatusAlarm(disturber);
        }
        // The victim is left out here, but a victim who is a coward or a policeman has already
        // been alarmed above.
        if (victim && person != victim && AreFriends(*person, *victim)) {
            person->OnStatusAlarm(disturber);
        }
    }
}

// The caller must store the time of the alarm after a true answer. That entry is what keeps the
// next call from adding a second pool handler for the same disturber.
bool EntityManager::MayAlarm(Ref<HitEntity> disturber) {
    overallCallers.RemoveIf([](const auto& caller) { return !caller.first; });
    if (const float* lastAlarm = overallCallers.Find(disturber)) {
        return Time::Now() >= *lastAlarm + CallOverallReloadTime;
    }
    // The disturber is forgotten when it goes back to its pool, so its next life does not inherit
    // the waiting time.
    PoolManager::Instance()->AddBeforeReturnEvent(disturber, this,
                                                  [this, disturber](auto&&...) { overallCallers.Remove(disturber); });
    return true;
}

// The result is a list of its own, so a caller may alarm, register or remove entities while
// walking through it. The sight line is asked last, only for those who pass the other tests.
List<Ref<BaseStatusNPC>> EntityManager::FindAllClosestNPCs(Vector3 position, float radius,
                                                           bool onPlayerSightLineOnly) const {
    List<Ref<BaseStatusNPC>> found;
    for (const Ref<HitEntity>& entity : enemies) {
        if (IsCloseNPC(entity, position, radius) &&
            (!onPlayerSightLineOnly || PlayerManager::Instance()->OnPlayerSignline(*entity, radius))) {
            found.push_back(entity.As<BaseStatusNPC>());
        }
    }
    return found;
}

bool EntityManager::IsAmongClosestNPCs(const Ref<BaseStatusNPC>& person, Vector3 position, float radius) const {
    const Ref<HitEntity> entity = person;
    // The test of this one person comes first, so the list is searched only for somebody who is
    // near enough.
    return IsCloseNPC(entity, position, radius) && enemies.Contains(entity);
}

Ref<HitEntity> EntityManager::Find(Vector3 position, float radius, std::string_view ignoreTag) const {
    Ref<HitEntity> nearest;
    float nearestDistance = radius;
    for (const Ref<HitEntity>& entity : enemies) {
        if (!entity || entity->Dead || !entity->GetObject().IsActive() || entity->GetObject().HasTag(ignoreTag)) {
            continue;
        }
        const float distance = Vector3::Distance(entity->GetTransform().Position(), position);
        // The limit shrinks with each match: within a radius of 10, an entity at 8 is replaced by
        // a later one at 5. An entity exactly at the radius is not found, and of two at the same
        // distance the one listed first stays.
        if (distance < nearestDistance) {
            nearest = entity;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(Vector3 point, float radius) {
    // A copy is walked because returning something to its pool may change the list.
    for (const Ref<HitEntity>& entity : enemies.Copy()) {
        if (!IsActiveWithin(entity, point, radius)) {
            continue;
        }
        if (entity.Is<BaseStatusNPC>()) {
            PoolManager::Instance()->ReturnToPool(entity);
        } else if (entity.Is<Vehicle::VehicleStatus>()) {
            // The status sits below the object that is pooled, so the parent is what goes back.
            PoolManager::Instance()->ReturnToPool(entity->GetTransform().Parent());
        }
    }
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(Vector3 point, float radius) {
    for (const Ref<RagdollStatus>& ragdoll : livingRagdolls) {
        // Only a body that lies in the world, out beyond the radius, is ended.
        if (ragdoll && ragdoll->GetObject().IsActive() &&
            Vector3::Distance(ragdoll->GetTransform().Position(), point) > radius) {
            // The ragdoll is ended only after the delay, so that ending it cannot change the list
            // while this loop walks it.
            ragdoll->StartRoutine(EndRagdollSoon(ragdoll));
        }
    }
}

}  // namespace Game::Character
