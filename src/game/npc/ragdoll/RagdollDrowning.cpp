/*
 * Floats a drowned ragdoll with an upward force, limited drift and a pull towards the water's
 * height. FloatUntilReturned adds or reuses the component, and has it destroyed when the ragdoll
 * goes back to its pool.
 */
#include "game/npc/ragdoll/RagdollDrowning.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/pools/PoolManager.h"

using namespace Engine;

namespace Game::Enemy {

REGISTER_CLASS(RagdollDrowning);

void RagdollDrowning::FloatUntilReturned(SceneObject& ragdoll, Transform& hips, float waterHeight) {
    RagdollDrowning& drowning = ragdoll.FindOrAdd<RagdollDrowning>();
    drowning.Init(hips, waterHeight);
    PoolManager::Instance()->AddBeforeReturnEvent(ragdoll, &drowning,
                                                  [&drowning](SceneObject&) { Destroy(Ref<Component>(drowning)); });
}

void RagdollDrowning::Init(Ref<Transform> hipsTransform, float waterHeight) {
    isInit = true;
    waterHight = waterHeight;
    hips = hipsTransform->Find<RigidBody>();
    hips->SetVelocity(Vector3::Zero);
}

void RagdollDrowning::OnPhysicsStep() {
    if (!isInit) {
        return;
    }
    Transform& place = hips->GetTransform();
    if (!Character::PlayerManager::Instance()->OnPlayerSignline(place)) {
        // Only the force stops: the body's own delayed return takes it away, and would otherwise end a later use.
        return;
    }
    const Vector3 position = place.Position();
    const Vector3 velocity = hips->Velocity();
    // Half a metre under, the force is 550 N upwards; above the surface the difference is negative
    // and it pulls down.
    hips->AddForce(Vector3::Up * FloatingForce * (waterHight - position.y));
    hips->SetVelocity({Math::Clamp(velocity.x, -ClampVelocity, ClampVelocity), velocity.y,
                       Math::Clamp(velocity.z, -ClampVelocity, ClampVelocity)});
    // Only the spin about the upright axis is taken away.
    hips->SetAngularVelocity(hips->AngularVelocity().WithY(0.0f));
    // A step of 0.02 s closes a fiftieth of the gap to the surface.
    place.SetPosition(position.WithY(Math::Lerp(position.y, waterHight, Time::Delta())));
}

}  // namespace Game::Enemy
