/*
 * Checks after each physics step whether the way from the last position to this one crossed a
 * collider. OnPhysicsStep measures the way and Retrace casts a ray along it, then either reports a
 * trigger or moves him back and slows him. The stored position and time are renewed at the end of
 * every step.
 */
#include "game/character/player/TunnelGuard.h"

#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Hooks.h"

using namespace Engine;

namespace Game::Character {

namespace {

constexpr Vector3 FeetToMiddle = Vector3::Up;

}  // namespace

REGISTER_CLASS(TunnelGuard);

void TunnelGuard::Describe(TypeBuilder<TunnelGuard>& type) {
    type.Field("layerMask", &TunnelGuard::layerMask);
    type.Field("skinWidth", &TunnelGuard::skinWidth);
}

void TunnelGuard::SetPrevPostion(Vector3 position) {
    previousPosition = position + FeetToMiddle;
}

void TunnelGuard::SetPrevPostion() {
    SetPrevPostion(GetTransform().Position());
}

void TunnelGuard::OnStart() {
    const Vector3 extents = Find<Collider>()->WorldBounds().Extents;
    // Extents of 0.4, 0.9 and 0.4 with a skinWidth of 0.1 give 0.36.
    partialExtent = std::min({extents.x, extents.y, extents.z}) * (1.0f - skinWidth);
    previousTime = Time::Now();
    SetPrevPostion();
}

void TunnelGuard::OnPhysicsStep() {
    // After a longer gap, or a longer way than any speed of his covers in a step, he has been put there.
    constexpr float minDeltaTime = 0.3f;
    constexpr float LongestStep = 8.0f;
    const Vector3 movement = GetTransform().Position() + FeetToMiddle - previousPosition;
    // While the guard is disabled the time stands still, so the first step after a long ride only
    // takes a new starting point.
    if (Time::Now() - previousTime < minDeltaTime && movement.Length() < LongestStep) {
        Retrace(movement);
    }
    previousTime = Time::Now();
    SetPrevPostion();
}

void TunnelGuard::Retrace(Vector3 movement) {
    constexpr float SpeedAfterwards = 5.0f;
    // Without movement the ray would have no direction.
    if (movement.Approximately({})) {
        return;
    }
    const std::optional<RayHit> hit = Physics::Raycast({previousPosition, movement}, movement.Length(), layerMask);
    if (!hit) {
        return;
    }
    // A trigger does not stop him, but a step that leaps over it could miss the entry, so it is
    // delivered by hand.
    if (hit->Collider->IsTrigger()) {
        Hooks::Deliver(hit->GetObject(), Hook::TriggerEnter, *Find<Collider>());
        return;
    }
    GetTransform().SetPosition(hit->Point - movement.Normalized() * partialExtent);
    RigidBody& body = *Find<RigidBody>();
    // A speed of 12 drops to 5, while 3 stays as it is.
    body.SetVelocity(Vector3::ClampLength(body.Velocity(), SpeedAfterwards));
}

}  // namespace Game::Character
