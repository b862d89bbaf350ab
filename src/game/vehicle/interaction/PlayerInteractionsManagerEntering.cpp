// From the get-in button to the seat.

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/QuestLinks.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/powers/SuperKick.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/sound/RadioManager.h"
#include "game/pickups/feed/InGameLogManager.h"
#include "game/traffic/drivers/DummyDriver.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/bike/DrivableBike.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/parts/VehicleSpecific.h"

using namespace Engine;

namespace Game::Character {

using Vehicle::DrivableVehicle;
using Vehicle::VehicleType;
using Entry = Vehicle::VehiclePointsContainer::Entry;

namespace {

// Works from parent to child, because turning a bone carries the bones below it along. Children
// are paired by name, not by index; one with no namesake is skipped together with everything under
// it. Only rotations change, so each bone keeps its own offset.
void TurnBonesTowards(Transform& bone, const Transform& sample, float tic) {
    bone.SetRotation(Quaternion::Slerp(bone.Rotation(), sample.Rotation(), tic));
    for (int index = 0; index < bone.ChildCount(); ++index) {
        Transform& child = bone.Child(index);
        if (const Ref<Transform> namesake = sample.FindChild(child.GetObject().Name())) {
            TurnBonesTowards(child, *namesake, tic);
        }
    }
}

}  // namespace

// The reference is tested first, since both other questions are asked of the vehicle itself.
bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->IsRunning() && LastDrivableVehicle->IsAbleToEnter();
}

void PlayerInteractionsManager::GetIntoVehicle() {
    const AnimationController& animation = *animationController();
    // Each of these means an entry or a kick is already under way or done. Without the test a
    // second press could start a new walk while he is sliding, settling or seated.
    const bool isBusy = animation.tweakStart || inVehicle || MovePlayerToVehicle || SuperKick::isInKickState;
    if (isBusy || !IsAbleToInteractWithVehicle() || !animation.AnimOnGround || !Player()->IsRunning()) {
        return;
    }
    switch (LastDrivableVehicle->GetVehicleType()) {
        case VehicleType::Car:
            GetInOutCar(true);
            break;
        case VehicleType::Motorbike:
            GetInOutMoto(true, false);
            break;
        case VehicleType::Bicycle:
            GetInOutBike(true);
            break;
        case VehicleType::Tank:
            GetInOutTank(true);
            break;
        case VehicleType::Mech:
            GetInOutMech(true);
            break;
        case VehicleType::Copter:
            // Only a helicopter is refused for standing in water; the other kinds are sent on
            // without this test.
            if (!LastDrivableVehicle->WaterSensor->InWater()) {
                GetInOutHelicopter(true);
            }
            break;
        default:
            break;
    }
}

// Only sets the goal and the obstacle. `InteractionWithVehicle` takes over once he is at the door,
// and lifts the obstacle again. `entry` indexes `EnterFromPositions`, so it must be one of the
// `Entry` values.
void PlayerInteractionsManager::WalkToEntry(int entry) {
    Player()->MoveToCar = true;
    Player()->CarToMove = LastDrivableVehicle->VehiclePoints.EnterFromPositions[entry];
    AddObstacle(LastDrivableVehicle);
}

void PlayerInteractionsManager::InteractionWithVehicle() {
    constexpr float GetInMotorcycleAnimationLength = 2.0f;
    // Asked again here, because the answer may have changed during the walk. Nothing has been
    // altered yet, so returning leaves him on foot.
    if (!InteractionsAllowed()) {
        return;
    }
    RemoveObstacles();
    const Ref<DrivableVehicle> vehicle = LastDrivableVehicle;
    const Ref<Vehicle::DummyDriver> driver = vehicle->FindInChildren<Vehicle::DummyDriver>();
    // True for a dead driver as well as a live one. With no `DummyDriver` it becomes false, which
    // also clears what an earlier entry left behind. `EntryPoint` reads it to choose the place
    // from which a driver is pulled out.
    forceEnter = driver && (driver->DriverDead || driver->HaveDriver());

    // From the next `OnFrame` on he slides to the entry point. `inVehicle` is set below in this
    // same call, so for a while both flags are true.
    MovePlayerToVehicle = true;
    TakeWheel();
    FindSeat();
    // As a child of the vehicle he is carried along if it moves while he slides and settles.
    Player()->GetTransform().SetParent(vehicle->GetTransform());
    Player()->GetInOutVehicle(true, forceEnter, vehicle, false);
    vehicle->controller->Animate(vehicle);

    // A `DummyDriver` on a motorbike is enough for the 2 seconds; whether he is dead or present
    // matters only to `forceEnter`. In every other case the value is 0.
    const bool unseatsRider = driver && vehicle->GetVehicleType() == VehicleType::Motorbike;
    Player()->ProceedDriverStatus(vehicle, true, unseatsRider ? GetInMotorcycleAnimationLength : 0.0f);
    if (driver) {
        driver->InitOutOfVehicle(forceEnter, Player(), IsReplaceOnRagdollAfterAnimation());
    }
    AnnounceSeated();
}

// `MovePlayerToVehicle` is not set, so no slide follows. For an ordinary hero the hips are hung in
// the seat's skeleton at once, a step that otherwise falls to `MoveCharacterToSitPosition`.
void PlayerInteractionsManager::InstantEnterVehicle(Ref<DrivableVehicle> vehicle, bool isTransformer) {
    LastDrivableVehicle = vehicle;
    TakeWheel();
    if (!isTransformer) {
        FindSeat();
        Player()->GetTransform().SetParent(vehicle->GetTransform());
        characterHips->SetParent(skeletonInVehicle);
    }
    Player()->GetInOutVehicle(true, forceEnter, vehicle, false);
    Player()->ProceedDriverStatus(vehicle, true, 0.0f);
    AnnounceSeated();
}

// `LastDrivableVehicle` must be set. The bones kept here are the ones that leaving later puts
// back, and the zeroed timer gives settling its full time.
void PlayerInteractionsManager::TakeWheel() {
    SwitchRadio(true);
    skeletonOfCharacter = Player()->GetMetarig();
    characterHips = Player()->GetHips();
    tweakTimer = 0.0f;
    LastDrivableVehicle->Drive(Player());
}

// The bicycle is recognised by its class, not by `GetVehicleType`, and brings its own skeleton.
// For the rest, the seat is looked up by the names "metarig" and "hips", so a vehicle's model must
// contain both. `driverHips` is the pose towards which `OnAfterFrame` draws him.
void PlayerInteractionsManager::FindSeat() {
    if (const Ref<Vehicle::DrivableBike> bicycle = LastDrivableVehicle.As<Vehicle::DrivableBike>()) {
        skeletonInVehicle = bicycle->metarig;
    } else {
        skeletonInVehicle = LastDrivableVehicle->controller->VehicleSpecific->PlayerSkeleton()->FindChild("metarig");
    }
    driverHips = skeletonInVehicle->FindChild("hips");
}

void PlayerInteractionsManager::AnnounceSeated() {
    // Set before he has really settled, so `inVehicle` alone does not mean that he can leave;
    // `IsPossibleGetOut` also checks the slide and the settling.
    inVehicle = true;
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::SitInCar,
                                                     EnumName(LastDrivableVehicle->VehicleSpecificPrefab->Name));
    // A mech walks along its -z, and its arrow on the map must point the way that the camera sees it go.
    const Ref<Transform> ownTarget = LastDrivableVehicle->GetTransform().FindChild("CameraTarget");
    MiniMap2::MiniMap::Instance()->SetTarget(ownTarget ? ownTarget->GetObject() : LastDrivableVehicle->GetObject());
    QuestLinks::RefreshArrow();
}

// Going in and coming out ask the same vehicle for `HasRadio`, so a vehicle without one leaves the
// radio as it was both times.
void PlayerInteractionsManager::SwitchRadio(bool on) const {
    const Ref<RadioManager> radio = RadioManager::Instance();
    if (!radio || !LastDrivableVehicle->VehicleSpecificPrefab->HasRadio) {
        return;
    }
    if (on) {
        radio->EnableRadio();
    } else {
        radio->DisableRadio();
    }
}

bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const {
    return LastDrivableVehicle->GetVehicleType() == VehicleType::Motorbike;
}

// `OnFrame` asks anew each frame, so a vehicle that moves is followed. On a motorbike the side
// goes by where he is now, and `forceEnter` plays no part; the other kinds use the left door
// unless a driver is being pulled out.
Ref<Transform> PlayerInteractionsManager::EntryPoint() const {
    const List<Ref<Transform>>& points = LastDrivableVehicle->VehiclePoints.EnterFromPositions;
    if (LastDrivableVehicle->GetVehicleType() != VehicleType::Motorbike) {
        return points[forceEnter ? Entry::Pulling : Entry::Left];
    }
    return points[LastDrivableVehicle->PointOnTheLeft(Player()->GetTransform().Position()) ? Entry::Left
                                                                                           : Entry::Right];
}

/// The last of the way, onto the entry point from which the get-in animation starts.
void PlayerInteractionsManager::OnFrame() {
    constexpr float ArrivalDistanceSquared = 0.1f;
    // Ends the slide if the vehicle is gone, before `EntryPoint` reads from it.
    MovePlayerToVehicle = MovePlayerToVehicle && LastDrivableVehicle;
    if (!MovePlayerToVehicle) {
        return;
    }
    const Transform& target = *EntryPoint();
    Transform& hero = Player()->GetTransform();
    // The share is of the way that is left, so he slows as he nears. At the default speed of 10, a
    // frame of 0.02 s covers 0.2 of it. The turn's default share of 1 is done in the first frame.
    hero.SetPositionAndRotation(
        Vector3::Lerp(hero.Position(), target.Position(), Time::Delta() * MovePlayerToVehicleSpeed),
        Quaternion::Slerp(hero.Rotation(), target.Rotation(), RotatePlayerToVehicleSpeed));
    // The limit is squared: 0.1 means a distance of about 0.32. Steps that cover a share of the
    // rest only come closer and closer, so the last bit is made in one jump.
    if ((target.Position() - hero.Position()).LengthSquared() < ArrivalDistanceSquared) {
        MovePlayerToVehicle = false;
        hero.SetPositionAndRotation(target.Position(), target.Rotation());
        Player()->agent->SetEnabled(false);
    }
}

/// From the get-in animation's last pose into the seat's.
void PlayerInteractionsManager::OnAfterFrame() {
    const Ref<AnimationController> animation = animationController();
    if (!animation || !animation->tweakStart) {
        return;
    }
    // Otherwise the animator would go on writing its own pose over the bones turned below.
    Player()->Find<Animator>()->SetEnabled(false);
    // The frame that runs out of time still takes one last step below. After it `tweakStart` is
    // false, and the next frame returns at the top.
    if (tweakTimer > tweakTimeOut) {
        StopTweakingSkeleton();
    } else {
        tweakTimer += Time::Delta();
    }
    // The vehicle's own value replaces the one set on this component. It counts per frame, not per
    // second: at 0.2, a fifth of the gap closes each time and about 0.11 of it is left after ten
    // frames.
    TweakingTic = LastDrivableVehicle->ToSitPositionLerpTic;
    MoveCharacterToSitPosition(characterHips, driverHips, TweakingTic);
    TweakingSkeleton(characterHips, driverHips, TweakingTic);
}

// Leaves the bones where they are. While `tweakStart` is true `IsPossibleGetOut` refuses, so a
// forced exit has to call this first.
void PlayerInteractionsManager::StopTweakingSkeleton() {
    animationController()->tweakStart = false;
    tweakTimer = 0.0f;
}

void PlayerInteractionsManager::MoveCharacterToSitPosition(Ref<Transform> character, Ref<Transform> sample, float tic) {
    // Happens on the first step only; afterwards both hang from the same parent, and the vehicle's
    // motion carries them alike.
    if (character->Parent() != sample->Parent()) {
        character->SetParent(sample->Parent());
    }
    character->SetPositionAndRotation(Vector3::Lerp(character->Position(), sample->Position(), tic),
                                      Quaternion::Slerp(character->Rotation(), sample->Rotation(), tic));
}

void PlayerInteractionsManager::TweakingSkeleton(Ref<Transform> character, Ref<Transform> sample, float tic) {
    // `MoveCharacterToSitPosition` has already turned the hips in this frame, and they are turned
    // again here as the root. With a share of 0.2 they cover 0.36 of their turn per frame, the
    // bones below them less.
    TurnBonesTowards(*character, *sample, tic);
    const VehicleType kind = LastDrivableVehicle->GetVehicleType();
    if (kind != VehicleType::Bicycle && kind != VehicleType::Motorbike) {
        // Set by the first step, not once the pose has been reached.
        sitInVehicle = true;
    }
}

// Does nothing before his first ride, when there are no hips yet, or if they are already in place,
// so every way out can call it.
void PlayerInteractionsManager::ResetCharacterHipsPlace() {
    if (characterHips && characterHips->Parent() != skeletonOfCharacter) {
        characterHips->SetParent(skeletonOfCharacter);
    }
}

void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind) {
    if (on) {
        // The hips come home first, so that the skeleton moves over whole and not without the part
        // that hangs in the seat.
        ResetCharacterHipsPlace();
        skeletonOfCharacter->SetParent(skeletonInVehicle->Parent());
        skeletonOfCharacter->SetLocalPose(skeletonInVehicle->LocalPose());
        // An animator drives the first object of a name, which until now was the vehicle's own skeleton.
        skeletonOfCharacter->SetAsFirstSibling();
        const Ref<Vehicle::DrivableBike> bicycle = LastDrivableVehicle.As<Vehicle::DrivableBike>();
        if (isAnimatorRebind && bicycle) {
            bicycle->animator()->Rebind();
        }
        return;
    }
    // The hips are not fetched back on this path. Callers run `ResetCharacterHipsPlace`
    // beforehand, or the skeleton would return without them.
    skeletonOfCharacter->SetParent(Player()->rootModel->GetTransform());
    if (isAnimatorRebind) {
        Player()->Find<Animator>()->Rebind();
        skeletonOfCharacter->SetLocalPose({});
    }
}

}  // namespace Game::Character
