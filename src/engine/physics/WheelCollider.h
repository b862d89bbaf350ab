#pragma once

#include <memory>
#include <optional>

#include "engine/physics/PhysicsPart.h"
#include "engine/physics/Queries.h"
#include "engine/physics/WheelModel.h"

namespace Engine {

namespace Physics {
struct Wheel;
}

/// A sprung wheel that carries, drives and brakes the nearest body above it. The object stands at the *top* of the
/// travel; at rest the hub hangs half the `SuspensionDistance` below. It is no shape: nothing touches or hits it.
/// Content sets the fields of `WheelSettings` on it directly. Torques and steering hold until they are overwritten.
class WheelCollider final : public PhysicsPart, private Physics::WheelSettings {
public:
    static void Describe(TypeBuilder<WheelCollider>& type);

    WheelCollider();
    ~WheelCollider() override;

    float MotorTorque() const;  ///< N·m, positive forwards; any brake suppresses it
    void SetMotorTorque(float torque);
    float BrakeTorque() const;  ///< N·m
    void SetBrakeTorque(float torque);
    float SteerAngle() const;  ///< degrees, positive to the right
    void SetSteerAngle(float degrees);

    /// Both grow with the object's scale.
    float Radius() const { return WheelSettings::Radius; }
    void SetRadius(float metres);
    float SuspensionDistance() const { return WheelSettings::SuspensionDistance; }

    /// The wheel's own spin, in turns a minute.
    float Rpm() const;
    /// Never while it is inactive.
    bool IsGrounded() const { return GroundHit().has_value(); }
    std::optional<RayHit> GroundHit() const;
    /// Where its model belongs: at the hub, steered and rolled.
    Pose WorldPose() const;
    /// The position of that pose alone, which is cheaper.
    Vector3 HubPosition() const;

protected:
    void OnContentLoaded() override;
    void OnDisable() override;
    void CatchUp() override;

private:
    const Physics::Wheel& Probed() const;
    void SetControl(float& control, float value, bool wakes);
    void MountOn(Ref<RigidBody> body);

    std::unique_ptr<Physics::Wheel> wheel;
};

}  // namespace Engine
