/*
 * Carries a vehicle through its life between pool, traffic and player. `Init` and `DeInit` bracket
 * its use, while `Drive` attaches a pooled controller and `GetOut` releases it in two stages, with
 * `oldController` holding it until the leave has ended. `controller`, `CurrentDriver` and
 * `DummyDriver` record who has the wheel, and the water and sector checks branch on them. The
 * physics step samples the water's height, which the slower `WatchWater` routine turns into
 * `DeepInWater`. The last methods measure the space around the body to find where a person can get
 * out.
 */
#include "game/vehicle/DrivableVehicle.h"

#include "engine/navigation/NavigationObstacle.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"
#include "game/character/QuestLinks.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/SectorManager.h"
#include "game/npc/status/DriverStatus.h"
#include "game/traffic/drivers/DummyDriver.h"
#include "game/traffic/drivers/TrafficDriver.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/damage/VehicleStatus.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"
#include "game/vehicle/parts/Attachment.h"
#include "game/vehicle/parts/VehicleSound.h"
#include "game/vehicle/parts/VehicleSource.h"
#include "game/vehicle/parts/VehicleSpecific.h"
#include "game/vehicle/transformer/CarTransformer.h"

using namespace Engine;

namespace Game::Vehicle {

void VehiclePointsContainer::Describe(TypeBuilder<VehiclePointsContainer>& type) {
    type.Field("CenterOfMass", &VehiclePointsContainer::CenterOfMass);
    type.Field("DriverPosition", &VehiclePointsContainer::DriverPosition);
    type.Field("TrafficDriverPosition", &VehiclePointsContainer::TrafficDriverPosition);
    type.Field("EnterFromPositions", &VehiclePointsContainer::EnterFromPositions);
    type.Field("JumpOutPosition", &VehiclePointsContainer::JumpOutPosition);
}

void DrivableVehicle::Describe(TypeBuilder<DrivableVehicle>& type) {
    type.Field("DebugLog", &DrivableVehicle::DebugLog);
    type.Field("VehicleSubstrateColider", &DrivableVehicle::VehicleSubstrateColider);
    type.Field("Wheels", &DrivableVehicle::Wheels);
    type.Field("VehicleControllerPrefab", &DrivableVehicle::VehicleControllerPrefab);
    type.Field("VehicleSpecificPrefab", &DrivableVehicle::VehicleSpecificPrefab);
    type.Field("SoundsPrefab", &DrivableVehicle::SoundsPrefab);
    type.Field("SimpleModel", &DrivableVehicle::SimpleModel);
    type.Field("m_Renderers", &DrivableVehicle::m_Renderers);
    type.Field("m_Colors", &DrivableVehicle::m_Colors);
    type.Field("Tuning", &DrivableVehicle::Tuning);
    type.Field("Acceleration", &DrivableVehicle::Acceleration);
    type.Field("MaxSpeed", &DrivableVehicle::MaxSpeed);
    type.Field("DamagePerSpeed", &DrivableVehicle::DamagePerSpeed);
    type.Field("SpeedForImpact", &DrivableVehicle::SpeedForImpact);
    type.Field("DamagingFromCollision", &DrivableVehicle::DamagingFromCollision);
    type.Field("VehiclePoints", &DrivableVehicle::VehiclePoints);
    type.Field("WaterSensor", &DrivableVehicle::WaterSensor);
    type.Field("MaxAcceptableWaterHigh", &DrivableVehicle::MaxAcceptableWaterHigh);
    type.Field("ToSitPositionLerpTic", &DrivableVehicle::ToSitPositionLerpTic);
    type.Field("ExitRightMinDistance", &DrivableVehicle::ExitRightMinDistance);
    type.Field("ExitLeftMinDistance", &DrivableVehicle::ExitLeftMinDistance);
    type.Field("ExitUpMinDistance", &DrivableVehicle::ExitUpMinDistance);
    type.State("OnGround", &DrivableVehicle::OnGround);
    type.State("DeepInWater", &DrivableVehicle::DeepInWater);
    type.State("CurrentDriver", &DrivableVehicle::CurrentDriver);
    type.State("DummyDriver", &DrivableVehicle::DummyDriver);
    type.State("controller", &DrivableVehicle::controller);
    type.Property("Speed", &DrivableVehicle::Speed);
    type.Property("MainRigidbody", &DrivableVehicle::MainRigidbody);
    type.Property("Status", &DrivableVehicle::GetVehicleStatus);
    type.Method("GetVehicleType", &DrivableVehicle::GetVehicleType);
    type.Method("IsAbleToEnter", &DrivableVehicle::IsAbleToEnter);
    type.Method("Stop", &DrivableVehicle::Stop);
    type.Method("DestroyVehicle", &DrivableVehicle::DestroyVehicle);
}
REGISTER_CLASS(DrivableVehicle);

void DrivableVehicle::OnCreate() {
    constexpr float SectorCheckSeconds = 10.0f;
    vehicleSource = FindInChildren<VehicleSource>(Inactive::Include);
    if (!vehicleSource->sourceCollider) {
        vehicleSource->sourceCollider = vehicleSource->Find<BoxCollider>();
    }
    vehicleSource->owner = this;
    // This box stands for the whole body later: `ClosestPointOfBody` measures against it and
    // `AddObstacle` copies its shape.
    boxSource = vehicleSource->sourceCollider;
    if (!WaterSensor) {
        WaterSensor = FindInChildren<Character::WaterSensor>(Inactive::Include);
    }
    verySlowUpdateProc = {[this] { VerySlowUpdate(); }, SectorCheckSeconds};
    isTransformer = static_cast<bool>(Find<CarTransformer>());
}

void DrivableVehicle::OnEnable() {
    StopVehicle();
    StartRoutine(WatchWater());
}

void DrivableVehicle::Init() {
    // Must be drawn before `ChangeColor` below, which reads the index through `GetVehicleColor`.
    m_ColorIndex = Random::Range(0, m_Colors.Count());
    if (!VehicleControllerPrefab) {
        throw Error("{0} DrivableVehicle is missing VehicleControllerPrefab", GetObject().Name());
    }
    GetVehicleStatus()->Initialization(SetsUpOwnHealth(), true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ChangeColor(m_Renderers);
    WaterSensor->Init();
}

void DrivableVehicle::DeInit() {
    // Back to the default, so that a choice made for one entry or exit doesn't reach the vehicle's
    // next use.
    AnimateGetInOut = true;
    // Cuts the ride short: both halves of the controller's leave run here in a row, whereas
    // `GetOut` lets the second follow in its own time.
    if (controller) {
        controller->DeInit();
        controller->FinishDeInit();
        DetachToPool(controller);
        ChangeSubstrate(true);
    }
    // A hand-back under way goes on while the vehicle waits in its pool: the ride ends, for quests too, in its time.
    RemoveObstacle();
    WaterSensor->Reset();
    // Cleared along with the sensor, so that the next use doesn't start from the water height and
    // the verdict that this one ended with.
    waterDepth = Character::WaterSensor::defaultSurfaceHeight;
    DeepInWater = false;
}

// Found at the first call and kept, so callers need not wait for `OnCreate`. `GetVehicleStatus`
// works the same way.
Ref<RigidBody> DrivableVehicle::MainRigidbody() const {
    if (!mainRigidbody) {
        mainRigidbody = Find<RigidBody>();
    }
    return mainRigidbody;
}

Ref<VehicleStatus> DrivableVehicle::GetVehicleStatus() const {
    if (!vehStatus) {
        vehStatus = FindInChildren<VehicleStatus>(Inactive::Include);
    }
    return vehStatus;
}

float DrivableVehicle::Speed() const {
    // The dot product keeps just the part of the velocity that points along the nose: 10 m/s
    // straight ahead gives 36 km/h, the same speed sideways gives 0.
    return Vector3::Dot(MainRigidbody()->Velocity(), GetTransform().Forward()) * KmhPerMetreASecond;
}

bool DrivableVehicle::IsAbleToEnter() const {
    // Takes the velocity's length in m/s, so sliding sideways and falling count too, unlike in
    // `Speed()`. The limit of 20 equals 72 km/h.
    return MainRigidbody()->Velocity().Length() < MaxSpeedToEnter && !isTransformer;
}

bool DrivableVehicle::DriverIsVulnerable() const {
    return !GetVehicleStatus()->IsArmored;
}

Color DrivableVehicle::GetVehicleColor() const {
    return m_Colors.HasIndex(m_ColorIndex) ? m_Colors[m_ColorIndex] : Color::White;
}

void DrivableVehicle::ChangeColor(const List<Ref<Renderer>>& renderers) const {
    // The white that `GetVehicleColor` falls back on is thus not painted on when the list of
    // colours is empty.
    if (!Tuning || m_Colors.empty()) {
        return;
    }
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->Overrides.SetColor("_ColorTint", GetVehicleColor());
    }
}

void DrivableVehicle::ApplyCenterOfMass(Ref<Transform> point) {
    if (point) {
        // A local position leaves out the vehicle's own scale, so it is multiplied in: a point at
        // height 0.5 on a vehicle scaled by 2 lies at 1.0. Without a point the centre of mass
        // stays as it was, but the inertia is still worked out anew.
        MainRigidbody()->SetCenterOfMass(Vector3::Scale(point->LocalPosition(), GetTransform().LocalScale()));
    }
    CalculateInertiaTensor();
}

void DrivableVehicle::CalculateInertiaTensor() {
    constexpr float BoxInertia = 0.083f;
    Transform& body = GetTransform();
    const Quaternion rotation = body.Rotation();
    // Bounds lie along the world's axes, so they are measured with the vehicle lying along them too.
    body.SetRotation(Quaternion::Identity);
    const Vector3 size = GetVehicleStatus()->Find<Collider>()->WorldBounds().Size();
    body.SetRotation(rotation);

    const Vector3 square = Vector3::Scale(size, size);
    // A solid box has a moment of mass / 12 times the sum of the squares of the two sides across
    // the axis. For a size of 2 x 1 x 4 the sums are 17, 20 and 5; with a mass of 1200 the factor
    // is 99.6, which gives about 1693, 1992 and 498.
    const Vector3 moments{square.y + square.z, square.x + square.z, square.x + square.y};
    MainRigidbody()->SetInertia(moments * (MainRigidbody()->Mass() * BoxInertia));
    // Ends any spin as well, so a call on a turning vehicle changes its motion.
    MainRigidbody()->SetAngularVelocity(Vector3::Zero);
}

void DrivableVehicle::CheckInertiaTensor() {
    constexpr float LeastMoment = 0.1f;
    if (MainRigidbody()->Inertia() == Vector3::Zero) {
        MainRigidbody()->SetInertia(Vector3::One * LeastMoment);
    }
}

void DrivableVehicle::ChangeSubstrate(bool on) {
    // Both must be set for a switch. A vehicle without a substrate keeps its wheels as they are,
    // so they go on carrying it with nobody at the wheel.
    if (Wheels && VehicleSubstrateColider) {
        Wheels->SetActive(!on);
        VehicleSubstrateColider->SetActive(on);
    }
}

void DrivableVehicle::Drive(Ref<Character::Player> driver) {
    // A second call during a ride returns here, before it touches the faction, the speed or the
    // attached controller.
    if (!VehicleControllerPrefab || controller) {
        return;
    }
    // Comes before the switch to wheels, since `FinishGetOut` of the last ride puts the substrate
    // back on. It also comes before the new controller is attached.
    HurryGetOut();
    ChangeSubstrate(false);
    GetVehicleStatus()->SetCameraIgnoreCollision();
    GetVehicleStatus()->Faction = driver->Faction;
    Stop();

    controller = AttachFromPool(VehicleControllerPrefab, GetTransform())->Find<VehicleController>();
    // Ties the simple model to the controller's return to its pool and not to `GetOut`, so the
    // body isn't swapped while the get-out still plays.
    PoolManager::Instance()->AddBeforeReturnEvent(controller, this, &DrivableVehicle::ShowSimpleModel);
    controller->Init(this);
    if (SimpleModel) {
        SimpleModel->SetActive(false);
    }
    if (const Ref<Traffic::TrafficDriver> trafficDriver = FindInChildren<Traffic::TrafficDriver>()) {
        // Returns the traffic driver alone; the vehicle stays out, now in the player's hands.
        PoolManager::Instance()->ReturnToPool(trafficDriver);
    }
    Character::QuestLinks::VehicleEntered(this);
    // Set after the controller's `Init`, so a caller who cleared it before `Drive` has it cleared
    // for this entry, while the exit starts from the default.
    AnimateGetInOut = true;
}

void DrivableVehicle::GetOut() {
    CurrentDriver = nullptr;
    if (controller) {
        // Moved before `DeInit` is called, because `FinishGetOut` needs `oldController` whenever
        // the callback comes. With `controller` empty, the vehicle no longer counts as driven and
        // `Drive` can take it again before the leave has ended.
        oldController = std::exchange(controller, nullptr);
        oldController->DeInit([this] { FinishGetOut(); });
    }
    GetVehicleStatus()->RemoveCameraIgnoreCollision();
    GetVehicleStatus()->Faction = Factions::Faction::NoneFaction;
}

void DrivableVehicle::FinishGetOut() {
    // The wheels carry the vehicle until this point, and quests hear of the exit now, not when
    // `GetOut` was called.
    ChangeSubstrate(true);
    DetachToPool(oldController);
    Character::QuestLinks::VehicleLeft(this);
}

/// The last ride's controller must not outlast the vehicle's next use.
void DrivableVehicle::HurryGetOut() {
    if (oldController) {
        oldController->FinishDeInit();
    }
}

void DrivableVehicle::ShowSimpleModel(SceneObject&) {
    if (SimpleModel) {
        SimpleModel->SetActive(true);
    }
}

void DrivableVehicle::StopVehicle() {
    for (const Ref<WheelCollider>& wheel : FindAllInChildren<WheelCollider>()) {
        wheel->SetBrakeTorque(BrakeTorqueOnStart);
    }
}

void DrivableVehicle::Stop() {
    // Clears the linear velocity; a spin is left alone.
    MainRigidbody()->SetVelocity(Vector3::Zero);
}

void DrivableVehicle::SetDummyDriver(Ref<Vehicle::DummyDriver> driver) {
    // Null leaves the present driver in place. Clearing is the work of `ForgetDummyDriver`, which
    // the pool calls before it takes the driver back.
    if (!driver) {
        return;
    }
    DummyDriver = driver;
    CurrentDriver = driver->DriverStatus;
    PoolManager::Instance()->AddBeforeReturnEvent(driver, this, &DrivableVehicle::ForgetDummyDriver);
}

void DrivableVehicle::ForgetDummyDriver(SceneObject&) {
    DummyDriver = nullptr;
    // A driver whom the hero has pulled out leaves when the hero already has the wheel.
    if (!controller) {
        ResetDriver();
    }
}

void DrivableVehicle::ResetDriver() {
    CurrentDriver = nullptr;
    GetVehicleStatus()->Faction = Factions::Faction::NoneFaction;
}

void DrivableVehicle::OnPhysicsStep() {
    lightHits.Advance(Time::Delta());
    // Goes before `DrowningDummyDriver`, which uses the `waterDepth` refreshed here and, through
    // `ResetDriver`, clears the `CurrentDriver` that this check needs.
    CheckDrowning();
    DrowningDummyDriver();
    CheckLocationOnGround();
    verySlowUpdateProc.ProceedOnFixedUpdate();
}

Routine DrivableVehicle::WatchWater() {
    constexpr float CheckSeconds = 0.5f;
    while (true) {
        // The limit follows the tilt. With the origin at height 5 and 0.8 allowed, an upright
        // vehicle is deep once the surface passes 5.8; on its roof, where the up vector's y is -1,
        // once it passes 4.2.
        DeepInWater = waterDepth > GetTransform().Position().y + GetTransform().Up().y * MaxAcceptableWaterHigh;
        co_await Seconds(CheckSeconds);
    }
}

void DrivableVehicle::CheckDrowning() {
    waterDepth = WaterSensor->CurrWaterSurfaceHeight();
    // `DeepInWater` may be half a second old, so the sensor has to agree before the driver
    // suffers. The harm and the word to the quests are repeated at each physics step for which
    // this holds.
    if (DeepInWater && WaterSensor->InWater() && CurrentDriver) {
        CurrentDriver->Drowning(waterDepth, 1.0f);
        Character::QuestLinks::VehicleDrowning(this);
    }
}

void DrivableVehicle::DrowningDummyDriver() {
    if (DeepInWater && DummyDriver) {
        DummyDriver->DropRagdoll(nullptr, Vector3::Zero, true, true, waterDepth);
        ResetDriver();
    }
}

// Runs about every ten seconds, so a vehicle may linger that long after its sector has gone
// inactive.
void DrivableVehicle::VerySlowUpdate() {
    // With the camera elsewhere, the hero would go into the pool with his vehicle.
    if (!controller && !SectorManager::Instance()->IsInActiveSector(GetTransform().Position())) {
        CheckInertiaTensor();
        DestroyVehicle();
    }
}

void DrivableVehicle::DestroyVehicle() {
    // A traffic driver on board takes over the whole removal. Otherwise the vehicle goes to its
    // pool, and one that the pool doesn't accept is destroyed outright.
    if (const Ref<Traffic::TrafficDriver> trafficDriver = FindInChildren<Traffic::TrafficDriver>()) {
        trafficDriver->DestroyVehicle();
    } else if (!PoolManager::Instance()->ReturnToPool(this)) {
        if (Managers::GameManager::ShowDebugs) {
            Log::Info("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
        }
        Destroy(GetObject());
    }
}

bool DrivableVehicle::PointOnTheLeft(Vector3 point) const {
    // A point exactly on the middle plane gives 0 and counts as the right side.
    return Vector3::Dot(point - GetTransform().Position(), GetTransform().Right()) < 0.0f;
}

Vector3 DrivableVehicle::ClosestPointOfBody(Vector3 point) const {
    if (!boxSource) {
        return GetTransform().Position();
    }
    const Transform& box = boxSource->GetTransform();
    // Worked out in the box's own space, so it holds however the vehicle is turned. `Bounds` takes
    // half sizes: a centred box of 2 x 1 x 4 reaches 1, 0.5 and 2 from its middle, and the local
    // point (3, 0, 1) is brought to (1, 0, 1).
    const Bounds body{boxSource->Center(), boxSource->Size() / 2.0f};
    return box.TransformPoint(body.ClosestPoint(box.InverseTransformPoint(point)));
}

Vector3 DrivableVehicle::GetExitPosition(bool toLeft) const {
    const int side = toLeft ? VehiclePointsContainer::Left : VehiclePointsContainer::Right;
    // `Left` and `Right` are the entries 0 and 1, so the list needs at least these two.
    return VehiclePoints.EnterFromPositions[side]->Position();
}

bool DrivableVehicle::IsSideBlocked(Vector3 direction, float distance, LayerMask mask) const {
    // The ray starts inside the body, half the model's height above the origin, so `distance` has
    // to include half the vehicle's width.
    const Vector3 middle = GetTransform().Position() + GetTransform().Up() * (VehicleSpecificPrefab->MaxHeight / 2.0f);
    return IsWayBlocked({middle, direction}, distance, mask);
}

// Looks at all hits along the ray, because the nearest may be the vehicle's own collider with a
// wall behind it.
bool DrivableVehicle::IsWayBlocked(const Ray& way, float distance, LayerMask mask) const {
    // The mask names other vehicles' layer, which is this one's too.
    return std::ranges::any_of(Physics::RaycastAll(way, distance, {mask, Triggers::Ignore}), [this](const RayHit& hit) {
        return !hit.Collider->GetTransform().IsInside(GetTransform());
    });
}

bool DrivableVehicle::IsDoorBlockedOffset(LayerMask blockedLayerMask, const Transform& /*driver*/, Vector3& offset,
                                          bool horizontalCheckOnly) const {
    const Vector3 right = GetTransform().Right();
    // The left door wins if its side is free and, unless `horizontalCheckOnly` is set, the hero
    // has room to stand.
    if (!IsSideBlocked(-right, ExitLeftMinDistance, blockedLayerMask) &&
        (horizontalCheckOnly || HasStandingRoom(blockedLayerMask))) {
        offset = -right * ExitLeftMinDistance;
        return false;
    }
    const bool isBoxedIn = IsSideBlocked(right, ExitRightMinDistance, blockedLayerMask);
    // The result is true from here on, even when the right side is free: it speaks of the left
    // door. `offset` is still filled, with the right side or, if that is blocked too, a point
    // `ExitUpMinDistance` up along the world's axis, whatever the vehicle's tilt.
    offset = isBoxedIn ? Vector3::Up * ExitUpMinDistance : right * ExitRightMinDistance;
    return true;
}

/// Whether the hero's capsule, where it is now, is free from its top to near its foot.
bool DrivableVehicle::HasStandingRoom(LayerMask mask) const {
    constexpr float CheckedShare = 0.8f;
    const CapsuleCollider& capsule =
        *Character::PlayerInteractionsManager::Instance()->Player()->Find<CapsuleCollider>();
    const Transform& hero = capsule.GetTransform();
    const Vector3 top = hero.TransformPoint(capsule.Center() + Vector3::Up * (capsule.Height() / 2.0f));
    // Casts down from the capsule's top for 0.8 of its height: with a height of 2 the ray ends 0.4
    // above the foot, so the ground under the hero isn't taken for an obstacle.
    return !IsWayBlocked({top, -hero.Up()}, capsule.Height() * CheckedShare, mask);
}

bool DrivableVehicle::AddObstacle() {
    if (obstacle) {
        return false;
    }
    // Added to the box's own object, so centre and size can be copied without converting them
    // between spaces.
    obstacle = boxSource->GetObject().Add<NavigationObstacle>([this](NavigationObstacle& added) {
        added.Center = boxSource->Center();
        added.Size = boxSource->Size();
    });
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    if (obstacle) {
        // Emptied as the component is destroyed, so a second call does nothing and `AddObstacle`
        // can add a new one later.
        Destroy(Ref<Component>(std::exchange(obstacle, nullptr)));
    }
}

}  // namespace Game::Vehicle
