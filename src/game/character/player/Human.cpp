/*
 * Carries a human through moving, swimming, fighting, being hurt and dying. Each physics step
 * refreshes whether he is in water, clears a ragdoll that is due and drives the slow update that
 * measures his speed. Collisions and drowning both do their harm through `OnHit`, while a hard
 * impact, too high a speed or death leads to `ReplaceOnRagdoll`. After death he goes back to his
 * pool. Weapon orders pass to the `WeaponController`, so that and the `AnimationController` must
 * have been looked up by an initialization before the first step.
 */
#include "game/character/player/Human.h"

#include "engine/animation/Animator.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/effects/SpawnPool.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/keys/Keys.h"
#include "game/core/pools/PoolManager.h"
#include "game/pickups/PickUpManager.h"
#include "game/vehicle/damage/VehicleStatus.h"
#include "game/vehicle/transformer/Transformer.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(Human);

void Human::Describe(TypeBuilder<Human>& type) {
    type.Inherits<HitEntity>();
    type.Field("rootModel", &Human::rootModel);
    type.Field("Ragdoll", &Human::Ragdoll);
    type.Field("RagdollWakeUper", &Human::RagdollWakeUper);
    type.Field("DestroyTime", &Human::DestroyTime);
    type.Field("LayerNumber", &Human::LayerNumber);
    type.Field("PickupPrefab", &Human::PickupPrefab);
    type.Field("OnCollisionKnockingTreshold", &Human::OnCollisionKnockingTreshold);
    type.Field("groundHitPrefab", &Human::groundHitPrefab);
    type.Field("AudioSource", &Human::AudioSource);
    type.Field("footsteps", &Human::footsteps);
    type.Field("SwimSplashes", &Human::SwimSplashes);
    type.Field("WaterEffect", &Human::WaterEffect);
    type.Field("SwimOffset", &Human::SwimOffset);
    type.Field("SwimLerpMult", &Human::SwimLerpMult);
    type.Field("DamagePerDrow", &Human::DamagePerDrow);
    type.Field("IsTransformer", &Human::IsTransformer);
    type.Field("Transformer", &Human::Transformer);
    type.Field("Remote", &Human::Remote);
    type.State("IsSwiming", &Human::IsSwiming);
    type.State("IsDrowning", &Human::IsDrowning);
    type.State("currentRagdoll", &Human::currentRagdoll);
    type.Property("RDCollInvul", &Human::RDCollInvul);
    type.Property("RDExpInvul", &Human::RDExpInvul);
    type.Method("SpawnGroundHit", &Human::SpawnGroundHit);
    // Called by name and without arguments, so the lambda fixes them: he may get up again, and he
    // is not drowning.
    type.Method("KnockDown", [](Human& human) { human.ReplaceOnRagdoll(true, false); });
}

void Human::OnCreate() {
    HitEntity::OnCreate();
    if (RagdollWakeUper) {
        // Readies the pool from which `GiveRagdollItsWakeUper` later takes its object.
        PoolManager::Instance()->InitPoolingPrefab(RagdollWakeUper);
    }
}

void Human::OnEnable() {
    constexpr float CheckSpeedTime = 2.0f;
    // Starting from the present position keeps a jump made while he was disabled, such as from the
    // pool to a new place, from counting as speed in `VelocityCheck`.
    lastPosition = GetTransform().Position();
    checkSpeedTimer = CheckSpeedTime;
}

void Human::Initialization(bool setUpHealth, bool /*registerEntity*/) {
    HitEntity::Initialization(setUpHealth, true);
    if (!rootModel) {
        // Only an animator on another object than his own marks the model. The loop does not stop
        // at a match, so with several the last one found wins.
        for (const Ref<Animator>& animator : FindAllInChildren<Animator>()) {
            if (&animator->GetObject() != &GetObject()) {
                rootModel = animator->GetObject();
            }
        }
    }
    InitializationWithoutHPAndAnimator();
    if (!AudioSource) {
        AudioSource = GetObject().FindOrAdd<SoundSource>();
    }
}

void Human::InitializationWithoutHPAndAnimator() {
    animController = Find<AnimationController>();
    weaponController = Find<Weapons::WeaponController>();
}

// Makes a reused human ready for a new life. The listeners of `DiedEvent` are dropped too, so
// whoever wants to hear of his next death must subscribe after this call.
void Human::Init() {
    Health->Setup();
    DiedEvent.Clear();
    Dead = false;
    EntityManager::Instance()->Register(this);
}

bool Human::IsHero() const {
    return Ref<const Human>(this).Is<Player>();
}

void Human::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    IsInWater = animController->SurfaceSensor->InWater();
    // A time of 0 means that no clearing is due, hence the first test. `ClearCurrentRagdoll` sets
    // it back to 0, so this runs once for each ragdoll.
    if (DestroyRagdollTime > 0.0f && Time::Now() >= DestroyRagdollTime) {
        ClearCurrentRagdoll();
    }
    if (WaterEffect) {
        WaterEffect->GetObject().SetActive(IsSwiming);
    }
}

void Human::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
                  float defenceReduction) {
    constexpr float AlarmShoutRange = 20.0f;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // The alarm needs someone to blame. Drowning, and a collision without a driver, pass no owner
    // and so alarm nobody.
    if (owner) {
        EntityManager::Instance()->OverallAlarm(owner, this, GetTransform().Position(), AlarmShoutRange);
    }
}

void Human::Drowning(float /*waterHeight*/, float damageMultiplier) {
    // `DamagePerDrow` is a rate, so it is scaled by the length of the step: 10 a second with a
    // multiplier of 1 makes 0.2 in a step of 0.02 seconds.
    OnHit(DamageType::Water, nullptr, DamagePerDrow * damageMultiplier * Time::Delta(), {}, {});
}

void Human::OnDie() {
    HitEntity::OnDie();

    // One who is back in his pool leaves no body.
    if (!FindInParents<PoolManager>()) {
        DropPickup();
        OnDieSpecific();
    }
}

void Human::OnDieSpecific() {
    // One who dies while he is knocked down keeps the ragdoll he already has. A new one must be
    // made before he returns to the pool, because it takes over his pose and his parent.
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false, IsInWater);
    }
    PoolManager::Instance()->ReturnToPool(this);
}

void Human::DropPickup() {
    constexpr float MinPlayerHealthToHealthPack = 50.0f;
    const Ref<PickUps::PickUpManager> pickups = PickUps::PickUpManager::Instance();
    const Vector3 position = GetTransform().Position();
    const Vector3 forward = GetTransform().Forward();
    pickups->GenerateMoneyOnPoint(position - forward);
    // Money falls behind him and at most one other thing in front. The player's need comes first:
    // at 50 health or less it is a health pack, and above that it is ammunition, if the dead man
    // held a ranged weapon.
    if (PlayerManager::Instance()->Player->Health->Current <= MinPlayerHealthToHealthPack) {
        pickups->GenerateHealthPackOnPoint(position + forward, PickUps::HealthPackType::Random);
    } else if (GetWeaponType() == Weapons::WeaponArchetype::Ranged) {
        // `GetWeaponType` answers `Ranged` only if there is a controller with a weapon in hand, so
        // neither is checked again.
        pickups->GenerateBulletsOnPoint(position + forward, weaponController->CurrentWeapon()->AmmoType);
    }
}

void Human::OnContactBegin(const Contact& contact) {
    constexpr float OnBigDynamicCollisionForceCounter = 3.0f;
    constexpr float OnBackCollisionRelativeForceCouter = 2.0f;
    constexpr float FromBehind = 0.2f;
    static const int bigDynamic = Layers::Index("BigDynamic");
    // One who could not get up again is neither hurt nor felled by collisions, and the same goes
    // for anyone in water.
    if (!RagdollWakeUper || IsInWater) {
        return;
    }

    // Only the speed along the contact's normal counts, so a fast but glancing scrape does little.
    // The factors below multiply: 4 metres a second stays under a threshold of 10, but from a big
    // dynamic object and from behind it becomes 4 * 3 * 2 = 24.
    float damage = std::abs(Vector3::Dot(contact.RelativeVelocity, contact.Normal()));
    if (contact.Other->GetObject().Layer() == bigDynamic && !IsHero()) {
        damage *= OnBigDynamicCollisionForceCounter;
    }
    // The relative velocity has to point within about 78 degrees of the way he faces, which is
    // where the cosine is 0.2.
    if (Vector3::Dot(GetTransform().Forward(), contact.RelativeVelocity.Normalized()) > FromBehind) {
        damage *= OnBackCollisionRelativeForceCouter;
    }
    if (damage < OnCollisionKnockingTreshold) {
        return;
    }
    // The driver answers for what his vehicle hits, so the alarm in `OnHit` is raised against him.
    const Ref<Vehicle::VehicleStatus> vehicle = contact.Other->Find<Vehicle::VehicleStatus>();
    OnHit(DamageType::Collision, vehicle ? vehicle->GetVehicleDriver() : nullptr, damage, contact.Point(),
          contact.Normal());
    OnCollisionSpecific();
}

void Human::OnCollisionSpecific() {
    // The blow has already been dealt and may have killed him, so `Dead` is tested first.
    // Protection from collisions spares him the fall, not the damage.
    if (!Dead && !RDCollInvul()) {
        ReplaceOnRagdoll(true, false);
    }
}

void Human::VelocityCheck() {
    constexpr float MinVelocityToFall = 22.0f;
    const Vector3 position = GetTransform().Position();
    // This is the mean level speed since the last check; height is left out, so a straight drop
    // does not count. `lastPosition` moves on even while the timer still runs, so the first check
    // that matters spans one interval and not the whole wait.
    const float speed = (position - std::exchange(lastPosition, position)).XZ().Length() / slowUpdateProc.DeltaTime();
    if (checkSpeedTimer > 0.0f) {
        checkSpeedTimer -= slowUpdateProc.DeltaTime();
    } else if (speed > MinVelocityToFall && !RDCollInvul()) {
        ReplaceOnRagdoll(true, false);
    }
}

void Human::SetRDCollInvul(bool isOn) {
    // The floor of 0 makes a surplus "false" harmless to later calls. After two "true" and one
    // "false" the count is 1, and he is still protected.
    rdCollInvulCount = std::max(rdCollInvulCount + (isOn ? 1 : -1), 0);
}

void Human::SetRDExpInvul(bool isOn) {
    rdExpInvulCount = std::max(rdExpInvulCount + (isOn ? 1 : -1), 0);
}

void Human::SetRDFullInvul(bool isOn) {
    SetRDCollInvul(isOn);
    SetRDExpInvul(isOn);
}

void Human::Swim() {
    const Vector3 position = GetTransform().Position();
    const float floatingHeight = animController->SurfaceSensor->CurrWaterSurfaceHeight() + SwimOffset;
    // Each call covers a share of the height that is left: with a factor of 5 and a step of 0.02
    // seconds that is a tenth. Only the height changes, so swimming forward is not disturbed.
    GetTransform().SetPosition(Vector3::Lerp(position, position.WithY(floatingHeight), SwimLerpMult * Time::Delta()));

    const Ref<Weapons::Weapon> weapon = weaponController->CurrentWeapon();
    if (weapon && weapon->WeaponNameInList != Shop::WeaponNameList::Fists) {
        weaponController->PutAwayForMove();
    }
}

void Human::Footsteps() {
    constexpr float SlowPace = 0.6f;
    constexpr float lowInputMultiplier = 4.0f;
    constexpr float SilentPace = 0.1f;
    const SurfaceSensor& sensor = *animController->SurfaceSensor;
    // The stronger of the two inputs sets the pace. Forward 0.5 gives 1; forward 0.25 gives 0.5,
    // which counts as slow and is cut to 0.125, still audible; forward 0.1 ends at 0.05 and is
    // silent.
    float pace =
        2.0f * std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
    if (pace <= SlowPace) {
        pace /= lowInputMultiplier;
    }
    if (pace <= SilentPace || !(sensor.AboveGround() || sensor.InWater())) {
        return;
    }

    if (!AudioSource->IsPlaying()) {
        PlayFootstep();
        return;
    }
    // The countdown runs at the pace, not in real time. At full input the pace is 2, so a clip of
    // 0.5 seconds is followed by the next after 0.25.
    timeToClipEnd -= pace * Time::Delta();
    if (timeToClipEnd <= 0.0f) {
        // Both go on together, so that a step out of the water takes up the next footstep, not the first.
        footstepIndex = footsteps.empty() ? 0 : (footstepIndex + 1) % footsteps.Count();
        SplashIndex = SwimSplashes.empty() ? 0 : (SplashIndex + 1) % SwimSplashes.Count();
        PlayFootstep();
    }
}

void Human::PlayFootstep() {
    const List<Ref<SoundClip>>& clips = IsInWater ? SwimSplashes : footsteps;
    if (!clips.empty()) {
        // The remainder keeps the index in range even if the list has been exchanged for a shorter
        // one.
        const Ref<SoundClip> clip = clips[(IsInWater ? SplashIndex : footstepIndex) % clips.Count()];
        timeToClipEnd = clip->Length();
        AudioSource->PlayOneShot(clip);
    }
}

void Human::SpawnGroundHit() {
    if (groundHitPrefab) {
        SpawnPool::Named(PoolKeys::hit).Spawn(*groundHitPrefab, GetTransform().Position());
    }
}

void Human::Aim(bool status) {
    if (status) {
        weaponController->Aim();
    } else {
        weaponController->Hold();
    }
}

void Human::Attack() {
    weaponController->Attack();
}

void Human::Attack(Ref<HitEntity> victim) {
    weaponController->Attack(victim);
}

void Human::Attack(Vector3 direction) {
    weaponController->Attack(direction);
}

// Works without a controller too, and then answers `Melee`, as it does for empty hands.
Weapons::WeaponArchetype Human::GetWeaponType() const {
    const Ref<Weapons::Weapon> weapon = weaponController ? weaponController->CurrentWeapon() : nullptr;
    return weapon ? weapon->Archetype : Weapons::WeaponArchetype::Melee;
}

Weapons::RangedWeaponType Human::GetRangedWeaponType() const {
    const Ref<Weapons::RangedWeapon> gun = weaponController->CurrentWeapon().As<Weapons::RangedWeapon>();
    return gun ? gun->RangedWeaponType : Weapons::RangedWeaponType::None;
}

void Human::ChangeTypeOfWeapon(Weapons::WeaponArchetype archetype) {
    weaponController->ActivateWeaponByType(archetype);
}

bool Human::CheckWeaponAmmoExist() const {
    const Ref<Weapons::RangedWeapon> gun = weaponController->CurrentWeapon().As<Weapons::RangedWeapon>();
    // A weapon that is not ranged needs no ammunition and counts as supplied.
    return !gun || gun->AmmoCount() > 0;
}

void Human::CheckReloadOnWakeUp() {
    if (weaponController) {
        weaponController->CheckReloadOnWakeUp();
    }
}

AttackState& Human::UpdateAttackState(bool attack) {
    // The state is built afresh in each call, so nothing is left over from the last one. Callers
    // get a reference to the member, and the next call overwrites what they see.
    attackState = {.RangedWeaponType = GetRangedWeaponType()};
    if (!attack) {
        return attackState;
    }

    const Ref<Weapons::Weapon> weapon = weaponController->CurrentWeapon();
    if (const Ref<Weapons::RangedWeapon> gun = weapon.As<Weapons::RangedWeapon>()) {
        attackState.RangedAttackState = gun->GetRangedAttackState();
        attackState.CanAttack = attackState.RangedAttackState == RangedAttackState::Shoot;
        attackState.Aim = true;
    } else if (const Ref<Weapons::MeleeWeapon> melee = weapon.As<Weapons::MeleeWeapon>()) {
        const bool isResting = melee->IsOnCooldown();
        // A melee weapon on cooldown is not asked for a blow. He then keeps his aim but cannot
        // attack; with a blow ready he does both, and with `None` neither.
        const MeleeAttackState blow =
            isResting ? MeleeAttackState::Idle : static_cast<MeleeAttackState>(melee->GetMeleeAttackState());
        attackState.MeleeWeaponType = melee->MeleeType;
        attackState.MeleeAttackState = blow;
        attackState.CanAttack = blow != MeleeAttackState::None && blow != MeleeAttackState::Idle;
        attackState.Aim = isResting || attackState.CanAttack;
    }
    return attackState;
}

}  // namespace Game::Character
