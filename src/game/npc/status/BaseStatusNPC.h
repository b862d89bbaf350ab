#pragma once

#include "game/character/damage/HitEntity.h"
#include "game/core/pools/IInitable.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Game::Enemy {

class BaseNPC;

/// The health of a person: it raises the alarm when he is hit, feels collisions, and drops his loot when he dies.
/// It stands before the `BaseNPC` on the object, since its `Init` drops the listeners of `DiedEvent`.
class BaseStatusNPC : public Character::HitEntity, public IInitable {
public:
    static void Describe(Engine::TypeBuilder<BaseStatusNPC>& type);

    static constexpr float AlarmShoutRange = 20.0f;                    ///< metres
    static constexpr float OnBackCollisionRelativeForceCouter = 2.0f;  ///< factor on an impact from behind
    static constexpr float OnBigDynamicCollisionForceCounter = 3.0f;   ///< factor on that of a vehicle
    static constexpr float OnCollisionKnockingTreshold = 10.0f;        ///< the least impact that hurts
    static constexpr float OnCollisionDamageCounter = 1.0f;            ///< damage for each unit of impact
    static constexpr float MinVelocityToFall = 8.0f;                   ///< m/s
    static constexpr float CheckSpeedTime = 2.0f;                      ///< seconds after enabling without such falls
    static constexpr float MinPlayerHealthProcentForHealthPack = 0.25f;

    Engine::Ref<Enemy::BaseNPC> BaseNPC;  ///< found at creation
    bool canDropEnergy = false;
    bool isTransformer = false;  ///< found at creation: a robot that turns into a car

    void Init() override;
    void DeInit() override {}

    virtual void OnStatusAlarm(Engine::Ref<Character::HitEntity> disturber);

    void OnHit(Character::DamageType damageType, Engine::Ref<Character::HitEntity> owner, float damage,
               Engine::Vector3 hitPos, Engine::Vector3 hitVector, float defenceReduction) override;
    void OnDie() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Engine::Contact& contact) override;

    /// He has survived a hard collision, or (null) is being carried along too fast to stay on his feet.
    virtual void OnCollisionSpecific(const Engine::Contact* /*contact*/) {}
    virtual void DropPickup();

private:
    void VelocityCheck();

    SlowUpdateProc slowUpdateProc;
    Engine::Vector3 lastPosition;
    float checkSpeedTimer = 0.0f;
};

}  // namespace Game::Enemy
