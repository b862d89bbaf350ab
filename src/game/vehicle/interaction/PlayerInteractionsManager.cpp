// The hero's whereabouts, the choice of a vehicle, and the buttons.

#include "game/vehicle/interaction/PlayerInteractionsManager.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Button.h"
#include "game/camera/CameraManager.h"
#include "game/character/QuestLinks.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/player/TunnelGuard.h"
#include "game/core/CoreLinks.h"
#include "game/ui/metro/MetroManager.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/damage/VehicleStatus.h"

using namespace Engine;

namespace Game::Character {

using Vehicle::DrivableVehicle;

namespace {

constexpr float DistanceForDisableGetIn = 6.0f;  ///< metres

[[maybe_unused]] const bool isMetroLinked = CoreLinks::Register([](CoreLinks& links) {
    links.IsHeroInMetro = [] {
        const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        return interactions && interactions->IsPlayerInMetro();
    };
});

}  // namespace

void PlayerInteractionsManager::Describe(TypeBuilder<PlayerInteractionsManager>& type) {
    using Self = PlayerInteractionsManager;
    type.Field("MovePlayerToVehicleSpeed", &Self::MovePlayerToVehicleSpeed);
    type.Field("RotatePlayerToVehicleSpeed", &Self::RotatePlayerToVehicleSpeed);
    type.Field("TweakingTic", &Self::TweakingTic);
    type.Field("tweakTimeOut", &Self::tweakTimeOut);
    type.Field("GetInVehicleButton", &Self::GetInVehicleButton);
    type.Field("GetInSprites", &Self::GetInSprites);
    type.Field("GetOutVehicleButton", &Self::GetOutVehicleButton);
    type.Field("m_EnterButtonIcon", &Self::m_EnterButtonIcon);
    type.Field("GetInMetroButton", &Self::GetInMetroButton);
    type.State("LastDrivableVehicle", &Self::LastDrivableVehicle);
    type.State("MovePlayerToVehicle", &Self::MovePlayerToVehicle);
    type.State("inVehicle", &Self::inVehicle);
    type.State("sitInVehicle", &Self::sitInVehicle);
    type.State("nearestVehicles", &Self::nearestVehicles);
    type.Method("IsDrivingAVehicle", &Self::IsDrivingAVehicle);
    type.Method("IsPossibleGetOut", &Self::IsPossibleGetOut);
    type.Method("GetPlayerPosition", &Self::GetPlayerPosition);
    type.Method("GetIntoVehicle", &Self::GetIntoVehicle);
    type.Method("GetOutFromVehicle", &Self::GetOutFromVehicle);
    type.Method("InstantEnterVehicle", &Self::InstantEnterVehicle);
    type.Method("InstantExitVehicle", &Self::InstantExitVehicle);
    type.Method("TeleportPlayerToPosition",
                [](Self& self, Vector3 position) { return self.TeleportPlayerToPosition(position); });
}
REGISTER_CLASS(PlayerInteractionsManager);

Ref<PlayerInteractionsManager> PlayerInteractionsManager::Instance() {
    if (!instance) {
        instance = FindInScene<PlayerInteractionsManager>();
    }
    return instance;
}

void PlayerInteractionsManager::OnCreate() {
    if (!instance) {
        instance = this;
    }
}

void PlayerInteractionsManager::OnStart() {
    constexpr float ChooseSeconds = 0.1f;
    slowUpdateProc = {[this] { ChooseVehicle(); }, ChooseSeconds};
}

void PlayerInteractionsManager::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

Ref<Character::Player> PlayerInteractionsManager::Player() const {
    return PlayerManager::Instance()->Player;
}

Ref<AnimationController> PlayerInteractionsManager::animationController() const {
    return PlayerManager::Instance()->AnimationController;
}

bool PlayerInteractionsManager::IsPlayerInMetro() const {
    return GlobalComponent::MetroManager::InstanceExists() && GlobalComponent::MetroManager::Instance()->InMetro;
}

bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->controller;
}

Vector3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) {
        return LastDrivableVehicle->GetTransform().Position();
    }
    const Character::Player& hero = *Player();
    return hero.CurrentRagdoll() ? hero.GetRagdollHips()->Position() : hero.GetTransform().Position();
}

bool PlayerInteractionsManager::IsInVehicleDeepInWater() const {
    return inVehicle && LastDrivableVehicle && LastDrivableVehicle->DeepInWater;
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(Vector3 position, Quaternion rotation) {
    if (!Player()) {
        return false;
    }
    m_TeleportCoroutine.Stop();
    m_TeleportCoroutine = StartRoutine(Teleport(position, rotation));
    return true;
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(const Transform& targetTransform) {
    return TeleportPlayerToPosition(targetTransform.Position(), targetTransform.Rotation());
}

Routine PlayerInteractionsManager::Teleport(Vector3 position, Quaternion rotation) {
    constexpr float RetrySeconds = 0.25f;
    constexpr float ArrivalDistance = 5.0f;
    while (inVehicle || PlayerManager::Instance()->IsGettingInOrOut() || Player()->CurrentRagdoll()) {
        co_await Seconds(RetrySeconds);
    }
    const Ref<SceneObject> hero = Player()->GetObject();
    hero->SetActive(false);
    do {
        hero->GetTransform().SetPositionAndRotation(position, rotation);
        co_await EndOfFrame();
    } while (Vector3::Distance(hero->GetTransform().Position(), position) > ArrivalDistance);
    // The guard would take the jump for a passage through every wall on the way.
    if (const Ref<TunnelGuard> guard = hero->Find<TunnelGuard>()) {
        guard->SetPrevPostion();
    }
    hero->SetActive(true);
    // Wherever the view looked before, it now starts behind the hero, facing the way he was set to face, whoever
    // stands by where he lands. It is put there at once: the frame that loads that place can outlast a snap that is
    // timed.
    if (const Ref<Cameras::CameraManager> camera = Cameras::CameraManager::Instance()) {
        camera->PutBehindTargetAtOnce();
    }
}

bool PlayerInteractionsManager::InteractionsAllowed() const {
    return !QuestLinks::MassacreUnderway() && !PlayerManager::Instance()->WeaponIsRecharging();
}

void PlayerInteractionsManager::NewNearestVehicle(Ref<DrivableVehicle> vehicle) {
    nearestVehicles.AddUnique(vehicle);
}

void PlayerInteractionsManager::AddObstacle(Ref<DrivableVehicle> vehicle) {
    if (vehicle->AddObstacle()) {
        vehiclesWithObstacles.push_back(vehicle);
    }
}

void PlayerInteractionsManager::RemoveObstacles() {
    for (const Ref<DrivableVehicle>& vehicle : vehiclesWithObstacles) {
        if (vehicle) {
            vehicle->RemoveObstacle();
        }
    }
    vehiclesWithObstacles.clear();
}

/// To the nearest point of its body rather than to its middle: at the door of a van he stands nearer to it than to a
/// bicycle a pace behind him, and beside a long vehicle's tail it is still within reach.
float PlayerInteractionsManager::DistanceTo(const DrivableVehicle& vehicle) const {
    const Vector3 hero = Player()->GetTransform().Position();
    return Vector3::Distance(vehicle.ClosestPointOfBody(hero), hero);
}

void PlayerInteractionsManager::ChooseVehicle() {
    if (inVehicle) {
        return;
    }
    nearestVehicles.RemoveIf([this](const Ref<DrivableVehicle>& vehicle) {
        return !vehicle || !vehicle->IsRunning() || DistanceTo(*vehicle) >= DistanceForDisableGetIn;
    });
    if (nearestVehicles.empty() || !InteractionsAllowed()) {
        SwitchInOutVehicleButtons(false, false, false);
    } else if (Player()->MoveToCar) {
        KeepWalkedToVehicle();
    } else {
        OfferNearestVehicle();
    }
}

/// On his way to a door he is not sent to another vehicle, but one that has rolled out of reach is no longer offered.
void PlayerInteractionsManager::KeepWalkedToVehicle() {
    if (!nearestVehicles.Contains(LastDrivableVehicle)) {
        SwitchInOutVehicleButtons(false, false, false);
    }
}

/// The one at whose side he stands, so that the button's icon and the key both name the vehicle that he is at.
void PlayerInteractionsManager::OfferNearestVehicle() {
    Ref<DrivableVehicle> nearest;
    float nearestDistance = DistanceForDisableGetIn;
    for (const Ref<DrivableVehicle>& vehicle : nearestVehicles) {
        const float distance = DistanceTo(*vehicle);
        if (distance < nearestDistance && vehicle->IsAbleToEnter()) {
            nearest = vehicle;
            nearestDistance = distance;
        }
    }
    if (nearest) {
        LastDrivableVehicle = nearest;
        nearest->GetVehicleStatus()->KeepCameraSeeThroughBeside(Player()->GetTransform());
    }
    SwitchInOutVehicleButtons(bool(nearest), false, false);
}

void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    if (Player()->IsTransformer) {
        return;
    }
    if (!GetInVehicleButton || !GetOutVehicleButton) {
        Log::Warning("GetOutButton or GetInButton is not set");
        return;
    }
    currentStateForGetInButton = vehicleIn;
    if (LastDrivableVehicle) {
        SwitchSpriteOnGetInButton(LastDrivableVehicle->GetVehicleType());
    }
    if (wait || outFromCar) {
        // The button that he has just pressed has nothing more to do.
        (inVehicle ? GetInVehicleButton : GetOutVehicleButton)->GetObject().SetActive(false);
        StartRoutine(SwitchButtonsLater(vehicleOut));
    } else {
        GetInVehicleButton->GetObject().SetActive(vehicleIn);
        GetOutVehicleButton->GetObject().SetActive(vehicleOut);
    }
}

Routine PlayerInteractionsManager::SwitchButtonsLater(bool vehicleOut) {
    constexpr float WaitingTimeForVehicleButtons = 5.0f;
    co_await Seconds(WaitingTimeForVehicleButtons);
    GetInVehicleButton->GetObject().SetActive(currentStateForGetInButton);
    // He may have got in or out again since, and then a later change has the say.
    if (vehicleOut == inVehicle) {
        GetOutVehicleButton->GetObject().SetActive(vehicleOut);
    }
    outFromCar = false;
}

void PlayerInteractionsManager::ResetGetInOutButtons() {
    ClearNearestVehicle();
    outFromCar = false;
    SwitchInOutVehicleButtons(false, false, false);
}

void PlayerInteractionsManager::SwitchSpriteOnGetInButton(Vehicle::VehicleType vehicleType) {
    if (const Ref<Sprite> sprite = GetInSprites.Of(vehicleType); sprite && m_EnterButtonIcon) {
        m_EnterButtonIcon->Sprite = sprite;
    }
}

}  // namespace Game::Character
