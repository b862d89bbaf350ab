#pragma once

#include "game/character/AttackState.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/pools/IInitable.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Engine {
class ParticleEmitter;
class RigidBody;
class SoundClip;
class SoundSource;
}  // namespace Engine

namespace Game::Weapons {
class WeaponController;
}  // namespace Game::Weapons

namespace Game::Enemy {
class RagdollDrowning;
}

namespace Game {
class Transformer;
}

namespace Game::Character {

class AnimationController;

/// A `HitEntity` with a skeleton, an `AnimationController` and a `WeaponController`: it swims, is hurt by collisions,
/// and gives way to a ragdoll when it is knocked down or killed.
class Human : public HitEntity, public IInitable {
public:
    static void Describe(Engine::TypeBuilder<Human>& type);

    Engine::Ref<Engine::SceneObject> rootModel;        ///< the child that carries "metarig"
    Engine::Ref<Engine::SceneObject> Ragdoll;          ///< a template
    Engine::Ref<Engine::SceneObject> RagdollWakeUper;  ///< a template; without it he never gets up again
    float DestroyTime = 0.0f;                          ///< seconds for which his corpse stays; 0 for ever
    int LayerNumber = 12;                              ///< of the ragdoll's parts
    Engine::Ref<Engine::SceneObject> PickupPrefab;  ///< a template's loot; the pickup manager makes what a human drops
    float OnCollisionKnockingTreshold = 10.0f;      ///< metres a second of impact that hurt and fell him
    Engine::Ref<Engine::SceneObject> groundHitPrefab;  ///< the effect of a hard landing
    Engine::Ref<Engine::SoundSource> AudioSource;      ///< the first on the object unless set
    Engine::List<Engine::Ref<Engine::SoundClip>> footsteps;
    Engine::List<Engine::Ref<Engine::SoundClip>> SwimSplashes;
    Engine::Ref<Engine::ParticleEmitter> WaterEffect;  ///< ripples round a swimmer
    float SwimOffset = -1.6f;                          ///< metres from the surface to a swimmer's feet
    float SwimLerpMult = 5.0f;                         ///< how briskly he is drawn to that height, a second
    float DamagePerDrow = 10.0f;                       ///< health a second
    bool IsTransformer = false;                        ///< he can turn into a car
    Engine::Ref<Game::Transformer> Transformer;
    bool Remote = false;  ///< not the one whom the player steers

    bool IsSwiming = false;
    bool IsDrowning = false;
    float DestroyRagdollTime = 0.0f;  ///< the game time at which the ragdoll is cleared; 0 for never

    /// A human is always registered with the entity manager, whatever the second argument says.
    void Initialization(bool setUpHealth = true, bool registerEntity = true) override;
    void InitializationWithoutHPAndAnimator();
    void Init() override;
    void DeInit() override { ClearCurrentRagdoll(); }

    void OnHit(DamageType damageType, Engine::Ref<HitEntity> owner, float damage, Engine::Vector3 hitPos,
               Engine::Vector3 hitVector, float defenceReduction = 0.0f) override;
    void Drowning(float waterHeight, float damageMultiplier = 1.0f) override;
    void OnDie() override;

    /// Answers the ragdoll. A transformer only falls when he is dead, and not as a car; otherwise it answers none.
    Engine::Ref<Engine::SceneObject> ReplaceOnRagdoll(bool canWakeUp, bool isDrowning);

    /// The same with an impulse on its hips.
    void ReplaceOnRagdoll(bool canWakeUp, Engine::Vector3 force, bool isDrowning);

    /// What both do, whoever he is.
    virtual Engine::Ref<Engine::SceneObject> BecomeRagdoll(bool canWakeUp, bool isDrowning);
    void ClearCurrentRagdoll();

    /// None while he is on his feet.
    Engine::Ref<Engine::SceneObject> CurrentRagdoll() const { return currentRagdoll; }
    Engine::Ref<Engine::Transform> GetRagdollHips() const;

    /// These stay the same while a vehicle has borrowed the bones.
    Engine::Ref<Engine::Transform> GetHips();
    Engine::Ref<Engine::Transform> GetMetarig();
    static Engine::Ref<Engine::Transform> GetHipsTransform(const Engine::SceneObject& model);
    void SetRootModel(Engine::Ref<Engine::SceneObject> model);
    Engine::Ref<Engine::RigidBody> MainRigidbody();

    // Protection from being knocked down, by collisions and by explosions. Each is counted: every "true" needs its
    // "false".
    bool RDCollInvul() const { return rdCollInvulCount > 0; }
    bool RDExpInvul() const { return rdExpInvulCount > 0; }
    bool RDFullInvul() const { return RDCollInvul() && RDExpInvul(); }
    void SetRDCollInvul(bool isOn);
    void SetRDExpInvul(bool isOn);
    void SetRDFullInvul(bool isOn);

    void Aim(bool status);
    void Attack();
    void Attack(Engine::Ref<HitEntity> victim);
    void Attack(Engine::Vector3 direction);
    Weapons::WeaponArchetype GetWeaponType() const;
    Weapons::RangedWeaponType GetRangedWeaponType() const;
    void ChangeTypeOfWeapon(Weapons::WeaponArchetype archetype);
    bool CheckWeaponAmmoExist() const;
    void CheckReloadOnWakeUp();

    /// Asks the weapon what it is about to do.
    AttackState& UpdateAttackState(bool attack);

    /// An event of the hard landing's clip.
    void SpawnGroundHit();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Engine::Contact& contact) override;

    virtual void Footsteps();
    virtual void OnDieSpecific();
    virtual void DropPickup();
    virtual void OnCollisionSpecific();
    virtual void VelocityCheck();
    void Swim();

    /// Gives `to`, and all below it that has a namesake below `from`, that one's pose.
    void CopyPose(const Engine::Transform& from, Engine::Transform& to) const;
    /// The camera follows the body: in the ragdoll's view while he may get up, in the death camera once he cannot.
    void FollowRagdollWithCamera(bool canWakeUp);

    Engine::Ref<AnimationController> animController;
    Engine::Ref<Weapons::WeaponController> weaponController;
    Engine::Ref<Engine::SceneObject> currentRagdoll;
    AttackState attackState;

private:
    void PoseRagdoll();
    void GiveRagdollItsWakeUper();
    void PlayFootstep();
    bool IsHero() const;

    Engine::Ref<Engine::SceneObject> specificRagdoll;  ///< the template chosen for this death, if any
    Engine::Ref<Enemy::RagdollDrowning> ragdollDrowning;
    Engine::Vector3 velocityDamage;  ///< at which the ragdoll is launched
    Engine::Ref<Engine::RigidBody> mainRigidbody;
    Engine::Ref<Engine::Transform> metarig;
    Engine::Ref<Engine::Transform> hips;
    int rdCollInvulCount = 0;
    int rdExpInvulCount = 0;
    float timeToClipEnd = 0.0f;
    // The next clip of `footsteps` and of `SwimSplashes`.
    int footstepIndex = 0;
    int SplashIndex = 0;
    SlowUpdateProc slowUpdateProc{[this] { VelocityCheck(); }, 1.0f};
    Engine::Vector3 lastPosition;
    float checkSpeedTimer = 0.0f;
};

}  // namespace Game::Character
