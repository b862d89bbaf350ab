/*
 * Decides what becomes of the hero when he lands hard, bumps into things, goes limp, dies and
 * comes back. The animation controller's fall signal reaches one of two landing handlers, which
 * differ in whether he is hurt or sets off an explosion. Several overrides here filter by
 * animation state or layer before they pass the event on to `Human`. Death runs through `OnDie`,
 * guarded by the `Dead` flag, while `OnDieSpecific` deals with the body. `Resurrect` undoes all
 * that in order: flags and stats first, then the body and its controller, then camera, map and
 * controls.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Scenes.h"
#include "game/app/Manager.h"
#include "game/camera/CameraManager.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/SpringEffects.h"
#include "game/camera/effects/TurningEffects.h"
#include "game/character/HudLinks.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerDieManager.h"
#include "game/character/player/TunnelGuard.h"
#include "game/character/powers/Rope.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "game/combat/blasts/Explosion.h"
#include "game/core/pools/PoolManager.h"
#include "game/input/Controls.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/services/ads/AdsUnitKeys.h"
#include "game/traffic/TrafficManager.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/transformer/Transformer.h"

using namespace Engine;

namespace Game::Character {

namespace {

void DipCamera(float impactSpeed) {
    const Ref<Cameras::Fall> dip = Cameras::EffectManager::Instance()->Create<Cameras::Fall>();
    dip->ImpactVelocity = impactSpeed;
    dip->Play();
}

Ref<Enemy::RagdollWakeUper> WakeUperOf(Ref<SceneObject> ragdoll) {
    return ragdoll ? ragdoll->FindInChildren<Enemy::RagdollWakeUper>() : nullptr;
}

}  // namespace

// Dropping this object's old connection first lets the method be called again after
// `useSuperheroLandings` changes: a landing then reaches one handler, not both.
void Player::UpdateOnFallImpact() {
    Signal<Vector3>& landed = animController->OnFallImpactCallback;
    landed.DisconnectAll(this);
    landed.Connect(this, animController->useSuperheroLandings ? &Player::OnFallImpactSuperhero : &Player::OnFallImpact);
}

// Damage grows with the square of the vertical speed above the threshold, scaled by body mass. At
// 14 down with a mass of 75, the excess is 4 and the damage 4 * 4 * 75 / 75 = 16; at exactly 10
// there is none. Water spares him the damage but not the camera dip.
void Player::OnFallImpact(Vector3 velocity) {
    constexpr float FallVelocityTreshhold = 10.0f;
    constexpr float ReferenceMass = 75.0f;
    constexpr float QuietStartSeconds = 5.0f;
    const float speed = std::abs(velocity.y);
    if (speed > FallVelocityTreshhold && !IsInWater) {
        const float excess = speed - FallVelocityTreshhold;
        OnHit(DamageType::Collision, nullptr, excess * excess * rigidbody->Mass() / ReferenceMass,
              GetTransform().Position(), GetTransform().Up());
        // Named with its class on purpose: a plain call would run the override below, which drops
        // the event for a transformer or in animation states that need no collision check.
        Human::OnCollisionSpecific();
    }
    if (Scenes::SecondsSinceLoad() > QuietStartSeconds) {
        DipCamera(speed);
    }
}

// This landing costs him no health. Each axis of the velocity is weighted by `TriggerSpeedMults`
// before the length is taken, so an axis with a multiplier of 0 does not count towards
// `TriggerSpeed`.
void Player::OnFallImpactSuperhero(Vector3 velocity) {
    constexpr float QuietStartSeconds = 2.0f;
    const float speed = Vector3::Scale(velocity, TriggerSpeedMults).Length();
    if (speed >= TriggerSpeed && !IsInWater && Scenes::SecondsSinceLoad() > QuietStartSeconds) {
        DipCamera(speed);
        LandingExplosion();
    }
}

void Player::LandingExplosion() {
    if (LandingExplosionPrefab && UseSuperLandingExplosion) {
        // The blast keeps his horizontal position but takes its height from the ground the sensor
        // found, so it does not depend on how far his own origin is above the surface.
        const Vector3 ground =
            GetTransform().Position().WithY(animController->SurfaceSensor->CurrGroundSurfaceHeight());
        PoolManager::Instance()
            ->GetFromPool<Effects::Explosion>(LandingExplosionPrefab, ground + LandingExplosionOffset)
            ->Init(this, {GetObject()});
    }
}

void Player::OnContactBegin(const Contact& contact) {
    static const int smallDynamic = Layers::Index("SmallDynamic");
    static const int bigDynamic = Layers::Index("BigDynamic");
    const int layer = contact.Other->GetObject().Layer();
    // Small dynamic objects are ignored for every hero. One with superhero landings ignores all
    // layers except `BigDynamic`, so even walls and ground do not reach `Human::OnContactBegin`
    // for him.
    const bool isShruggedOff = layer == smallDynamic || (animController->useSuperheroLandings && layer != bigDynamic);
    if (!isShruggedOff && !IsSwiming) {
        Human::OnContactBegin(contact);
    }
}

void Player::OnCollisionSpecific() {
    if (!IsTransformer && animController->NeedCollisionCheckInCurrentState()) {
        Human::OnCollisionSpecific();
    }
}

void Player::VelocityCheck() {
    if (animController->NeedSpeedCheckInCurrentState()) {
        Human::VelocityCheck();
    }
}

Ref<SceneObject> Player::BecomeRagdoll(bool canWakeUp, bool isDrowning) {
    // The sprint shake loops until `ShowMoveState` sees him leave the sprint, and that step does
    // not run while he lies as a ragdoll, so it has to be stopped here.
    Cameras::EffectManager::Instance()->Create<Cameras::SprintShake>()->Stop();
    if (!animController->KeepFlyingAfterRagdoll) {
        ResetMoveState();
    }
    return Human::BecomeRagdoll(canWakeUp, isDrowning);
}

// Does nothing when there is no ragdoll, or when it carries no wake-uper, so callers need not
// check first.
void Player::ResetRagdoll() {
    if (const Ref<Enemy::RagdollWakeUper> wakeUper = WakeUperOf(currentRagdoll)) {
        wakeUper->DeInitRagdoll(Dead, false, true);
    }
}

void Player::BakeRootModelOnPose(Ref<SceneObject> newPose) {
    CopyPose(newPose->GetTransform(), rootModel->GetTransform());
}

void Player::OnDie() {
    if (Dead) {
        return;
    }
    // Set before anything else runs, so that a further call made while the death is being handled
    // returns at once.
    Dead = true;
    // In a vehicle the interactions manager takes over the death; `Human::OnDie` and the die
    // manager are called from here only when he is on foot.
    if (PlayerInteractionsManager::Instance()->inVehicle) {
        PlayerInteractionsManager::Instance()->DieInCar();
    } else {
        Human::OnDie();
        PlayerDieManager::Instance()->OnPlayerDie();
    }
    if (IsTransformer) {
        Transformer->DeInit();
    }
    Manager::Instance()->ShowInterstitialAdDie(AdsUnitKeys::interstitialID(), "die");
}

// A hero still on his feet is turned into a ragdoll that cannot wake up, marked as drowning if he
// was swimming. One who already lies there keeps his ragdoll, and its wake-uper is told of the
// death instead.
void Player::OnDieSpecific() {
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false, IsSwiming);
    } else if (const Ref<Enemy::RagdollWakeUper> wakeUper = WakeUperOf(currentRagdoll)) {
        wakeUper->DeInitRagdoll(true, false, false);
        // His own step, which keeps the death camera while he is dead, does not run while he lies as a ragdoll.
        FollowRagdollWithCamera(false);
    }
}

// The argument is ignored and `Human` is passed true. The stats are set up and `Dead` is cleared
// before the body is switched on again, so his next step does not take him for dead.
void Player::Resurrect(bool /*registerEntity*/) {
    Human::Resurrect(true);
    ClearCurrentRagdoll();
    StopAllRoutines();
    MoveToCar = false;
    Dead = false;
    IsSwiming = false;
    Health->Setup();
    stats.stamina->Setup();
    ResetMoveState();
    RestoreBody();
    RestoreView();
    Traffic::TrafficManager::Instance()->ResetTransformersSpawnTime();
    if (IsTransformer) {
        Transformer->Init(TransformerForm::Robot);
    }
}

void Player::RestoreBody() {
    // He may still hang under another object, such as a seat, whose transform would go on moving
    // him.
    GetTransform().SetParent(nullptr);
    GetObject().SetActive(true);
    collider->SetEnabled(true);
    rigidbody->SetKinematic(false);
    rigidbody->SetVelocity({});
    tunnelGuard->SetEnabled(true);
    CharacterSensor->GetObject().SetActive(true);
    SetEnabled(true);
    CheckReloadOnWakeUp();

    animController->MainAnimator->SetEnabled(true);
    animController->MainAnimator->Rebind();
    animController->SetEnabled(true);
    animController->rope->Disable();
    animController->Reset();
    animController->ClimbEnd();
    animController->SurfaceSensor->Reset();
    animController->ResetCollisionNormal();
    animController->ExitAnimEnd();
}

void Player::RestoreView() {
    const Ref<Cameras::CameraManager> cameras = Cameras::CameraManager::Instance();
    cameras->SetCameraTarget(GetTransform());
    cameras->ResetCameraMode();
    cameras->ActivateModeOnStart->SetCameraConfigMode("Default");
    cameras->GetCurrentCameraMode()->Reset();
    HudLinks::FollowOnMap(GetObject());
    // Sub-panel 0 is the one for a hero on foot, the same number as `OnFootPanel` in the movement
    // step.
    Game::Inputs::Controls::SetControlsSubPanel(ControlsType::Character, 0);
}

}  // namespace Game::Character
