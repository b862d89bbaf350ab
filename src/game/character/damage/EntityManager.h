#pragma once

#include <string_view>

#include "engine/base/List.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"
#include "engine/math/Vector.h"

namespace Game::Enemy {
class BaseStatusNPC;
class RagdollStatus;
}  // namespace Game::Enemy

namespace Game::Character {

class HitEntity;

/// Knows who lives, who was killed and who lies on the ground. It pays the hero for kills and spreads alarms.
/// It lasts for the process and owns nothing: what has been destroyed drops out of it by itself.
class EntityManager final : public Engine::Object {
public:
    static constexpr float CallOverallReloadTime = 2.0f;  ///< seconds between two alarms of one disturber

    static Engine::Ref<EntityManager> Instance();

    /// With the victim, whenever the hero has killed, friend or foe.
    Engine::Signal<Engine::Ref<HitEntity>> PlayerKillEvent;

    /// The first registered hero that is a `Human` and not remote, or none.
    Engine::Ref<HitEntity> Player() const;

    void Register(Engine::Ref<HitEntity> entity);
    void RegisterPlayer(Engine::Ref<HitEntity> hero);
    void RegisterLivingRagdoll(Engine::Ref<Enemy::RagdollStatus> ragdoll);
    void UnregisterRagdoll(Engine::Ref<Enemy::RagdollStatus> ragdoll);

    void OnDeath(Engine::Ref<HitEntity> entity);

    /// True from its death until it is registered again.
    bool EntityWasKilled(Engine::Ref<HitEntity> entity) const;

    void SingleAlarm(Engine::Ref<HitEntity> disturber, Engine::Ref<HitEntity> victim);

    /// Alarms the cowards, the police and the victim's friends who are in range and can see the hero.
    void OverallAlarm(Engine::Ref<HitEntity> disturber, Engine::Ref<HitEntity> victim, Engine::Vector3 position,
                      float range);

    Engine::List<Engine::Ref<Enemy::BaseStatusNPC>> FindAllClosestNPCs(Engine::Vector3 position, float radius,
                                                                       bool onPlayerSightLineOnly) const;

    /// Whether `FindAllClosestNPCs` (position, radius, without the sight line) would find the person: a question about
    /// one person that asks nothing of everybody else.
    bool IsAmongClosestNPCs(const Engine::Ref<Enemy::BaseStatusNPC>& person, Engine::Vector3 position,
                            float radius) const;

    /// The nearest living entity within the radius whose object has another tag, or none.
    Engine::Ref<HitEntity> Find(Engine::Vector3 position, float radius, std::string_view ignoreTag) const;

    /// Takes away the people and vehicles within the radius, and then does what follows.
    void ReturnToPoolAllEnemiesAroundPoint(Engine::Vector3 point, float radius);

    /// Ends the living ragdolls *beyond* the radius.
    void ReturnAllLivingRagdollsAroundPoint(Engine::Vector3 point, float radius);

private:
    bool MayAlarm(Engine::Ref<HitEntity> disturber);

    Engine::List<Engine::Ref<HitEntity>> enemies;  ///< pooled ones stay listed while they are inactive
    Engine::List<Engine::Ref<HitEntity>> players;
    Engine::List<Engine::Ref<HitEntity>> killedEntities;
    Engine::List<Engine::Ref<Enemy::RagdollStatus>> livingRagdolls;
    Engine::OrderedMap<Engine::Ref<HitEntity>, float> overallCallers;  ///< when each last spread an alarm
};

}  // namespace Game::Character
