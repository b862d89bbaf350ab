/*
 * Runs the cameras for vehicles and for flight, which share a frame in
 * `TravelCameraMode::PostUpdate`: look input, distance, then a direction from the subclass's
 * `UpdateDir`. Both feed `velocityFilter`, the vehicle in physics steps and the flight in
 * `GameUpdate`, and its speed sets how far the camera falls back. The vehicle trails the target's
 * yaw and uses the box round its body to keep the lens clear of it. The flight keeps a `heading`
 * that the player steers and that, left alone, turns along the velocity.
 */
#include "game/camera/modes/TravelCameraModes.h"

#include <algorithm>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/modes/Steering.h"
#include "game/input/Controls.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(VehicleCameraMode);
REGISTER_CLASS(FlyCameraMode);

void TravelCameraMode::Describe(TypeBuilder<TravelCameraMode>& type) {
    type.Inherits<FollowCameraMode>();
    type.State("rollbackDistance", &TravelCameraMode::rollbackDistance);
}

void TravelCameraMode::Init() {
    FollowCameraMode::Init();
    // Without these resets the speed of an earlier ride would still push the camera back.
    velocityFilter.Reset({});
    rollbackDistance = 0.0f;
}

void TravelCameraMode::PostUpdate() {
    BeginPlacing();
    RotateCamera({Inputs::Controls::GetAxis("Horizontal_R"), Inputs::Controls::GetAxis("Vertical_R")});
    UpdateDistance();
    PlaceCamera(UpdateDir());
    const float speed = velocityFilter.GetValue().Length();
    // With a `Distance` of 5 and a `SpeedRollback` of 0.05, 10 m/s adds 2.5 m, and from 20 m/s on
    // it stays at 5 m. Being set after `UpdateDistance`, it takes effect in the next frame.
    rollbackDistance = config->GetFloat("Distance") * Math::Clamp01(config->GetFloat("SpeedRollback") * speed);
}

float TravelCameraMode::WantedDistance() const {
    return FollowCameraMode::WantedDistance() + rollbackDistance;
}

void VehicleCameraMode::FixedStepUpdate() {
    const Vector3 before = targetPos;
    const Vector3 position = Target->Position();
    targetFilter.AddSample(position);
    UpdateCollision();
    // Has to come before `lastTargetPos` is overwritten below, or the difference would be zero.
    velocityFilter.AddSample((position - lastTargetPos) / Time::Delta());
    if (HasDeadZone()) {
        SpringTowards(targetFilter.GetValue());
    } else {
        // Without a dead zone the spring starts from the target's last real position in each step,
        // so lag does not build up over steps.
        targetPos = lastTargetPos;
        SpringTowards(position);
    }
    if (LerpFromLastPos) {
        targetPos = position;
    }
    lastTargetPos = position;
    // Taken last, so that it holds the net movement of `targetPos`, whichever of the branches
    // above set it.
    stepTravel = targetPos - before;
}

Vector3 VehicleCameraMode::UpdateDir() {
    constexpr float TrailRate = 2.0f;
    const Vector3 behind = CameraMath::ToCartesian({TargetYaw(), DefaultPitch()});
    // At 0.02 s the view covers 4% of the way to the vehicle's back; upon activation it is there
    // at once.
    return StepActivation() ? behind : Vector3::Lerp(CameraPose().Forward(), behind, TrailRate * Time::Delta());
}

std::optional<Bounds> VehicleCameraMode::BodyBounds() const {
    // Its own body's colliders: the rider's, and whatever he carries, hang on it without being part of it.
    const Ref<RigidBody> body = Target->GetObject().Find<RigidBody>();
    // Stays empty until a collider qualifies, so the box starts from a real one and callers can
    // tell that there is none and fall back.
    std::optional<Bounds> around;
    for (const Ref<Collider>& collider : Target->GetObject().FindAllInChildren<Collider>()) {
        if (collider->IsTrigger() || !collider->IsEnabled() || collider->Body() != body) {
            continue;
        }
        if (around) {
            around->Include(collider->WorldBounds());
        } else {
            around = collider->WorldBounds();
        }
    }
    return around;
}

Vector3 VehicleCameraMode::ClearOfTarget(Vector3 lens) const {
    constexpr float OverRoof = 1.2f;  // metres between the lens and the top of the body, right over it
    constexpr float Aside = 1.5f;     // metres off the body, on the ground, within which the lens still rises
    constexpr float UnderCeiling = 0.2f;
    const std::optional<Bounds> around = BodyBounds();
    if (!around) {
        return lens;
    }
    const Vector3 nearest = around->ClosestPoint(lens.WithY(around->Center.y));
    const float off = Vector3::Distance(lens.WithY(0.0f), nearest.WithY(0.0f));
    // The lift fades with the distance from the body. With the roof at 1.5 m and the lens at 1 m,
    // 1.7 m are lacking: right over the body it rises by all of that, 0.75 m beside it by 0.85 m,
    // and from 1.5 m on not at all.
    const float rise = std::max(around->Max().y + OverRoof - lens.y, 0.0f) * (1.0f - Math::Clamp01(off / Aside));
    if (rise <= 0.0f) {
        return lens;
    }
    // Under a garage's roof it rises no further than the roof lets it.
    float room = rise + UnderCeiling;
    const CameraCollision& collision = *CameraCollision::Instance();
    // The ray reaches 0.2 m beyond the rise, to find a ceiling that would end up too close above
    // the lens. The nearest hit counts, in whatever order they come, and anything belonging to the
    // target is passed over.
    for (const RayHit& hit : Physics::RaycastAll({lens, Vector3::Up}, room, Triggers::Ignore)) {
        if (collision.StopsLens(*hit.Collider) && !hit.Collider->GetObject().GetTransform().IsInside(Target)) {
            room = std::min(room, hit.Distance);
        }
    }
    // For a rise of 0.85 m, a ceiling 0.6 m up leaves 0.4 m, and one 0.1 m up leaves none; the
    // lens is never pushed down.
    return lens + Vector3::Up * std::clamp(room - UnderCeiling, 0.0f, rise);
}

Vector3 VehicleCameraMode::FarEndOfTarget(Vector3 ahead) const {
    const std::optional<Bounds> around = BodyBounds();
    if (!around) {
        return FollowCameraMode::FarEndOfTarget(ahead);
    }
    // Picks the corner of the box that lies ahead, at the height of its centre: extents of 1 and
    // 2.2 with an `ahead` of (0.6, 0, -0.8) give (1, 0, -2.2) from the centre.
    const Vector3 reach = Vector3::Scale(around->Extents, {Math::Sign(ahead.x), 0.0f, Math::Sign(ahead.z)});
    return around->Center + reach;
}

std::optional<Vector3> VehicleCameraMode::MiddleOfLongTarget() const {
    const std::optional<Bounds> around = BodyBounds();
    return around ? std::optional<Vector3>(around->Center) : std::nullopt;
}

float VehicleCameraMode::HalfBreadthOfTarget(Vector3 across) const {
    const std::optional<Bounds> around = BodyBounds();
    if (!around) {
        return FollowCameraMode::HalfBreadthOfTarget(across);
    }
    // Half the box's width as measured along `across`, which should have a length of 1: extents of
    // 1 and 2 along (0.6, 0, 0.8) give 0.6 + 1.6 = 2.2.
    return std::abs(around->Extents.x * across.x) + std::abs(around->Extents.z * across.z);
}

void FlyCameraMode::Describe(TypeBuilder<FlyCameraMode>& type) {
    type.Inherits<TravelCameraMode>();
    type.State("targetVelocity", &FlyCameraMode::targetVelocity);
    type.State("autoCameraVelocityTurn", &FlyCameraMode::autoCameraVelocityTurn);
}

void FlyCameraMode::Init() {
    TravelCameraMode::Init();
    config->LoadDefault();
    targetVelocity = {};
    // Steps that passed before the activation must not count in the first measurement.
    measuredAtStep = Time::StepCount();
}

void FlyCameraMode::GameUpdate() {
    TravelCameraMode::GameUpdate();
    if (FollowsRigidly()) {
        // Set before measuring, as `MeasureVelocity` works from `targetPos`.
        targetPos = Target->Position();
    }
    MeasureVelocity();
}

void FlyCameraMode::MeasureVelocity() {
    // The target moves only in physics steps, and some frames have none.
    const auto steps = static_cast<float>(Time::StepCount() - measuredAtStep);
    // A frame without a step keeps the last velocity instead of reading a false standstill. A
    // frame with two steps of 0.02 s and 0.6 m gives 0.3 m a step and 15 m/s. Position and step
    // count move on together, so that the next difference covers just the steps counted.
    if (steps > 0.0f) {
        stepTravel = (targetPos - lastTargetPos) / steps;
        targetVelocity = stepTravel / Time::PhysicsStep;
        velocityFilter.AddSample(targetVelocity);
        lastTargetPos = targetPos;
        measuredAtStep = Time::StepCount();
    }
}

Vector3 FlyCameraMode::UpdateDir() {
    if (rotationInput) {
        // The automatic turn starts slowly again after the player has steered.
        autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    }
    if (StepActivation()) {
        heading = {TargetYaw(), FlightPitch()};
    }
    if (config->GetBool("AutoReset")) {
        UpdateAutoReset();
    }
    return CameraMath::ToCartesian(heading);
}

void FlyCameraMode::UpdateAutoReset() {
    if (StepResetTimeout(config->GetFloat("AutoResetTimeout")) > 0.0f) {
        autoCameraVelocityTurn = false;
        return;
    }
    const Vector3 current = CameraMath::ToCartesian(heading);
    // `ChooseGoalYaw` may set `autoRotSpeed` back, so it has to run before the speed limits below
    // are worked out.
    const Vector3 goal = CameraMath::ToCartesian({ChooseGoalYaw(), FlightPitch()});
    const float degreesLeft = Vector3::Angle(current, goal);
    const float slowest = config->GetFloat("AutoTurnMinSpeed");
    const float fastest =
        std::min(autoRotSpeed * config->GetFloat("AutoTurnAcceleration"), config->GetFloat("AutoTurnMaxSpeed"));
    // The speed grows by at most the factor `AutoTurnAcceleration` a frame: 10 with a factor of
    // 1.1 and 40 degrees left becomes 11. With 5 degrees left it stays at 10, since the lower
    // bound is the present speed.
    autoRotSpeed = Math::Clamp(degreesLeft, autoRotSpeed, fastest);
    heading = CameraMath::ToSpherical(Vector3::RotateTowards(current, goal, autoRotSpeed * Time::Delta(), 0.0f));
    // A speed of 0, as at the very start, could never grow by a factor; it is raised to the
    // slowest here, as it is when the goal is reached.
    if (degreesLeft * autoRotSpeed <= 0.0f) {
        autoRotSpeed = slowest;
    }
}

float FlyCameraMode::ChooseGoalYaw() {
    constexpr float KilometresAnHour = 3.6f;  // to a metre a second
    constexpr float LetGoShare = 0.1f;
    // Two thresholds keep the turn from flickering on and off: with a `WhenRotateSpeed` of 50 it
    // begins above 50 km/h and then holds until the speed is down to 5. The flag is read here
    // before it is set anew.
    const float threshold = config->GetFloat("WhenRotateSpeed") * (autoCameraVelocityTurn ? LetGoShare : 1.0f);
    autoCameraVelocityTurn = targetVelocity.Length() * KilometresAnHour > threshold;
    if (autoCameraVelocityTurn) {
        return CameraMath::ToSpherical(targetVelocity).Yaw;
    }
    autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    // Too slow to have a course worth following: the yaw is its own goal, and only the pitch is
    // still brought to that of the flight.
    return heading.Yaw;
}

// Uses the filtered velocity, whereas the yaw follows the latest measurement.
float FlyCameraMode::FlightPitch() const {
    // Straight up or down the view would have no yaw, and would spin.
    return WithinPitchLimits(CameraMath::ToSpherical(velocityFilter.GetValue()), *config).Pitch;
}

}  // namespace Game::Cameras
