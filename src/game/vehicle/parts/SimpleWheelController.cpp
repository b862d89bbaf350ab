#include "game/vehicle/parts/SimpleWheelController.h"

#include "engine/physics/PhysicsSystem.h"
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
    CatchUpOnRest();
    slowUpdateProc.ProceedOnFixedUpdate();
    RestIfIdle();
}

void SimpleWheelController::OnDisable() {
    CatchUpOnRest();
}

void SimpleWheelController::RestIfIdle() {
    // A sleeping body keeps its wheels' ground until it is woken, so the radius stays as it is; and a sleeping wheel
    // has no pose to show. A hit wakes the body, and its wheels with it.
    if (body->IsSleeping() && AdaptedRadius() == Wheel->Radius()) {
        restingSinceStep = Time::StepCount();
        SystemOf<PhysicsSystem>().RestWhileAsleep(*this, *body);
    }
}

void SimpleWheelController::CatchUpOnRest() {
    if (restingSinceStep < 0) {
        return;
    }
    // The steps that it rested through, which would only have counted the timer down; a step that is running now
    // comes next, unless it is the step that is switching the wheel off.
    const std::int64_t lastStep = Time::InPhysicsStep() ? Time::StepCount() - 1 : Time::StepCount();
    slowUpdateProc.SkipSteps(lastStep - restingSinceStep);
    restingSinceStep = -1;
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
    if (const float radius = AdaptedRadius(); radius != Wheel->Radius()) {
        Wheel->SetRadius(radius);
    }
}

float SimpleWheelController::AdaptedRadius() const {
    constexpr float LargestGrowth = 1.5f;
    const float change = Wheel->IsGrounded() ? -2.0f * Time::PhysicsStep : Time::PhysicsStep;
    return Math::Clamp(Wheel->Radius() + change, startWheelRadius, LargestGrowth * startWheelRadius);
}

void SimpleWheelController::ResetWheelCollider() {
    // A wheel that has never been switched on still has its own radius.
    if (startWheelRadius > 0.0f && Wheel->Radius() != startWheelRadius) {
        Wheel->SetRadius(startWheelRadius);
    }
}

}  // namespace Game::Vehicle
