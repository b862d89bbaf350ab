/*
 * Keeps a body part from racing off or stretching away from its parent, by checking its speed and
 * its distance in each frame.
 */
#include "game/character/movement/RigidBodySlowDown.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(RigidBodySlowDown);

void RigidBodySlowDown::Describe(TypeBuilder<RigidBodySlowDown>& type) {
    type.Field("MaxSpeed", &RigidBodySlowDown::MaxSpeed);
    type.Field("MainRigidbody", &RigidBodySlowDown::MainRigidbody);
}

void RigidBodySlowDown::OnStart() {
    rigidbody = Find<RigidBody>();
    parrantTransform = GetTransform().Parent();
    // The distance at the start is the measure for later, so a parent must exist by now.
    StartDistanceToParant = Vector3::Distance(parrantTransform->Position(), GetTransform().Position());
}

void RigidBodySlowDown::OnFrame() {
    constexpr float LongestStretch = 1.5f;
    if (rigidbody && Vector3::Distance(rigidbody->Velocity(), MainRigidbody->Velocity()) > MaxSpeed) {
        // Takes over the main body's velocity whole, not just up to the limit.
        rigidbody->SetVelocity(MainRigidbody->Velocity());
    }

    const Vector3 tether = GetTransform().Position() - parrantTransform->Position();
    distanceToParrant = tether.Length();
    if (distanceToParrant > LongestStretch * StartDistanceToParant) {
        // With a start distance of 0.4, anything beyond 0.6 is put back to 0.4 in the same
        // direction.
        GetTransform().SetPosition(parrantTransform->Position() + tether.Normalized() * StartDistanceToParant);
        if (rigidbody) {
            rigidbody->Sleep();
            rigidbody->WakeUp();
        }
    }
}

}  // namespace Game::Character
