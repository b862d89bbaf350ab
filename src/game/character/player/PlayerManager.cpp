/*
 * Keeps track of which hero is in play and exchanges him for another. The scene's own hero is
 * found on first need, initialised and remembered as the default together with his ragdoll and
 * camera mode. Both swaps follow one path: get the current hero out of any vehicle, car form or
 * ragdoll, note where he is, retire him, then hand over to the next. The public fields are
 * rewritten by `Adopt` on each swap, so a reference copied from them earlier may point to a
 * retired hero.
 */
#include "game/character/player/PlayerManager.h"

#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/character/QuestLinks.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/movement/Upright.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerSetuper.h"
#include "game/character/player/PlayerSetuperHelper.h"
#include "game/character/powers/SuperKick.h"
#include "game/combat/slots/WeaponController.h"
#include "game/combat/slots/WeaponManager.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/CoreLinks.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/status/DriverStatus.h"
#include "game/shop/loadout/StuffHelper.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/transformer/Transformer.h"

using namespace Engine;

namespace Game::Character {

// Runs during static initialisation, before any scene exists, so it stores a function rather than
// a hero. The function looks him up at each call and gives null while there is no manager or no
// hero.
static const bool isHeroLinked = CoreLinks::Register([](CoreLinks& links) {
    links.FindHero = []() -> Ref<Transform> {
        const Ref<PlayerManager> manager = PlayerManager::Instance();
        return manager && manager->Player ? &manager->Player->GetTransform() : nullptr;
    };
});

REGISTER_CLASS(PlayerManager);
REGISTER_CLASS(PlayerSwitchTest);

void PlayerManager::Describe(TypeBuilder<PlayerManager>& type) {
    // After the pools, the wallet, the camera and the input; before whatever asks for the hero.
    type.Priority(Priority::Early + 50);
    type.Field("PlayerSignlineMask", &PlayerManager::PlayerSignlineMask);
    type.Field("PlayerSignlineRadius", &PlayerManager::PlayerSignlineRadius);
    type.State("Player", &PlayerManager::Player);
    type.Property("PlayerIsDefault", &PlayerManager::PlayerIsDefault);
    type.Property("PlayerAsTarget", &PlayerManager::PlayerAsTarget);
    type.Method("SwitchPlayer", &PlayerManager::SwitchPlayer);
    type.Method("ResetPlayer", &PlayerManager::ResetPlayer);
}

void PlayerSwitchTest::Describe(TypeBuilder<PlayerSwitchTest>& type) {
    type.Field("NewPlayerPref", &PlayerSwitchTest::NewPlayerPref);
    type.Field("testStart", &PlayerSwitchTest::testStart);
    type.Field("testStop", &PlayerSwitchTest::testStop);
    type.Method("StartTest", &PlayerSwitchTest::StartTest);
    type.Method("StopTest", &PlayerSwitchTest::StopTest);
}

// The search lets others ask before `OnCreate` has run. A failed search is not remembered, so in a
// scene without a manager each call searches again.
Ref<PlayerManager> PlayerManager::Instance() {
    if (!instance) {
        instance = FindInScene<PlayerManager>();
    }
    return instance;
}

void PlayerManager::OnCreate() {
    instance = this;
    GetDefaultHelper();
}

// Whoever asks first triggers the whole set-up of the default hero; later calls return the stored
// helper.
Ref<PlayerSetuperHelper> PlayerManager::GetDefaultHelper() {
    if (!defaultHelper) {
        SetDefualtPlayer();
    }
    return defaultHelper;
}

void PlayerManager::SetDefualtPlayer() {
    defaultHelper = FindInScene<Character::Player>()->Find<PlayerSetuperHelper>();
    defaultPlayerInstance = defaultHelper->GetObject();
    // Must come before the ragdoll is made: `PlayerRagdoll` copies the template held by `Player`,
    // and the clothes come from `CurrentStuffHelper`, both of which are filled in here.
    Adopt(*defaultHelper);
    if (!defaultRagdollInstance) {
        defaultRagdollInstance = PlayerRagdoll();
        DefaultRagdollStuffHelper()->DefaultClotheses = CurrentStuffHelper->DefaultClotheses;
    }
    defaultHelper->Initializer->Initialaize();
    // Kept because `HandOverTo` overwrites `ActivateModeOnStart`; `ResetPlayer` needs the original
    // to put it back.
    defaulCameraMode = Cameras::CameraManager::Instance()->ActivateModeOnStart;
}

// Leaves `playerRagdollInstance` alone, so whoever changes the hero must also see to the ragdoll,
// as `RetireHero` and `ResetPlayer` do.
void PlayerManager::Adopt(const PlayerSetuperHelper& setup) {
    currPlayerInstance = setup.GetObject();
    Player = setup.PlayerScript;
    WeaponController = setup.WeaponController;
    AnimationController = setup.AnimationController;
    CurrentStuffHelper = setup.Find<Items::StuffHelper>();
}

Ref<Player> PlayerManager::DefaulPlayer() const {
    return defaultHelper ? defaultHelper->PlayerScript : nullptr;
}

Ref<Weapons::WeaponController> PlayerManager::DefaultWeaponController() const {
    return defaultHelper ? defaultHelper->WeaponController : nullptr;
}

Ref<AnimationController> PlayerManager::DefaulAnimationController() const {
    return defaultHelper ? defaultHelper->AnimationController : nullptr;
}

Ref<Items::StuffHelper> PlayerManager::DefaultStuffHelper() const {
    return defaultHelper ? defaultHelper->Find<Items::StuffHelper>() : nullptr;
}

Ref<Items::StuffHelper> PlayerManager::DefaultRagdollStuffHelper() const {
    return defaultRagdollInstance ? defaultRagdollInstance->Find<Items::StuffHelper>() : nullptr;
}

// The vehicle is tested first, so a driver is the target whatever ragdoll there may be. A ragdoll
// without a `RagdollStatus` falls through to the hero himself.
Ref<HitEntity> PlayerManager::PlayerAsTarget() const {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions->inVehicle) {
        return interactions->LastDrivableVehicle->CurrentDriver;
    }
    const Ref<SceneObject> ragdoll = Player->CurrentRagdoll();
    if (const auto lying = ragdoll ? ragdoll->FindInChildren<Enemy::RagdollStatus>() : nullptr) {
        return lying;
    }
    return Player;
}

// Made inactive on first use and kept until `RetireHero` empties the field; the next call then
// copies the ragdoll of whoever is `Player` by that time.
Ref<SceneObject> PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance) {
        playerRagdollInstance = InstantiateInactive(*Player->Ragdoll);
    }
    return playerRagdollInstance;
}

bool PlayerManager::IsGettingInOrOut() const {
    return AnimationController->IsGettingInOrOut();
}

bool PlayerManager::WeaponIsRecharging() const {
    const Ref<Weapons::RangedWeapon> gun = WeaponController->CurrentWeapon().As<Weapons::RangedWeapon>();
    return gun && gun->IsRecharging;
}

bool PlayerManager::OnPlayerSignline(const Transform& target) const {
    return !Physics::Linecast(Player->GetTransform().Position(), target.Position(), PlayerSignlineMask);
}

// The ray runs from aim point to aim point and stops at the shorter of the gap and `maxDistance`.
// For a target 80 away and a limit of 50, only the first 50 are tested, so true does not mean that
// the target is within range.
bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const {
    const auto eyeOf = [](const HitEntity& entity) {
        return entity.GetTransform().Position() +
               entity.GetTransform().TransformDirection(entity.NPCShootVectorOffset());
    };
    const Vector3 from = eyeOf(*Player);
    const Vector3 line = eyeOf(target) - from;
    return !Physics::Raycast({from, line}, std::min(line.Length(), maxDistance), PlayerSignlineMask);
}

void PlayerManager::SwitchPlayer(Ref<SceneObject> newPlayerPrefab) {
    StandHeroOnHisFeet();
    // Read once he is out of the vehicle and on his feet, but before he is retired, since retiring
    // destroys a hero who is not the original.
    const Pose place = Player->GetTransform().WorldPose();
    RetireHero();
    PlayerSetuperHelper& setup =
        *Instantiate(*newPlayerPrefab, place.Position, place.Rotation).Find<PlayerSetuperHelper>();
    HandOverTo(setup, Cameras::CameraManager::Instance()->GetCameraModeByType(setup.CameraModeType));
}

void PlayerManager::ResetPlayer() {
    if (IsOriginalPlayer()) {
        return;
    }
    StandHeroOnHisFeet();
    Transform& hero = defaultHelper->GetTransform();
    // Position and facing are taken over while the outgoing hero still exists; `RetireHero`
    // destroys him on the next step.
    hero.SetPosition(Player->GetTransform().Position());
    FaceUpright(hero, Player->GetTransform().Forward());
    RetireHero();
    // Put back before the handover, where `PlayerRagdoll` would otherwise find the field empty and
    // make a second ragdoll for the default hero.
    playerRagdollInstance = defaultRagdollInstance;
    hero.GetObject().SetActive(true);
    HandOverTo(*defaultHelper, defaulCameraMode);
}

// Both swaps start here, so that the hero is neither a car, nor seated, nor lying when his place
// is read.
void PlayerManager::StandHeroOnHisFeet() {
    if (Player->IsTransformer && Player->Transformer->currentForm == TransformerForm::Car) {
        Player->Transformer->ResetToRobotForm();
    }
    if (PlayerInteractionsManager::Instance()->inVehicle) {
        PlayerInteractionsManager::Instance()->InstantExitVehicle(false);
    }
    Player->ResetRagdoll();
}

void PlayerManager::RetireHero() {
    // Emptying the field makes the next hero get a ragdoll of his own. It must hold one here,
    // which `SetDefualtPlayer` and `HandOverTo` see to by calling `PlayerRagdoll`.
    const Ref<SceneObject> ragdoll = std::exchange(playerRagdollInstance, nullptr);
    ragdoll->SetActive(false);
    Player->GetObject().SetActive(false);
    // The original hero and his ragdoll are only switched off, because `ResetPlayer` brings them
    // back. The test still refers to the outgoing hero, as `Adopt` has not yet run for the new
    // one.
    if (!IsOriginalPlayer()) {
        Weapons::WeaponManager::Instance()->ResetShootSFX();
        Destroy(Player->GetObject());
        Destroy(ragdoll);
    }
}

// `Adopt` comes first because `PlayerRagdoll` works on `Player`. The bars and buttons are linked
// before the initializer runs, so the components already have them when they start.
void PlayerManager::HandOverTo(PlayerSetuperHelper& setup, Ref<Cameras::CameraMode> startMode) {
    Adopt(setup);
    PlayerRagdoll();
    PlayerSetuper::SetUpManagers(setup);
    PlayerSetuper::SetUpUI(setup, *defaultHelper);
    setup.Initializer->Initialaize();

    Cameras::CameraManager::Instance()->ActivateModeOnStart = startMode;
    Cameras::CameraCollision::Instance()->SetCollisionConfig(setup.CollisionConfigName);
    Cameras::CameraManager::Instance()->ResetCameraMode();
    QuestLinks::RefreshArrow();
    // The default hero is inactive while another is in play, hence the search through inactive
    // objects too.
    defaultHelper->FindInChildren<SuperKick>(Inactive::Include)->Reset();
}

}  // namespace Game::Character
