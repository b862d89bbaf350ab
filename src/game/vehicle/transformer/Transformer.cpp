/*
 * Swaps a robot for a pooled car and back, with an animation between. `Transform` checks the
 * cooldown and the room, then starts one of two routines; each raises `transformating` at its
 * start and drops it at its end, which holds off further attempts meanwhile. The routines change
 * `currentForm` only after the animation, so until then it names the form being left. In the car
 * the robot is a hidden, kinematic child of it, and that parenting tells other methods whether he
 * is inside. `DeInit` and `ResetToRobotForm` can cut a routine short, so they do clean-up of their
 * own.
 */
#include "game/vehicle/transformer/Transformer.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/TurningEffects.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/TunnelGuard.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/input/InputManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/brain/SmartHumanoidController.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/damage/VehicleStatus.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/parts/Attachment.h"

using namespace Engine;

namespace Game {

using Character::HitEntity;
using Character::PlayerInteractionsManager;

void Transformer::Describe(TypeBuilder<Transformer>& type) {
    type.Field("DebugLog", &Transformer::DebugLog);
    type.Field("robotModel", &Transformer::robotModel);
    type.Field("transformationModel", &Transformer::transformationModel);
    type.Field("timeToTPose", &Transformer::timeToTPose);
    type.Field("timeToTransformation", &Transformer::timeToTransformation);
    type.Field("carPrefab", &Transformer::carPrefab);
    type.Field("carOffset", &Transformer::carOffset);
    type.Field("transformationCollider", &Transformer::transformationCollider);
    type.Field("isPlayer", &Transformer::isPlayer);
    type.Field("animationDirection", &Transformer::animationDirection);
    type.Field("SpaceCheckMask", &Transformer::SpaceCheckMask);
    type.Field("transformationTryCD", &Transformer::transformationTryCD);
    type.State("currentForm", &Transformer::currentForm);
    type.State("transformating", &Transformer::transformating);
    type.Method("Transform", [](Transformer& self) { self.Transform(); });
    type.Method("ResetToRobotForm", &Transformer::ResetToRobotForm);
}
REGISTER_CLASS(Transformer);

void Transformer::OnCreate() {
    // Read once: from the first `Init` on, the collider has whatever size a transformation left it with.
    trColSize = transformationCollider->Size();
    trColCenter = transformationCollider->Center();
}

void Transformer::OnStart() {
    Init(TransformerForm::Robot);
}

void Transformer::Init(TransformerForm form) {
    // When a robot arrives as a car, unfolding may call this before `OnStart` does; the later call
    // for the robot form then changes nothing.
    if (std::exchange(inited, true)) {
        return;
    }
    Report("Init");
    currentForm = form;
    mainController = Find<Character::AnimationController>();
    baseNpc = Find<Enemy::BaseNPC>();
    mainAnimator = baseNpc ? baseNpc->NPCAnimator : Find<Animator>();
    transformAnimator = transformationModel->Find<Animator>();
    owner = FindInChildren<HitEntity>(Inactive::Include);
    tunnelGuard = Find<Character::TunnelGuard>();
    rb = Find<RigidBody>();
    robotModel->SetActive(true);
    transformationModel->SetActive(false);
    transformationCollider->SetSize(Vector3::Zero);
    transformationCollider->GetObject().SetActive(false);
}

void Transformer::DeInit() {
    StopAllRoutines();
    // A robot that dies halfway must not begin its next life frozen.
    if (std::exchange(transformating, false)) {
        robotModel->SetActive(true);
        mainAnimator->SetEnabled(true);
        rb->SetKinematic(false);
    }
    transformationCollider->GetObject().SetActive(false);
    transformationModel->SetActive(false);
    inited = false;
}

void Transformer::OnFrame() {
    if (!isPlayer || !inited) {
        return;
    }
    if (!transformating && Inputs::InputManager::Instance()->GetInput(Inputs::InputType::Action, false)) {
        Transform();
    }
    mainAnimator->ApplyRootMotion = !transformating;
}

void Transformer::OnPhysicsStep() {
    lightHits.Advance(Time::Delta());
    if (transformating && currentForm == TransformerForm::Robot) {
        // At 1.77 s of the default 3.54 s, the box has half its size and half its centre offset.
        // While the robot still waits to fold, the start time is an old one, but the box is
        // switched off then.
        const float grown = Math::Clamp01((Time::Now() - transformationStartTime) / timeToTransformation);
        transformationCollider->SetSize(trColSize * grown);
        transformationCollider->SetCenter(trColCenter * grown);
    }
}

void Transformer::Transform(Ref<SceneObject> existingCar, Ref<HitEntity> target) {
    if (transformating || Time::Now() < transformationTryTime + transformationTryCD) {
        return;
    }
    // A refused attempt counts too: after one at 10 s, the next is taken from 11 s on with the
    // default pause. Calls within the pause end above without a sound.
    transformationTryTime = Time::Now();
    // The given car and target matter only to unfolding, so whoever passes them needs
    // `currentForm` to be `Car` already.
    if (currentForm == TransformerForm::Robot && EnoughSpaceForCar()) {
        StartRoutine(FoldIntoCar());
    } else if (currentForm == TransformerForm::Car && EnoughSpaceForRobot()) {
        StartRoutine(UnfoldIntoRobot(existingCar, target));
    }
    // This relies on the routine having run up to its first wait within `StartRoutine`: the flag
    // is then up if a change began, and otherwise the failure sound plays.
    PointSoundManager::Instance()->PlaySoundAtPoint(
        GetTransform().Position(), transformating ? TypeOfSound::TransformationMain : TypeOfSound::Fail);
}

bool Transformer::EnoughSpaceForCar() const {
    if (currentForm == TransformerForm::Car) {
        return true;
    }
    const Engine::Transform& box = transformationCollider->GetTransform();
    // Terrain is left out, since the ground under the robot could otherwise count as an obstacle.
    const LayerMask obstacles = SpaceCheckMask & ~LayerMask::OfLayer(Vehicle::ImpactLayers::Get().Terrain);
    // The authored size is used because the collider itself may be shrunk to zero. The query takes
    // half extents: 2 by 1 by 4 becomes 1 by 0.5 by 2 at scale 1.
    const Vector3 halfSize = Vector3::Scale(trColSize, box.LocalScale()) / 2.0f;
    return std::ranges::all_of(
        Physics::OverlapBox(box.Position() + trColCenter, halfSize, box.Rotation(), {obstacles, Triggers::Ignore}),
        [this](const Ref<Collider>& found) { return found->GetTransform().IsInside(GetTransform()); });
}

bool Transformer::EnoughSpaceForRobot() const {
    constexpr float RayLift = 0.2f;
    constexpr float Headroom = 4.0f;
    // A robot that is not inside the car, as when the car is handed in from outside, needs no
    // check.
    if (currentForm == TransformerForm::Robot || !car || !GetTransform().IsInside(car->GetTransform())) {
        return true;
    }
    // Starts 0.2 above the spot where `LeaveCar` would put the robot, clear of the floor, and
    // looks 4 up. The car's own colliders do not count.
    const Ray up{car->GetTransform().Position() - WorldCarOffset() + Vector3::Up * RayLift, Vector3::Up};
    return std::ranges::all_of(
        Physics::RaycastAll(up, Headroom, {SpaceCheckMask, Triggers::Ignore}),
        [this](const RayHit& hit) { return hit.Collider->GetTransform().IsInside(car->GetTransform()); });
}

Vector3 Transformer::WorldCarOffset() const {
    return GetTransform().TransformDirection(carOffset);
}

Routine Transformer::FoldIntoCar() {
    transformating = true;
    if (isPlayer) {
        mainController->useIKLook = false;
        Cameras::CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode("Default");
        Cameras::EffectManager::Instance()->Create<Cameras::SprintShake>()->Stop();
    }
    co_await Seconds(timeToTPose);

    mainAnimator->SetEnabled(false);
    transformationStartTime = Time::Now();
    // During the wait above, `OnPhysicsStep` may have sized the box from an old start time, so it
    // is emptied before it is switched on.
    transformationCollider->SetSize(Vector3::Zero);
    transformationCollider->GetObject().SetActive(true);
    // The folding is the unfolding played backwards.
    BeginAnimation(-animationDirection);
    co_await Seconds(timeToTransformation);

    EndAnimation();
    currentForm = TransformerForm::Car;
    // The box has to go before the car appears in the same place, or the two could collide.
    transformationCollider->GetObject().SetActive(false);
    if (isPlayer) {
        mainController->ExitAnimEnd();
    }
    TakeCar();
    if (isPlayer) {
        PlayerInteractionsManager::Instance()->InstantEnterVehicle(car->Find<Vehicle::DrivableVehicle>(), true);
        mainController->ExitAnimStart();
        // He has no collider in the car, and would fall through it.
        rb->SetKinematic(true);
    } else {
        baseNpc->CurrentController()->SetEnabled(false);
    }
    transformating = false;
}

void Transformer::TakeCar() {
    Engine::Transform& robot = GetTransform();
    car = PoolManager::Instance()->GetFromPool(carPrefab, robot.Position() + WorldCarOffset(), robot.Rotation());
    Vehicle::VehicleStatus& status = *car->FindInChildren<Vehicle::VehicleStatus>();
    // Health becomes shared, so damage to the car is damage to the robot, while the defence is
    // only copied as it stands now.
    status.BorrowHealth(owner->Health);
    status.Defence->Set(*owner->Defence);
    status.Faction = owner->Faction;
    robot.SetParent(car->GetTransform());
}

Routine Transformer::UnfoldIntoRobot(Ref<SceneObject> existingCar, Ref<HitEntity> target) {
    transformating = true;
    if (existingCar) {
        Init(TransformerForm::Car);
        car = existingCar;
    }
    if (isPlayer) {
        mainController->useIKLook = false;
        LeaveDriversSeat();
    } else {
        baseNpc->CurrentController()->SetEnabled(false);
        // Undoes the parenting from `TakeCar` before the car is given back, or the robot would go
        // with it.
        GetTransform().SetParent(nullptr);
    }
    LeaveCar();
    BeginAnimation(animationDirection);
    Report("unfolding");
    co_await Seconds(timeToTransformation);

    Report("unfolded");
    EndAnimation();
    StandAsRobot();
    if (!isPlayer) {
        WakeNpc(target);
    }
    transformating = false;
}

void Transformer::ResetToRobotForm() {
    // During a fold the form is still `Robot`, so a fold in progress is left to run on.
    if (!isPlayer || currentForm != TransformerForm::Car) {
        return;
    }
    // Halfway through unfolding he has left the car already; what is left of the unfolding is cut short.
    const bool isInCar = car && GetTransform().IsInside(car->GetTransform());
    if (std::exchange(transformating, false)) {
        StopAllRoutines();
        EndAnimation();
    }
    if (isInCar) {
        LeaveDriversSeat();
        LeaveCar();
    }
    StandAsRobot();
}

void Transformer::BeginAnimation(float speed) {
    rb->SetVelocity(Vector3::Zero);
    rb->SetKinematic(true);
    robotModel->SetActive(false);
    transformationModel->SetActive(true);
    transformAnimator->SetFloat("SpeedMultipler", speed);
    transformAnimator->SetBool("Transformating", true);
}

// Leaves both models hidden: after folding the robot stays out of sight in the car, and after
// unfolding `StandAsRobot` brings him back.
void Transformer::EndAnimation() {
    transformAnimator->SetBool("Transformating", false);
    transformationModel->SetActive(false);
}

void Transformer::LeaveDriversSeat() {
    mainController->ExitAnimStart();
    PlayerInteractionsManager::Instance()->InstantExitVehicle(true);
}

/// Stands the robot where its car is, and gives the car back.
void Transformer::LeaveCar() {
    const Engine::Transform& place = car->GetTransform();
    // The heading comes first because `WorldCarOffset` reads it for the next line. Flattening it
    // keeps the robot upright when the car stood on a slope.
    GetTransform().SetForward(place.Forward().WithY(0.0f));
    GetTransform().SetPosition(place.Position() - WorldCarOffset());
    if (tunnelGuard) {
        tunnelGuard->SetPrevPostion();
    }
    Vehicle::DetachToPool(car);
}

// The shared end of unfolding and reset. It undoes what folding and `BeginAnimation` switched off:
// the model, the animator and the freely moving body.
void Transformer::StandAsRobot() {
    robotModel->SetActive(true);
    mainAnimator->SetEnabled(true);
    currentForm = TransformerForm::Robot;
    rb->SetKinematic(false);
    if (isPlayer) {
        mainController->useIKLook = true;
        mainController->ExitAnimEnd();
    }
}

// Without a target the NPC just gets its controller switched on again. With one it is made smart
// first, since the brain that this returns is what takes the target.
void Transformer::WakeNpc(Ref<HitEntity> target) {
    baseNpc->CurrentController()->SetEnabled(true);
    if (target) {
        const Ref<Enemy::SmartHumanoidController> brain = baseNpc->BecomeSmart();
        brain->AddTarget(target);
        brain->InitBackToDummyLogic();
    }
}

void Transformer::OnContactBegin(const Contact& contact) {
    if (Vehicle::ImpactSpeed(contact) <= Vehicle::AudibleImpactSpeed) {
        return;
    }
    const Vehicle::ImpactLayers& layers = Vehicle::ImpactLayers::Get();
    const int layer = Vehicle::OtherLayer(contact);
    if (layer == layers.Character) {
        Vehicle::PlayImpactSound(contact, TypeOfSound::CarHitHuman);
    } else if (layer == layers.SmallDynamic && contact.OtherBody) {
        lightHits.PlayIfLight(contact);
    } else if (layer == layers.SmallDynamic) {
        Vehicle::PlayCrashSound(contact, TypeOfSound::CarHit);
    }
}

void Transformer::Report(const char* step) const {
    if (DebugLog) {
        Log::Info("{}: {}", GetObject().Name(), step);
    }
}

}  // namespace Game
