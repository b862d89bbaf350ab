/*
 * Connects the scene's rigid body component with the body that the simulation steps. The component
 * holds the settings, which are copied into the simulated body when they change, on enabling, on
 * catching up and before mass is read. Velocities live in the simulated body alone, and forces
 * gather there as impulses or velocity changes. Changes made through the transform arrive later,
 * when the physics system catches up, so methods that depend on the present pose or sleep state
 * ask for that first.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/joints/Joint.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(RigidBody);

namespace {

/// Beyond this a number's square overflows, which is as fatal to the solver as a NaN.
constexpr float Huge = 1e15f;

// A NaN fails the comparison too, so this one test refuses NaN, infinity and lengths from 1e15 up.
bool IsSound(Vector3 vector) {
    return vector.Length() < Huge;
}

bool IsSoundAmount(float amount) {
    return amount >= 0.0f && amount < Huge;
}

// Turns the lock's bits into a factor for each axis: X and Z locked gives (0, 1, 0).
Vector3 FreeAxesOf(RotationLock locked) {
    const auto isFree = [&](RotationLock axis) { return (static_cast<int>(locked) & static_cast<int>(axis)) == 0; };
    return {isFree(RotationLock::X) ? 1.0f : 0.0f, isFree(RotationLock::Y) ? 1.0f : 0.0f,
            isFree(RotationLock::Z) ? 1.0f : 0.0f};
}

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

Physics::Simulation& Simulation() {
    return SystemOf<PhysicsSystem>().Simulation();
}

}  // namespace

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    type.Inherits<PhysicsPart>();
    // The settings are registered as bare fields, past the checks in their setters;
    // OnContentLoaded therefore tests the mass again.
    type.Field("Mass", &RigidBody::mass);
    type.Field("Drag", &RigidBody::drag);
    type.Field("AngularDrag", &RigidBody::angularDrag);
    type.Field("MaxAngularSpeed", &RigidBody::maxAngularSpeed);
    type.Field("UsesGravity", &RigidBody::usesGravity);
    type.Field("BearsWeight", &RigidBody::bearsWeight);
    type.Field("Walks", &RigidBody::walks);
    type.Field("IsKinematic", &RigidBody::isKinematic);
    type.Field("LockedRotation", &RigidBody::lockedRotation);
    type.Field("CenterOfMass", &RigidBody::centerOfMass);
    type.Field("Inertia", &RigidBody::inertia);
    type.Property("Velocity", &RigidBody::Velocity, &RigidBody::SetVelocity);
    type.Property("AngularVelocity", &RigidBody::AngularVelocity, &RigidBody::SetAngularVelocity);
    type.Property("IsSleeping", &RigidBody::IsSleeping);
    type.Method("SetKinematic", &RigidBody::SetKinematic);
    type.Method("AddForce", &RigidBody::AddForce);
}

// The Body stage is caught up before the Attachment stage, so colliders and other attachments find
// their body already in place.
RigidBody::RigidBody() : PhysicsPart(Stage::Body), body(std::make_unique<Physics::Body>()) {
    body->Owner = this;
}

// Defined where Body.h is included, since deleting the body needs its complete type.
RigidBody::~RigidBody() = default;

Vector3 RigidBody::Velocity() const {
    return body->Velocity;
}

// Ignored while kinematic. An unchanged velocity does not wake the body, so code may set the same
// one again and again and still let it sleep.
void RigidBody::SetVelocity(Vector3 velocity) {
    if (Accepts(IsSound(velocity), "a velocity that is not finite") && !isKinematic && velocity != body->Velocity) {
        body->Velocity = velocity;
        WakeUp();
    }
}

Vector3 RigidBody::AngularVelocity() const {
    return body->AngularVelocity;
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
    if (Accepts(IsSound(velocity), "an angular velocity that is not finite") && !isKinematic &&
        velocity != body->AngularVelocity) {
        body->AngularVelocity = velocity;
        WakeUp();
    }
}

// Adds the spin's share, which grows with the distance from the centre of mass: at 2 radians a
// second, a point 3 metres from the axis gains 6 metres a second.
Vector3 RigidBody::VelocityAt(Vector3 worldPoint) const {
    return body->Velocity + Vector3::Cross(body->AngularVelocity, worldPoint - WorldCenterOfMass());
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    Queue(force, mode, body->Impulse, body->VelocityChange);
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    Queue(torque, mode, body->AngularImpulse, body->AngularVelocityChange);
}

void RigidBody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(GetTransform().TransformDirection(force), mode);
}

void RigidBody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(GetTransform().TransformDirection(torque), mode);
}

void RigidBody::AddForceAtPoint(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (!Accepts(IsSound(force) && IsSound(worldPoint), "a force that is not finite")) {
        return;
    }
    const bool isSudden = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    // The torque is always queued as one that respects mass, so in the modes that ignore mass the
    // force is multiplied by it first. With a mass of 2 and a velocity change of 3, the torque is
    // that of an impulse of 6.
    const Vector3 torque = Vector3::Cross(worldPoint - WorldCenterOfMass(), IgnoresMass(mode) ? force * mass : force);
    AddForce(force, mode);
    AddTorque(torque, isSudden ? ForceMode::Impulse : ForceMode::Force);
}

// The push fades with the distance from the centre to the nearest point of the body's box, but its
// direction comes from a source lowered by `lift`, which tilts it upwards.
void RigidBody::AddExplosionForce(float force, Vector3 center, float radius, float lift, ForceMode mode) {
    const Vector3 middle = WorldCenterOfMass();
    // Starts as a point at the centre of mass, so a body without solid fixtures still has a place
    // to be pushed.
    Bounds extent{middle, Vector3::Zero};
    for (const Physics::Fixture* fixture : body->Fixtures) {
        if (fixture->IsSolid()) {
            extent.Include(fixture->Box);
        }
    }
    const Vector3 source = center + Vector3::Down * lift;
    // With a radius of 8 and the box 2 metres away, the fade is 0.25 and three quarters of the
    // force remain. At the radius and beyond nothing remains, and the zero force is dropped
    // without waking the body. A radius of 0 or less means no fading.
    const float fade =
        radius > 0.0f ? Math::Clamp01(Vector3::Distance(extent.ClosestPoint(center), center) / radius) : 0.0f;
    const Vector3 point = extent.ClosestPoint(source);
    // A source inside the box pushes towards the centre of mass, since the closest point would
    // give no direction. If the two coincide, the push goes straight up.
    const Vector3 away = (extent.Contains(source) ? middle - source : point - source).Normalized();
    AddForceAtPoint((away == Vector3::Zero ? Vector3::Up : away) * (force * (1.0f - fade)), point, mode);
}

// Setting the present value again does nothing, and in particular does not wake a sleeping body.
template <class Value>
void RigidBody::Change(Value& setting, const Value& value) {
    if (setting != value) {
        setting = value;
        ApplySettings();
        WakeUp();
    }
}

void RigidBody::SetMass(float kilograms) {
    if (Accepts(IsSoundAmount(kilograms) && kilograms > 0.0f, "a mass that is not positive")) {
        Change(mass, kilograms);
    }
}

void RigidBody::SetDrag(float perSecond) {
    if (Accepts(IsSoundAmount(perSecond), "a drag that is negative or not finite")) {
        Change(drag, perSecond);
    }
}

void RigidBody::SetAngularDrag(float perSecond) {
    if (Accepts(IsSoundAmount(perSecond), "an angular drag that is negative or not finite")) {
        Change(angularDrag, perSecond);
    }
}

void RigidBody::SetMaxAngularSpeed(float radiansASecond) {
    if (Accepts(IsSoundAmount(radiansASecond), "a greatest angular speed that is negative or not finite")) {
        Change(maxAngularSpeed, radiansASecond);
    }
}

void RigidBody::SetUsesGravity(bool uses) {
    Change(usesGravity, uses);
}

void RigidBody::SetBearsWeight(bool bears) {
    Change(bearsWeight, bears);
}

void RigidBody::SetWalks(bool walking) {
    Change(walks, walking);
}

void RigidBody::SetLockedRotation(RotationLock axes) {
    Change(lockedRotation, axes);
}

void RigidBody::SetKinematic(bool kinematic) {
    // Only the change from dynamic to kinematic stops the body; repeating the call leaves it
    // alone.
    if (kinematic && !isKinematic) {
        body->Stop();
    }
    Change(isKinematic, kinematic);
}

Vector3 RigidBody::CenterOfMass() const {
    return Weighed().LocalCenter;
}

Vector3 RigidBody::WorldCenterOfMass() const {
    return GetTransform().Position() + GetTransform().TransformDirection(CenterOfMass());
}

void RigidBody::SetCenterOfMass(Vector3 center) {
    if (Accepts(IsSound(center), "a centre of mass that is not finite")) {
        // The braces wrap the vector in an optional; the empty braces in ResetCenterOfMass clear
        // it, and the centre is then worked out again.
        Change(centerOfMass, {center});
    }
}

void RigidBody::ResetCenterOfMass() {
    Change(centerOfMass, {});
}

Vector3 RigidBody::Inertia() const {
    return Weighed().Inertia;
}

void RigidBody::SetInertia(Vector3 moments) {
    // Comparing the moments with their absolute values refuses a negative one on any axis.
    if (Accepts(IsSound(moments) && Physics::Abs(moments) == moments, "an inertia that is negative or not finite")) {
        Change(inertia, {moments});
    }
}

void RigidBody::ResetInertia() {
    Change(inertia, {});
}

bool RigidBody::IsSleeping() const {
    // A transform written since the last catch-up may still have to wake the body.
    SystemOf<PhysicsSystem>().CatchUp();
    return !body->IsAwake;
}

void RigidBody::Sleep() {
    // Pending writes are taken in first; left for later, a moved transform would wake the body
    // again at the next catch-up.
    SystemOf<PhysicsSystem>().CatchUp();
    Simulation().Sleep(*body);
}

void RigidBody::WakeUp() {
    Simulation().Wake(*body);
}

void RigidBody::OnContentLoaded() {
    // Written as a negation so that a NaN mass is refused as well.
    if (!(mass > 0.0f)) {
        throw Error("a RigidBody needs a Mass above 0, not {}", mass);
    }
}

void RigidBody::OnEnable() {
    PhysicsPart::OnEnable();
    isWithdrawn = false;
    // Both poses start at the transform, so the body neither counts as moved nor is shown gliding
    // in from an old place.
    body->Frame = body->ShownFrom = {GetTransform().Position(), GetTransform().Rotation()};
    ApplySettings();
    Simulation().Add(*body);
    ReassignPartsBelow();
}

void RigidBody::OnDisable() {
    PhysicsPart::OnDisable();
    // True when only this component goes while its object stays active, so the parts below remain
    // and need another holder.
    isWithdrawn = GetObject().IsActive();
    // When the object itself goes out, every part below goes out with it and forgets its holder on its own.
    if (isWithdrawn) {
        ReassignPartsBelow();
    }
    // The links' owners are marked while the body still lists them, before it is removed.
    for (const Physics::Link* link : body->Links) {
        link->Owner->MarkStale();
    }
    Simulation().Remove(*body, isWithdrawn);
    // Clears the pose set for drawing, so that the object is shown at its transform again.
    GetTransform().SetShownPose(std::nullopt);
}

void RigidBody::CatchUp() {
    ApplySettings();
    Physics::Body* carrier = Holder() ? &Holder()->Simulated() : nullptr;
    // The simulation reconsiders the body only when its carrier, the body above it in the scene,
    // has really changed.
    if (std::exchange(body->Carrier, carrier) != carrier) {
        Simulation().Reconsider(*body);
    }
    FollowTransform();
}

bool RigidBody::WasMovedByStep() const {
    return Simulation().HasMoved(*body);
}

void RigidBody::ApplySettings() const {
    // Must run before the copies below, which overwrite the old values it compares. Staleness is
    // only ever added here, so an earlier unserved change is not lost.
    body->IsMassStale = body->IsMassStale || body->Mass != mass || body->HasOwnInertia != inertia.has_value() ||
                        body->HasOwnCenter != centerOfMass.has_value() ||
                        (centerOfMass && *centerOfMass != body->LocalCenter);
    body->Mass = mass;
    body->Drag = drag;
    body->AngularDrag = angularDrag;
    body->MaxAngularSpeed = maxAngularSpeed;
    body->UsesGravity = usesGravity;
    body->BearsWeight = bearsWeight;
    body->Walks = walks;
    body->FreeAxes = FreeAxesOf(lockedRotation);
    body->HasOwnCenter = centerOfMass.has_value();
    // Without a centre of its own the body keeps its last computed one until the mass is updated;
    // the inertia below does the same.
    body->LocalCenter = centerOfMass.value_or(body->LocalCenter);
    body->HasOwnInertia = inertia.has_value();
    body->Inertia = inertia.value_or(body->Inertia);
    if (std::exchange(body->IsKinematic, isKinematic) != isKinematic) {
        Simulation().Reconsider(*body);
    }
}

void RigidBody::FollowTransform() {
    const Pose written{GetTransform().Position(), GetTransform().Rotation()};
    // An unchanged pose is passed over, so catching up does not wake a resting body.
    if (written != body->Frame) {
        // The write is noted while the body's frame still holds the old pose.
        SystemOf<PhysicsSystem>().Drawing().NoteWrite(*body, written);
        body->Frame = written;
        body->AreWheelsStale = true;
        WakeUp();
    }
}

void RigidBody::ReassignPartsBelow() {
    for (const Ref<PhysicsPart>& part : FindAllInChildren<PhysicsPart>()) {
        part->OnAncestryChanged();
    }
}

// Applies the settings even after the catch-up, which reaches only parts marked stale, and then
// updates the mass, so the centre and inertia returned match the present settings.
const Physics::Body& RigidBody::Weighed() const {
    SystemOf<PhysicsSystem>().CatchUp();
    ApplySettings();
    body->UpdateMass();
    return *body;
}

// The amount is added to what is already waiting, so several calls before a step sum up. Calls on
// a body that is not running are dropped, and a zero amount does not wake it.
void RigidBody::Queue(Vector3 amount, ForceMode mode, Vector3& impulse, Vector3& velocityChange) {
    if (Accepts(IsSound(amount), "a force that is not finite") && IsRunning() && amount != Vector3::Zero) {
        const bool lastsAStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
        (IgnoresMass(mode) ? velocityChange : impulse) += lastsAStep ? amount * Time::PhysicsStep : amount;
        WakeUp();
    }
}

}  // namespace Engine
