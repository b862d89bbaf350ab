/*
 * Four separate components share no state: one destroys its object after a wait, one moves to
 * where a touch meets the scene, one sends bodies towards a target, and one fills a pipe with
 * random points. The waits are done in routines, so they do not hold up the frame.
 */
#include "kit/effects/SmallEffects.h"

#include "engine/effects/PipeMesh.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(DelayDestroy);

void DelayDestroy::Describe(TypeBuilder<DelayDestroy>& type) {
    type.Field("duration", &DelayDestroy::duration);
}

Routine DelayDestroy::DestroyLater() {
    co_await Seconds(duration);
    Destroy(GetObject());
}

REGISTER_CLASS(MoveTarget);

void MoveTarget::Describe(TypeBuilder<MoveTarget>& type) {
    type.Field("hitLayers", &MoveTarget::hitLayers);
}

void MoveTarget::OnFrame() {
    // Only the first touch that began in this frame counts; held and moving ones are passed over.
    const auto touch = std::ranges::find(Input::Touches(), TouchPhase::Began, &Touch::Phase);
    if (touch == Input::Touches().end()) {
        return;
    }
    if (const auto hit =
            Physics::Raycast(Camera::Main()->ScreenPointToRay(touch->Position), Math::Infinity, hitLayers)) {
        GetTransform().SetPosition(hit->Point);
    }
}

REGISTER_CLASS(Gravity);

void Gravity::Describe(TypeBuilder<Gravity>& type) {
    type.Field("GRAVITY_PULL", &Gravity::GRAVITY_PULL);
    type.Field("stop", &Gravity::stop);
    type.Method("DisableSphere", &Gravity::DisableSphere);
    type.Method("EnableSphere", &Gravity::EnableSphere);
    type.Method("AddGravity", &Gravity::AddGravity);
}

void Gravity::OnCreate() {
    sphere = Find<SphereCollider>();
    // Read once, so a later change of the sphere's radius does not reach this field.
    gravityRadius = sphere->Radius();
}

void Gravity::DisableSphere() {
    sphere->SetEnabled(false);
}

void Gravity::EnableSphere() {
    sphere->SetEnabled(true);
}

void Gravity::AddGravity(Ref<Collider> collider, Vector3 target, float speed) {
    if (collider->Body()) {
        StartRoutine(Pull(collider, target, speed));
    }
}

Routine Gravity::Pull(Ref<Collider> collider, Vector3 target, float speed) {
    co_await NextFrame();
    // The collider or its body may have gone during the wait, so both are asked for again.
    if (collider && collider->Body()) {
        // The distance is taken out, so `speed` alone sets the pace: a target 3 m away along x
        // with a speed of 2 gives (2, 0, 0).
        tempVelocity = (target - collider->GetTransform().Position()).Normalized() * speed;
        collider->Body()->SetVelocity(tempVelocity);
    }
}

REGISTER_CLASS(RandomPipe);

void RandomPipe::Describe(TypeBuilder<RandomPipe>& type) {
    type.Field("numberOfPoints", &RandomPipe::numberOfPoints);
    type.Field("range", &RandomPipe::range);
}

void RandomPipe::OnStart() {
    PipeMesh& pipe = *Find<PipeMesh>();
    for (int point = 0; point < numberOfPoints; ++point) {
        pipe.Points.push_back(Random::Shared().InsideUnitSphere() * range);
    }
    // Built once, after the last point is in.
    pipe.Build();
}

}  // namespace Pellum::Framework
