#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "game/character/damage/DamageType.h"

namespace Game::Character {
class HitEntity;
}

namespace Game::Mission::Boss {

class BossManager;

/// What a boss's weapon lets loose. It harms nobody but the hero, and destroys itself after its lifetime.
class ShotWeapon : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShotWeapon>& type);

    float m_MaxLifeTime;  ///< seconds

    virtual void Init(float damageMultiplier, BossManager& boss) = 0;

protected:
    explicit ShotWeapon(float lifeTime) : m_MaxLifeTime(lifeTime) {}
    void OnStart() override;
};

/// The base of the shots that end in a blast.
class BlastShot : public ShotWeapon {
public:
    static void Describe(Engine::TypeBuilder<BlastShot>& type);

    float m_Damage;
    float m_ExplosionRadius = 5.0f;  ///< metres
    Character::DamageType dmgType = Character::DamageType::Instant;

protected:
    BlastShot(float lifeTime, float damage) : ShotWeapon(lifeTime), m_Damage(damage) {}
    bool IsHeroWithin(float radius) const;
    /// With the one who fired it, when the hero can tell where that was; none for a blow on the spot.
    void HitHeroInReach(Engine::Ref<Character::HitEntity> shooter = nullptr) const;
};

/// A blast on the spot.
class SmashShot final : public BlastShot {
public:
    SmashShot() : BlastShot(2.0f, 100.0f) {}

    void Init(float damageMultiplier, BossManager& boss) override;
};

/// Flies to where the hero stood when it was fired, and blows up there or when it meets him.
class RocketShot final : public BlastShot {
public:
    static void Describe(Engine::TypeBuilder<RocketShot>& type);

    RocketShot() : BlastShot(15.0f, 300.0f) {}

    float m_FlySpeed = 15.0f;                      ///< metres a second
    float m_DetectionRadius = 1.0f;                ///< metres
    Engine::Ref<Engine::SceneObject> m_Model;      ///< shown in flight
    Engine::Ref<Engine::SceneObject> m_Explotion;  ///< and afterwards

    // Metres off the straight line, over the share of the way that is left.
    Engine::Curve m_Xoffset;
    Engine::Curve m_Yoffset;
    Engine::Curve m_Zoffset;

    void Init(float damageMultiplier, BossManager& boss) override;

protected:
    void OnPhysicsStep() override;

private:
    void Explode();

    Engine::Ref<Character::HitEntity> shooter;  ///< the boss, so that the hero is shown where the shot came from
    Engine::Vector3 basePoint;
    Engine::Vector3 end;
    float flightDistance = 0.0f;
    bool isFlying = false;
};

/// A volley from the boss's eyes.
class LaserRingShot final : public ShotWeapon {
public:
    static void Describe(Engine::TypeBuilder<LaserRingShot>& type);

    LaserRingShot() : ShotWeapon(15.0f) {}

    int countShot = 5;
    Engine::Ref<ShotWeapon> m_ShotPrefab;

    void Init(float damageMultiplier, BossManager& boss) override;

private:
    Engine::Routine FireVolley(float damageMultiplier, Engine::Ref<BossManager> boss);
};

}  // namespace Game::Mission::Boss
