#include "game/character/player/Player.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/movement/Upright.h"
#include "game/character/player/TunnelGuard.h"
#include "game/character/powers/SilkController.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/managers/GameManager.h"
#include "game/input/InputManager.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/status/DriverStatus.h"
#include "game/shop/loadout/PlayerStoreProfile.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(Player);

void Player::Describe(TypeBuilder<Player>& type) {
    type.Inherits<Human>();
    type.Field("stats", &Player::stats);
    type.Field("StaminaPerSprint", &Player::StaminaPerSprint);
    type.Field("StaminaPerFlySprint", &Player::StaminaPerFlySprint);
    type.Field("StaminaPerSwim", &Player::StaminaPerSwim);
    type.Field("StaminaPerJump", &Player::StaminaPerJump);
    type.Field("StaminaSilk", &Player::StaminaSilk);
    type.Field("StaminaAduioSource", &Player::StaminaAduioSource);
    type.Field("FlySounds", &Player::FlySounds);
    type.Field("WalkByDefault", &Player::WalkByDefault);
    type.Field("UseSuperLandingExplosion", &Player::UseSuperLandingExplosion);
    type.Field("LandingExplosionPrefab", &Player::LandingExplosionPrefab);
    type.Field("LandingExplosionOffset", &Player::LandingExplosionOffset);
    type.Field("TriggerSpeed", &Player::TriggerSpeed);
    type.Field("TriggerSpeedMults", &Player::TriggerSpeedMults);
    type.Field("ExplosionOffset", &Player::ExplosionOffset);
    type.Field("DriverStatusPrefab", &Player::DriverStatusPrefab);
    type.Field("BlockedLayerMask", &Player::BlockedLayerMask);
    type.Field("agent", &Player::agent);
    type.Field("collider", &Player::collider);
    type.Field("rigidbody", &Player::rigidbody);
    type.Field("CharacterSensor", &Player::CharacterSensor);
    type.State("state", &Player::state);
    type.State("MoveToCar", &Player::MoveToCar);
    type.State("InitiatedDriverStatus", &Player::InitiatedDriverStatus);
    type.Property("IsFlying", &Player::IsFlying);
    type.Property("IsSprinting", &Player::IsSprinting);
    type.Property("ToHighToFly", &Player::ToHighToFly);
    type.Method("AddHealth", &Player::AddHealth);
    type.Method("BuffFullStamina", &Player::BuffFullStamina);
    type.Method("UpdateStats", &Player::UpdateStats);
    type.Method("UpdateOnFallImpact", &Player::UpdateOnFallImpact);
}

void Player::OnCreate() {
    Human::OnCreate();
    silkController = Find<SilkController>();
}

void Player::OnStart() {
    Human::OnStart();
    playerInteractionsManager = PlayerInteractionsManager::Instance();
    inputManager = Game::Inputs::InputManager::Instance();
}

void Player::Initialization(bool setUpHealth, bool /*registerEntity*/) {
    Human::Initialization(setUpHealth, true);
    stats.Init();
    UpdateStats(true);
    EntityManager::Instance()->RegisterPlayer(this);

    velocityFilter.Reset({});
    tunnelGuard = Find<TunnelGuard>();
    playerProfile = Find<Shop::PlayerStoreProfile>();
    rigidbody = rigidbody ? rigidbody : Find<RigidBody>();
    collider = collider ? collider : Find<Collider>();
    CharacterSensor = CharacterSensor ? CharacterSensor : FindInChildren<Character::CharacterSensor>();
    agent = agent ? agent : Find<NavigationAgent>();
    if (agent) {
        agent->SetEnabled(false);
    } else {
        Log::Error("Can't find agent");
    }
    cam = Cameras::CameraManager::Instance()->ViewCamera->GetTransform();

    weaponController->Hold();
    UpdateOnFallImpact();
    state = MoveState::Default;
    animController->JumpEvent.ConnectOnce(this, &Player::ChangeStaminaForJump);
}

void Player::UpdateStats(bool resetCurrent) {
    const float maxHealth = stats.GetPlayerStat(StatsList::Health);
    Health->Setup(resetCurrent ? maxHealth : Health->Current, maxHealth);
    Health->RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    StaminaPerFlySprint = stats.GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    Defence->SetValue(DamageType::Bullet, stats.GetPlayerStat(StatsList::BulletsDefence));
    Defence->SetValue(DamageType::Energy, stats.GetPlayerStat(StatsList::EnergyDefence));
    Defence->SetValue(DamageType::Explosion, stats.GetPlayerStat(StatsList::ExplosionsDefence));
    stats.UpdateStats(resetCurrent);
    animController->UpdatePlayerStats();
    weaponController->UpdatePlayerStats();
}

void Player::OnEnable() {
    Human::OnEnable();
    PlayerEnableEvent.Emit();

    // He is first enabled before he is initialised.
    if (animController) {
        animController->SetCapsuleToVertical();
    }
}

void Player::OnDisable() {
    PlayerDisableEvent.Emit();
}

bool Player::ToHighToFly() const {
    return IsFlying() && GetTransform().Position().y > animController->MaxHigh;
}

Vector3 Player::LookVector() const {
    if (!cam) {
        return GetTransform().Forward();
    }
    const Vector3 view = cam->Forward();
    // A gun's rounds fly from the camera through the crosshair, whichever way he faced, so one who fires it turns to
    // the crosshair too: were the view mirrored, his body and his muzzle would point aside from where his rounds go.
    if (HoldsGun()) {
        return view;
    }
    return Vector3::Dot(view, lookReference) >= 0.0f ? view : Vector3::Reflect(view, lookReference);
}

/// An aiming hero turns at once to the point that he looks at. Were the mirror his facing of the moment, each turn
/// would move it, and within three steps he would have spun round to the camera's own forward: one who begins to strike
/// with the view on his face would turn his back on the man in front of him. So the mirror is the way that he faced as
/// he began to aim, until the player turns the view; then he follows it round, as one who turns the view to the next
/// foe wants.
void Player::HoldLookReference() {
    constexpr float TurnedViewCosine = 0.985f;  // about 10 degrees
    const Vector3 facing = GetTransform().Forward();
    const Vector3 view = cam ? cam->Forward().WithY(0.0f).Normalized() : facing;
    if (!attackState.Aim) {
        lookReference = facing;
        viewAsAimBegan = view;
        viewTurnedWhileAiming = false;
        return;
    }
    viewTurnedWhileAiming = viewTurnedWhileAiming || Vector3::Dot(view, viewAsAimBegan) < TurnedViewCosine;
    if (viewTurnedWhileAiming) {
        lookReference = facing;
    }
}

Ref<Weapons::WeaponController> Player::WeaponController() {
    if (!weaponController) {
        weaponController = Find<Weapons::WeaponController>();
    }
    return weaponController;
}

void Player::ResetMoveState() {
    defMoveState = MoveState::Default;
    animController->ResetDrag();
}

void Player::ResetRotation() {
    SetUpright(GetTransform());
}

void Player::AddHealth(float amount) {
    Health->Change(amount);
    if (initiatedDriverStatusGO) {
        InitiatedDriverStatus->Health->Change(amount);
    }
    if (const auto lying = currentRagdoll ? currentRagdoll->FindInChildren<Enemy::RagdollStatus>() : nullptr) {
        lying->Health->Change(amount);
    }
}

void Player::BuffFullStamina() {
    stats.stamina->SetAmount(stats.stamina->Max);
}

void Player::AddAmmoForCurrentWeapon() {
    if (const Ref<Weapons::Weapon> weapon = weaponController->CurrentWeapon()) {
        Weapons::AmmoManager::Instance()->AddAmmo(weapon->AmmoType);
    }
}

bool Player::CheckIsPlayerWeapon(Ref<Weapons::Weapon> weapon) {
    return WeaponController()->CheckIsThisWeaponControllerWeapon(weapon);
}

void Player::ShowWeapon() {
    WeaponController()->ShowWeapon();
}

void Player::LostCurrentWeapon() {
    if (Managers::GameManager::ShowDebugs) {
        Log::Info("Need implement this function in weapon controlle");
    }
}

}  // namespace Game::Character
