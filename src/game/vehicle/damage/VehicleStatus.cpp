#include "game/vehicle/damage/VehicleStatus.h"

#include <algorithm>

#include "engine/effects/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/camera/collision/CollisionMarkers.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/damage/HitEffects.h"
#include "game/character/player/Player.h"
#include "game/combat/blasts/Explosion.h"
#include "game/core/pools/PoolManager.h"
#include "game/factions/FactionsManager.h"
#include "game/npc/status/DriverStatus.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/damage/DestroyedCar.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/parts/Attachment.h"

using namespace Engine;

namespace Game::Vehicle {

using Character::PlayerInteractionsManager;

void Smoke::Describe(TypeBuilder<Smoke>& type) {
    type.Field("SmokeState", &Smoke::SmokeState);
    type.Field("SmokeParticle", &Smoke::SmokeParticle);
}

void VehicleStatus::Describe(TypeBuilder<VehicleStatus>& type) {
    type.Inherits<HitEntity>();
    type.Field("IsArmored", &VehicleStatus::IsArmored);
    type.Field("AdditionalColliders", &VehicleStatus::AdditionalColliders);
    type.Field("DestroyReplace", &VehicleStatus::DestroyReplace);
    type.Field("DestroyOffset", &VehicleStatus::DestroyOffset);
    type.Field("SmokePoint", &VehicleStatus::SmokePoint);
    type.Field("CarSmokes", &VehicleStatus::CarSmokes);
    type.Field("Explosion", &VehicleStatus::Explosion);
    type.Field("ReplacementDestroyTime", &VehicleStatus::ReplacementDestroyTime);
    type.State("currentSmokeState", &VehicleStatus::currentSmokeState);
    type.State("burned", &VehicleStatus::burned);
    type.State("destroyedObject", &VehicleStatus::destroyedObject);
    type.Property("HealthProcent", &VehicleStatus::HealthProcent);
    type.Method("Repair", &VehicleStatus::Repair);
}
REGISTER_CLASS(VehicleStatus);

void VehicleStatus::OnEnable() {
    if (!rootDrivableVehicle) {
        rootDrivableVehicle = FindInParents<DrivableVehicle>();
    }
    PoolManager::Instance()->AddBeforeReturnEvent(rootDrivableVehicle, this, &VehicleStatus::Renew);
}

void VehicleStatus::OnStart() {
    // A vehicle from a pool has been initialised by now, and may have listeners that this would drop.
    if (!PoolManager::Instance()->PrefabOf(rootDrivableVehicle)) {
        rootDrivableVehicle->Init();
    }
}

void VehicleStatus::Initialization(bool setUpHealth, bool /*registerInManager*/) {
    HitEntity::Initialization(setUpHealth, true);
    if (setUpHealth) {
        RefreshSmoke();
    }
    if (!MainCollider) {
        MainCollider = Find<Collider>();
    }
}

/// Makes it as good as new, on its way back to the pool.
void VehicleStatus::Renew(SceneObject&) {
    Dead = false;
    burned = false;
    if (ownHealth) {
        Health = std::exchange(ownHealth, nullptr);
    }
    Health->Setup();
    Character::EntityManager::Instance()->Register(this);
    RemoveCameraIgnoreCollision();
    RefreshSmoke();
}

void VehicleStatus::BorrowHealth(std::shared_ptr<Character::CharacterStat> health) {
    ownHealth = std::exchange(Health, std::move(health));
}

float VehicleStatus::HealthProcent() const {
    constexpr float Steps = 10.0f;
    return Math::Round(Steps * Health->Current / Health->Max) / Steps;
}

Ref<Character::HitEntity> VehicleStatus::GetVehicleDriver() const {
    return rootDrivableVehicle->CurrentDriver;
}

bool VehicleStatus::HoldsPlayer() const {
    const PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    return interactions.inVehicle && interactions.LastDrivableVehicle == rootDrivableVehicle;
}

void VehicleStatus::OnHit(Character::DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos,
                          Vector3 hitVector, float defenceReduction) {
    // A blast may still reach a vehicle that has just blown up, and is whole again in its pool.
    if (!GetObject().IsActive()) {
        return;
    }
    const bool holdsPlayer = HoldsPlayer();
    const Ref<Character::Player> player = PlayerInteractionsManager::Instance()->Player();
    HitEntity::OnHit(damageType, owner, SpareForFire(damageType, damage), hitPos, hitVector, defenceReduction);
    if (holdsPlayer && player->IsTransformer) {
        return;
    }
    RefreshSmoke();
    if (currentSmokeState == SmokeState::Critical) {
        IgniteCar();
    }
    if (!holdsPlayer && owner && owner == player && GetVehicleDriver()) {
        Factions::FactionsManager::Instance()->PlayerAttackHuman(GetVehicleDriver());
    }
}

float VehicleStatus::SpareForFire(Character::DamageType damageType, float damage) const {
    // A crash that blew a car up at once would kill its driver with no warning. It sets the car on fire instead, and
    // the fire burns for at least ten seconds, time enough to get out and away.
    constexpr float SparedShare = 0.1f;
    const bool isCrash = damageType == Character::DamageType::Collision;
    if (!isCrash || burned || rootDrivableVehicle->GetVehicleType() != VehicleType::Car) {
        return damage;
    }
    return std::min(damage, std::max(0.0f, Health->Current - SparedShare * Health->Max));
}

void VehicleStatus::SpecifficEffect(Vector3 hitPos) {
    Character::SparksHitEffect::Instance()->Emit(hitPos);
}

void VehicleStatus::Repair(float amount) {
    Health->Change(amount);
    RefreshSmoke();
    if (!std::exchange(burned, false)) {
        return;
    }
    burning.Stop();
    if (rootDrivableVehicle->controller) {
        rootDrivableVehicle->controller->EnableEngine();
    }
}

void VehicleStatus::RefreshSmoke() {
    const SmokeState state = CalculateSmokeState(HealthProcent(), currentSmokeState);
    if (!SmokePoint || state == currentSmokeState) {
        return;
    }
    currentSmokeState = state;
    DetachToPool(currentSmoke);
    if (const Smoke* smoke = CarSmokes.FindIf([state](const Smoke& entry) { return entry.SmokeState == state; })) {
        currentSmoke = AttachFromPool(smoke->SmokeParticle, SmokePoint->GetTransform());
        for (const Ref<ParticleEmitter>& emitter : currentSmoke->FindAllInChildren<ParticleEmitter>()) {
            emitter->Play();
        }
    }
}

void VehicleStatus::IgniteCar() {
    if (burned || !GetObject().IsActive()) {
        return;
    }
    burned = true;
    if (rootDrivableVehicle->controller) {
        rootDrivableVehicle->controller->DisableEngine();
    }
    burning = StartRoutine(Burn());
}

Routine VehicleStatus::Burn() {
    constexpr float DamageEachSecond = 10.0f;
    while (burned && !Dead) {
        OnHit(Character::DamageType::Instant, nullptr, DamageEachSecond, GetTransform().Position(), GetTransform().Up(),
              0.0f);
        co_await Seconds(1.0f);
    }
}

void VehicleStatus::OnDie() {
    if (Dead || std::exchange(isDying, true)) {
        return;
    }
    KillDriver();
    isDying = false;
    HitEntity::OnDie();
    if (DestroyReplace && Explosion) {
        LeaveWreck();
        const Effects::Explosion::IgnoredObjects ignored{destroyedObject, GetObject()};
        const Vector3 position = rootDrivableVehicle->GetTransform().Position();
        PoolManager::Instance()->GetFromPool<Effects::Explosion>(Explosion, position)->Init(LastHitOwner, ignored);
        DeInitOnExplosion();
    }
}

void VehicleStatus::KillDriver() {
    const Ref<HitEntity> driver = GetVehicleDriver();
    if (!driver) {
        return;
    }
    driver->LastHitOwner = LastHitOwner;
    if (LastHitOwner && LastHitOwner == PlayerInteractionsManager::Instance()->Player()) {
        Factions::FactionsManager::Instance()->CommitedACrime();
    }
    driver->Die(LastHitOwner);
}

void VehicleStatus::LeaveWreck() {
    constexpr float DeadVelocity = 250000.0f;  ///< newtons, and N·m, for one step
    const Transform& vehicle = rootDrivableVehicle->GetTransform();
    PoolManager& pools = *PoolManager::Instance();
    destroyedObject = pools.GetFromPool(DestroyReplace, vehicle.Position() + DestroyOffset, vehicle.Rotation());

    if (const Ref<RigidBody> body = destroyedObject->Find<RigidBody>()) {
        const auto twist = [] { return Random::Range(-DeadVelocity, DeadVelocity); };
        body->AddForce(Vector3::Up * DeadVelocity + LastHitVector * LastDamage);
        body->AddTorque({twist(), twist(), twist()});
    }
    if (const Ref<DestroyedCar> wreck = destroyedObject->Find<DestroyedCar>()) {
        wreck->Init();
        wreck->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        pools.ReturnToPoolWithDelay(destroyedObject, ReplacementDestroyTime);
    }
}

void VehicleStatus::DeInitOnExplosion() {
    // First, while the seat that his bones hang in is still there.
    ThrowPlayerOut();
    rootDrivableVehicle->GetOut();
    rootDrivableVehicle->DeInit();
    DetachToPool(currentSmoke);
    if (!PoolManager::Instance()->ReturnToPool(rootDrivableVehicle)) {
        Destroy(rootDrivableVehicle->GetObject());
    }
}

void VehicleStatus::ThrowPlayerOut() {
    constexpr float CorpseVelocityPower = 10.0f;
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    const Ref<Character::Player> player = interactions.Player();
    const Transform& vehicle = rootDrivableVehicle->GetTransform();
    if (!player || !player->GetTransform().IsInside(rootDrivableVehicle->GetTransform())) {
        return;
    }
    player->Die();
    // A hero who cannot die must not go into the pool with the vehicle either.
    interactions.ForceOutOfVehicle();
    player->GetTransform().SetParent(nullptr);
    player->GetTransform().SetPosition(vehicle.Position() - vehicle.Right());
    if (!player->IsTransformer && player->CurrentRagdoll()) {
        for (const Ref<RigidBody>& part : player->CurrentRagdoll()->FindAllInChildren<RigidBody>()) {
            part->AddForce(-vehicle.Right() * CorpseVelocityPower);
        }
    }
    interactions.ResetGetInOutButtons();
}

void VehicleStatus::AddCameraMarkers(const std::function<Ref<Component>(SceneObject&)>& add) {
    RemoveCameraIgnoreCollision();
    cameraIgnoreMarkers.push_back(add(GetObject()));
    for (const Ref<Collider>& collider : AdditionalColliders) {
        cameraIgnoreMarkers.push_back(add(collider->GetObject()));
    }
}

void VehicleStatus::SetCameraIgnoreCollision() {
    AddCameraMarkers([](SceneObject& object) -> Ref<Component> { return object.Add<Cameras::IgnoreCollision>(); });
}

void VehicleStatus::SetCameraSeeThroughBeside(Transform& hero) {
    // Just got out, he stands at its door: turned across it, the view would have the lens pressed into his helmet, or
    // lifted over the roof with him dropped below the picture. The vehicle fades as a lamp post does, and the lens
    // stands off as it would with nothing there, until he has walked away from it.
    AddCameraMarkers([](SceneObject& object) -> Ref<Component> { return object.Add<Cameras::TransparentCollision>(); });
    seeThroughBeside = StartRoutine(KeepSeeThroughBeside(hero));
}

void VehicleStatus::KeepCameraSeeThroughBeside(Transform& hero) {
    // Thrown off a motorcycle that ran on, he walks back to it: standing at it, it hides his legs as it did when he got
    // off, and the view turned across it shows him whole through it in the same way.
    if (cameraIgnoreMarkers.empty() && !rootDrivableVehicle->IsDriven() && IsBeside(hero)) {
        SetCameraSeeThroughBeside(hero);
    }
}

bool VehicleStatus::IsBeside(const Transform& hero) const {
    constexpr float Beside = 2.0f;  // metres from its body
    return Vector3::Distance(rootDrivableVehicle->ClosestPointOfBody(hero.Position()), hero.Position()) < Beside;
}

Routine VehicleStatus::KeepSeeThroughBeside(Ref<Transform> hero) {
    constexpr float CheckSeconds = 0.25f;
    while (hero && hero->GetObject().IsActive() && !rootDrivableVehicle->IsDriven() && IsBeside(*hero)) {
        co_await Seconds(CheckSeconds);
    }
    if (!rootDrivableVehicle->controller) {
        RemoveCameraIgnoreCollision();
    }
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    seeThroughBeside.Stop();
    for (const Ref<Component>& marker : cameraIgnoreMarkers) {
        Destroy(marker);
    }
    cameraIgnoreMarkers.clear();
}

}  // namespace Game::Vehicle
