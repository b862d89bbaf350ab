#include "game/vehicle/parts/SimpleWheelController.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Sights.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Vehicle {

void SimpleWheelController::Describe(TypeBuilder<SimpleWheelController>& type) {
    type.Field("WheelModel", &SimpleWheelController::WheelModel);
    type.Field("Wheel", &SimpleWheelController::Wheel);
    type.Field("IsBikeWheel", &SimpleWheelController::IsBikeWheel);
    type.Field("WheelPoint", &SimpleWheelController::WheelPoint);
}
REGISTER_CLASS(SimpleWheelController);

void SimpleWheelController::OnCreate() {
    constexpr float AdaptSeconds = 0.1f;
    if (!Wheel) {
        Wheel = Find<WheelCollider>();
    }
    if (!WheelModel) {
        WheelModel = GetTransform().Child(0);
    }
    body = FindInParents<RigidBody>();
    startWheelRadius = Wheel->Radius();
    slowUpdateProc = {[this] { AdaptRadius(); }, AdaptSeconds};
}

void SimpleWheelController::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void SimpleWheelController::OnFrame() {
    // Most of the city's wheels are parked.
    if (body->IsSleeping() || !IsInSight()) {
        return;
    }
    Pose hub = Wheel->WorldPose();
    if (IsBikeWheel && WheelPoint) {
        hub.Position = WheelPoint->Position().WithY(hub.Position.y);
    }
    WheelModel->SetPositionAndRotation(hub.Position, hub.Rotation);
}

bool SimpleWheelController::IsInSight() const {
    // Room for the wheel's shadow, which falls a little beside it.
    constexpr float ShadowReach = 2.0f;  // metres
    const float reach = Wheel->Radius() + Wheel->SuspensionDistance() + ShadowReach;
    return SystemOf<Sights>().MaySee({GetTransform().Position(), Vector3::One * reach});
}

void SimpleWheelController::AdaptRadius() {
    constexpr float LargestGrowth = 1.5f;
    const float change = Wheel->IsGrounded() ? -2.0f * Time::PhysicsStep : Time::PhysicsStep;
    const float radius = Math::Clamp(Wheel->Radius() + change, startWheelRadius, LargestGrowth * startWheelRadius);
    if (radius != Wheel->Radius()) {
        Wheel->SetRadius(radius);
    }
}

void SimpleWheelController::ResetWheelCollider() {
    // A wheel that has never been switched on still has its own radius.
    if (startWheelRadius > 0.0f && Wheel->Radius() != startWheelRadius) {
        Wheel->SetRadius(startWheelRadius);
    }
}

}  // namespace Game::Vehicle
