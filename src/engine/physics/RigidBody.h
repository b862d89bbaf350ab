#pragma once

#include <memory>
#include <optional>

#include "engine/physics/PhysicsPart.h"

namespace Engine {

namespace Physics {
struct Body;
}

enum class ForceMode {
    Force,           ///< newtons, for the length of one step
    Acceleration,    ///< the same, whatever the mass
    Impulse,         ///< newton seconds
    VelocityChange,  ///< the same, whatever the mass
};

/// The body's own axes about which physics may not turn it. Code still can.
enum class RotationLock { None, X, Y, XY, Z, XZ, YZ, All };

/// Lets forces and contacts move an object. Its shape is the colliders on it and below it.
///
/// The transform is the body's pose: write to it, and the body is there with its velocity unchanged. Forces wait for
/// the next step and add up until then; setting the velocity does not cancel them. A fast body never passes through a
/// wall. Deactivating stops a body and forces on an inactive one are dropped, but a velocity set then is kept.
/// A number that is not finite, or a mass that is not positive, is refused and logged.
class RigidBody final : public PhysicsPart {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;  ///< radians a second, about the world's axes
    void SetAngularVelocity(Vector3 velocity);
    Vector3 VelocityAt(Vector3 worldPoint) const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Along the body's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPoint(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    /// Pushes the body's nearest point away from `center`, fading to nothing at `radius` (0 does not fade).
    /// `lift` lowers the place that the push seems to come from, in metres, which throws things upwards.
    void AddExplosionForce(float force, Vector3 center, float radius, float lift = 0.0f,
                           ForceMode mode = ForceMode::Force);

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    float Drag() const { return drag; }
    void SetDrag(float perSecond);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float perSecond);
    float MaxAngularSpeed() const { return maxAngularSpeed; }
    void SetMaxAngularSpeed(float radiansASecond);
    bool UsesGravity() const { return usesGravity; }
    void SetUsesGravity(bool uses);
    /// Whether it holds up a body far heavier than itself that rests or leans on it. A loose thing does not: a bench
    /// that a car shoves is pushed aside or down, rather than a ramp that the car rides up.
    bool BearsWeight() const { return bearsWeight; }
    void SetBearsWeight(bool bears);
    /// Whether its steps set its velocity whatever stands in its way, as a person's do. Pushing as hard as that takes,
    /// it would carry off whatever it walked into, a parked van as easily as a passer-by. So it shoves neither another
    /// walker nor a body more than twice its weight that it steps into: each holds it off as a wall does. A heavy one
    /// that runs into it still carries it along.
    bool Walks() const { return walks; }
    void SetWalks(bool walking);
    RotationLock LockedRotation() const { return lockedRotation; }
    void SetLockedRotation(RotationLock axes);

    /// A kinematic body is moved by code alone and has no velocity. It does not collide with a body that it hangs
    /// under.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);

    /// In metres along the body's axes, whatever its scale. Follows the colliders until it is set.
    Vector3 CenterOfMass() const;
    Vector3 WorldCenterOfMass() const;
    void SetCenterOfMass(Vector3 center);
    void ResetCenterOfMass();

    /// In kg·m² about the body's axes; 0 locks an axis. Follows colliders and mass until it is set.
    Vector3 Inertia() const;
    void SetInertia(Vector3 moments);
    void ResetInertia();

    /// A body that has come to rest falls asleep and costs nothing until something disturbs it.
    bool IsSleeping() const;
    void Sleep();  ///< also stops it
    void WakeUp();

    /// For the other parts of this folder.
    Physics::Body& Simulated() const { return *body; }

protected:
    void OnContentLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void CatchUp() override;
    bool WasMovedByStep() const override;

private:
    friend class PhysicsPart;

    template <class Value>
    void Change(Value& setting, const Value& value);
    void ApplySettings() const;
    void FollowTransform();
    void ReassignPartsBelow();
    const Physics::Body& Weighed() const;
    void Queue(Vector3 amount, ForceMode mode, Vector3& impulse, Vector3& velocityChange);

    float mass = 1.0f;             ///< kilograms
    float drag = 0.0f;             ///< the share of its velocity that it loses in a second
    float angularDrag = 0.05f;     ///< the same for turning
    float maxAngularSpeed = 7.0f;  ///< radians a second
    bool usesGravity = true;
    bool bearsWeight = true;
    bool walks = false;
    bool isKinematic = false;
    RotationLock lockedRotation = RotationLock::None;
    std::optional<Vector3> centerOfMass;
    std::optional<Vector3> inertia;

    bool isWithdrawn = false;  ///< taken off an object that lives on
    std::unique_ptr<Physics::Body> body;
};

}  // namespace Engine
