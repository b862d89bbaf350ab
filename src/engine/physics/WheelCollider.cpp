/*
 * Keeps a wheel's settings and controls in step with the simulated `Physics::Wheel` that it owns.
 * Torques and steering are written straight into that wheel, while settings, scale, layer and
 * place reach it through `CatchUp`, which also mounts it on the holder. Questions about the ground
 * go through `Probed`, which first catches up and then probes again if the body's wheels are
 * stale. So whatever changes a wheel's place or size has to end in that flag, or answers would
 * come from the old probe.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/physics/simulation/Wheel.h"
#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(WheelCollider);

void WheelCollider::Describe(TypeBuilder<WheelCollider>& type) {
    // The settings lie in a private base, so pointers to its members can become pointers to
    // members of `WheelCollider` only where that base is accessible, as it is here.
    const auto field = [&](const char* name, float WheelCollider::*setting) { type.Field(name, setting); };
    type.Inherits<PhysicsPart>();
    field("Radius", &WheelSettings::Radius);
    field("SuspensionDistance", &WheelSettings::SuspensionDistance);
    field("SuspensionFrequency", &WheelSettings::SuspensionFrequency);
    field("SuspensionDamping", &WheelSettings::SuspensionDamping);
    field("Mass", &WheelSettings::Mass);
    field("ForwardGrip", &WheelSettings::ForwardGrip);
    field("SidewaysGrip", &WheelSettings::SidewaysGrip);
    type.Property("MotorTorque", &WheelCollider::MotorTorque, &WheelCollider::SetMotorTorque);
    type.Property("BrakeTorque", &WheelCollider::BrakeTorque, &WheelCollider::SetBrakeTorque);
    type.Property("SteerAngle", &WheelCollider::SteerAngle, &WheelCollider::SetSteerAngle);
    type.Property("Rpm", &WheelCollider::Rpm);
    type.Property("IsGrounded", &WheelCollider::IsGrounded);
}

WheelCollider::WheelCollider() : PhysicsPart(Stage::Attachment), wheel(std::make_unique<Physics::Wheel>()) {}

WheelCollider::~WheelCollider() = default;

float WheelCollider::MotorTorque() const {
    return wheel->State.MotorTorque;
}

void WheelCollider::SetMotorTorque(float torque) {
    SetControl(wheel->State.MotorTorque, torque, true);
}

float WheelCollider::BrakeTorque() const {
    return wheel->State.BrakeTorque;
}

void WheelCollider::SetBrakeTorque(float torque) {
    // The sign is dropped, so -50 brakes like 50; `SetControl` still sees a NaN or an infinity and
    // refuses it.
    SetControl(wheel->State.BrakeTorque, std::abs(torque), true);
}

float WheelCollider::SteerAngle() const {
    return wheel->SteerAngle;
}

void WheelCollider::SetSteerAngle(float degrees) {
    // Steering alone leaves a sleeping body asleep, unlike a torque. `WorldPose` reads the angle
    // directly and turns the model all the same.
    SetControl(wheel->SteerAngle, degrees, false);
}

void WheelCollider::SetRadius(float metres) {
    if (Accepts(metres > 0.0f && std::isfinite(metres), "a radius that is not positive")) {
        // This is the unscaled radius; the simulated wheel gets its scaled copy in `CatchUp`.
        WheelSettings::Radius = metres;
        MarkStale();
    }
}

float WheelCollider::Rpm() const {
    // About 9.55, so a spin of 10 radians a second reads as roughly 95.5 turns a minute.
    constexpr float TurnsAMinutePerRadianASecond = 60.0f / (2.0f * Math::Pi);
    return wheel->State.Spin * TurnsAMinutePerRadianASecond;
}

std::optional<RayHit> WheelCollider::GroundHit() const {
    const std::optional<Physics::CastHit>& ground = Probed().Ground;
    if (!ground) {
        return std::nullopt;
    }
    return RayHit{wheel->GroundCollider, ground->Point, ground->Normal, ground->Distance};
}

Pose WheelCollider::WorldPose() const {
    // Comes first because it catches the wheel up before the angles are read.
    const Vector3 hub = HubPosition();
    return {hub, GetTransform().Rotation() * Quaternion::Euler(wheel->RollAngle, wheel->SteerAngle, 0.0f)};
}

Vector3 WheelCollider::HubPosition() const {
    const Transform& top = GetTransform();
    // Without a body there is no spring to ask, so the hub is shown at its resting place: a travel
    // of 0.3 at a scale of 2 puts it 0.3 m below the top.
    const float extension = Probed().Holder ? wheel->Extension() : 0.5f * SuspensionDistance() * top.WorldScale().y;
    return top.Position() - top.Up() * extension;
}

void WheelCollider::OnContentLoaded() {
    // Asking for what is right and negating it catches a NaN too. The wheel model divides by an
    // inertia made of `Mass` and `Radius`, so neither may be 0.
    if (!(Radius() > 0.0f && SuspensionDistance() > 0.0f && Mass > 0.0f)) {
        throw Error("a WheelCollider needs a Radius, a SuspensionDistance and a Mass above 0");
    }
}

void WheelCollider::OnDisable() {
    PhysicsPart::OnDisable();
    MountOn(nullptr);
    // The wheel starts from a standstill when it is enabled again, but its torques and steering
    // angle stay.
    wheel->State.Spin = 0.0f;
}

void WheelCollider::CatchUp() {
    // A mirrored object has a negative scale, which must not make the radius negative.
    const float scale = std::abs(GetTransform().WorldScale().y);
    // A wheel scaled to almost nothing is treated as one without a body.
    MountOn(scale > TinyLength ? Holder() : nullptr);
    if (!wheel->Holder) {
        return;
    }
    const Physics::Wheel before = *wheel;
    // Copies just the `WheelSettings` part. The unscaled values must be copied afresh before
    // scaling, or the scale would multiply in again at each catch-up.
    wheel->Settings = *this;
    wheel->Settings.Radius *= scale;
    wheel->Settings.SuspensionDistance *= scale;
    wheel->Layer = GetObject().Layer();
    wheel->LocalFrame = FrameInHolder();
    // Compared so that an unchanged wheel neither forces a new probe nor wakes its body, which
    // could otherwise never stay asleep.
    if (wheel->Settings != before.Settings || wheel->LocalFrame != before.LocalFrame || wheel->Layer != before.Layer) {
        wheel->Holder->AreWheelsStale = true;
        Holder()->WakeUp();
    }
}

const Physics::Wheel& WheelCollider::Probed() const {
    PhysicsSystem& system = SystemOf<PhysicsSystem>();
    // Must precede the test of the flag, since catching up may mount the wheel or mark it stale.
    system.CatchUp();
    if (wheel->Holder && wheel->Holder->AreWheelsStale) {
        ProbeWheels(*wheel->Holder, system.Simulation().Space());
    }
    return *wheel;
}

void WheelCollider::SetControl(float& control, float value, bool wakes) {
    // The order matters: a refused value is never stored, and an accepted one is stored even if it
    // wakes nothing. Setting the same torque again lets a resting body sleep on.
    if (Accepts(std::isfinite(value), "a torque or angle that is not finite") &&
        std::exchange(control, value) != value && wakes && wheel->Holder) {
        wheel->Holder->Owner->WakeUp();
    }
}

void WheelCollider::MountOn(Ref<RigidBody> body) {
    // A null body takes the wheel off the one that it was on.
    SystemOf<PhysicsSystem>().Simulation().Mount(*wheel, body ? &body->Simulated() : nullptr);
}

}  // namespace Engine
