/*
 * Finds the people standing close to a body and takes out of a stride the part that would press
 * into one of them.
 */
#include "game/character/movement/BodyRoom.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Character {

List<Neighbour> PeopleOnTheirFeetNear(const RigidBody& own, float reach) {
    constexpr float ChestHeight = 0.9f;
    static const LayerMask people = LayerMask::Of({"Character"});
    const Vector3 position = own.GetTransform().Position();
    List<Neighbour> near;
    // The sphere also catches colliders that only reach into it, hence the second test on the
    // distance between middles. Somebody with several colliders on this layer is listed once for
    // each.
    for (const Ref<Collider>& other :
         Physics::OverlapSphere(position + Vector3::Up * ChestHeight, reach, {people, Triggers::Ignore})) {
        const Ref<RigidBody> body = other->Body();
        if (!body || body.Get() == &own || !body->Find<Animator>()) {
            continue;
        }
        const Vector3 away = (position - body->GetTransform().Position()).WithY(0.0f);
        const float apart = away.Length();
        if (apart > TinyLength && apart < reach) {
            near.push_back({body, other, away / apart, apart});
        }
    }
    return near;
}

Vector3 WithoutStrideInto(Vector3 stride, Vector3 away) {
    // A stride of (3, 0, 4) with `away` (-1, 0, 0) has a dot product of -3 and becomes (0, 0, 4);
    // one leading away is unchanged.
    return stride - away * std::min(Vector3::Dot(stride, away), 0.0f);
}

}  // namespace Game::Character
