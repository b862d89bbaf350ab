#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"
#include "game/character/damage/HitEntity.h"
#include "game/input/InputFilter.h"

namespace Engine {
class Animator;
class AnimationClip;
class Label;
class NavigationAgent;
class Texture;
}  // namespace Engine

namespace Game::Character::Extras {

/// A monster of the camera demos: it walks to the hero on the navigation mesh and hits him while he is near. It runs
/// once it has been hit. Corpses lie for 5 s once more than ten of them are about.
///
/// A plain one never learns a speed, so it stands; `Zombie` and `CaveWorm` set the speed from their animation.
class EnemyAI : public HitEntity {
public:
    static void Describe(Engine::TypeBuilder<EnemyAI>& type);

    enum class AnimationState { Idle, Walk, Run, Attack, Dead };

    float AttackDistance = 2.0f;  ///< metres
    float AttackTimeout = 1.0f;   ///< seconds between blows
    bool Aggresive = false;

    /// Bodies lying about, of every kind of monster.
    static inline int corpseCounter = 0;

    void OnHit(DamageType damageType, Engine::Ref<HitEntity> owner, float damage, Engine::Vector3 hitPosition,
               Engine::Vector3 hitVector, float defenceReduction = 0.0f) override;
    void OnDie() override;

    /// The way to go, smoothed over the last frames and flattened.
    Engine::Vector3 SmoothVelocityVector(Engine::Vector3 velocity);
    virtual void UpdateAnimState() {}

protected:
    static constexpr float Blow = 10.0f;  ///< damage of one hit

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Engine::Ref<Engine::NavigationAgent> agent;
    float attackTimer = 0.0f;
    Engine::Ref<HitEntity> player;
    Inputs::MovingAverage<Engine::Vector2> velocityFilter;
    float targetSpeed = 0.0f;
    float deadTimeout = 0.0f;  ///< seconds since it died
    float agentSpeed = 0.0f;   ///< metres a second
    AnimationState animState = AnimationState::Idle;

private:
    void LieDead();
    void Chase();
};

/// Shambles on an animator with "Speed", "Injured" and "Die"; half of them limp.
class Zombie final : public EnemyAI {
public:
    static void Describe(Engine::TypeBuilder<Zombie>& type);

    Engine::Ref<Engine::Animator> animator;
    bool injured = false;

    void OnDie() override;
    void UpdateAnimState() override;

protected:
    void OnStart() override;
};

/// Plays one clip for each of its moods.
class CaveWorm final : public EnemyAI {
public:
    static void Describe(Engine::TypeBuilder<CaveWorm>& type);

    Engine::Ref<Engine::AnimationClip> ClipIdle;
    Engine::Ref<Engine::AnimationClip> ClipMove;
    Engine::Ref<Engine::AnimationClip> ClipAttack;
    Engine::Ref<Engine::AnimationClip> ClipDead;

    void OnDie() override;
    void UpdateAnimState() override;

protected:
    void OnCreate() override;

private:
    void Play(const Engine::Ref<Engine::AnimationClip>& clip);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::AnimationClip> playing;
};

/// A tall bar at the edge of the screen. Nothing sets it but the caller of `SetHealth`.
class HealthBar final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HealthBar>& type);

    static inline Engine::Ref<HealthBar> Instance;

    float PosX = 0.0f;  ///< of the screen's width, from the left
    float PosY = 0.0f;  ///< of the screen's height, from the top
    Engine::Ref<Engine::Texture> HealthBarFull;
    Engine::Ref<Engine::Texture> HealthBarEmpty;
    float health = 0.0f;  ///< of 100

    /// Below zero it keeps a sliver of 0.1.
    void SetHealth(float value) { health = value < 0.0f ? 0.1f : value; }

protected:
    void OnCreate() override { Instance = this; }
    void OnAfterFrame() override;
};

}  // namespace Game::Character::Extras

namespace Game::Character::Demo {

/// Makes monsters where it stands or where it is told.
class ZombieSpawner final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ZombieSpawner>& type);

    static Engine::Ref<ZombieSpawner> Instance() { return instance; }

    Engine::Ref<Engine::SceneObject> ZombiePrefab;
    Engine::Ref<Engine::SceneObject> WormPrefab;

    void SpawnZombieAt(Engine::Vector3 position);
    void SpawnWormAt(Engine::Vector3 position);
    void SpawnZombie() { SpawnZombieAt(GetTransform().Position()); }
    void SpawnWorm() { SpawnWormAt(GetTransform().Position()); }
    /// Ten of each, in turn.
    void SpawnHell();
    /// The same, the first time only.
    void SpawnHellOnce();

protected:
    void OnCreate() override { instance = this; }

private:
    static inline Engine::Ref<ZombieSpawner> instance;
    bool spawnHell = false;
};

/// Counts the fallen: worms above, zombies below, beside a picture.
class ZombieHUD final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ZombieHUD>& type);

    static Engine::Ref<ZombieHUD> Instance() { return instance; }

    Engine::Ref<Engine::Texture> HUD;
    Engine::Vector2 Position;  ///< of the screen, from the top left
    Engine::Vector2 Size;      ///< of the screen
    Engine::Vector2 Pos2;
    float Size2 = 0.0f;  ///< the text's height, of the screen's
    Engine::Ref<Engine::Label> Text;
    int zombies = 0;
    int worms = 0;

    void ZombieKilled() { ++zombies; }
    void WormKilled() { ++worms; }

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    static inline Engine::Ref<ZombieHUD> instance;
};

}  // namespace Game::Character::Demo
