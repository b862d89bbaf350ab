/*
 * Pulls whatever the rope has caught towards the hero. Once the delay is over, `Drag` lets go of
 * the rope and hands the caught object to `Yank`, which finds out what kind of thing it is, turns
 * people into ragdolls where needed, and throws the right body with a speed from `YankVelocity`.
 */
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/powers/Rope.h"
#include "game/character/powers/Victims.h"
#include "game/core/sectors/PseudoDynamicObject.h"
#include "game/npc/status/HumanoidStatusNPC.h"

using namespace Engine;

namespace Game::Character {

namespace {

constexpr float PersonYank = 6.0f;
constexpr float VehicleYank = 1.5f;

}  // namespace

// Grows with distance up to 24 at 50 m and then falls again: 10 m gives 10 - 1 - 1 = 8. It is
// positive only between about 1.01 and 98.99 m.
float AnimationController::ForceScale(float distance) {
    constexpr float FallOff = 0.01f;
    return distance - FallOff * distance * distance - 1.0f;
}

void AnimationController::Drag() {
    if (Time::Now() - startTime <= dragDelay) {
        return;
    }
    rope->Decrease();
    ropeIsActive = false;
    ropeState = RopeShootState::Default;
    if (target.Collider && target.GetObject().IsActive()) {
        const Ref<RigidBody> body = target.Collider->Body();
        // A collider may sit on a child object, so the object that holds its body is preferred.
        Yank(body ? body->GetObject() : target.GetObject());
    }
}

void AnimationController::Yank(SceneObject& thing) {
    static const int smallDynamic = Layers::Index("SmallDynamic");
    const auto yankRagdoll = [this](Ref<SceneObject> ragdoll) {
        if (ragdoll) {
            Push(*ragdoll->FindInChildren<RigidBody>(), PersonYank, PersonYank, {});
        }
    };

    // The first kind that fits wins, so the order counts: the plain body, sought up through the
    // parents, comes last.
    if (const Ref<PseudoDynamicObject> prop = thing.Find<PseudoDynamicObject>()) {
        prop->ReplaceOnDynamic();
        prop->Body()->AddForceAtPoint(YankVelocity(1.0f, 1.0f), target.Point, ForceMode::VelocityChange);
    } else if (const Ref<Human> human = thing.Find<Human>()) {
        yankRagdoll(human->ReplaceOnRagdoll(true, false));
    } else if (const Ref<Enemy::HumanoidStatusNPC> npc = Victims::NpcOf(thing)) {
        // One who cannot become a ragdoll stays as he is, and no later branch tries him.
        if (npc->Ragdollable) {
            Victims::Provoke(*npc, *player);
            Ref<SceneObject> ragdoll;
            npc->ReplaceOnRagdoll(true, ragdoll);
            yankRagdoll(ragdoll);
        }
    } else if (thing.Layer() == smallDynamic && thing.Find<RigidBody>()) {
        YankRagdollPart(*thing.Find<RigidBody>());
    } else if (const Ref<RigidBody> body = thing.FindInParents<RigidBody>()) {
        Victims::Unsettle(*body);
        Push(*body, VehicleYank, 1.0f, movingTargetOffset);
    }
}

void AnimationController::YankRagdollPart(RigidBody& part) {
    const Ref<RigidBody> hips = Victims::HipsAbove(part.GetTransform());
    if (hips) {
        Victims::KeepDown(hips->GetObject());
    }
    RigidBody& body = hips ? *hips : part;
    Push(body, PersonYank, PersonYank, body.GetTransform().Position() - part.GetTransform().Position());
}

// At 10 m, with multipliers of 6 and a vertical component of 2, this is 48 back along the rope and
// 12 upwards.
Vector3 AnimationController::YankVelocity(float directionMultiplier, float upMultiplier) const {
    const Vector3 way = ToRopeTarget();
    return Vector3::Up * (dragVerticalSpeedComponent * upMultiplier) -
           way.Normalized() * (ForceScale(way.Length()) * directionMultiplier);
}

void AnimationController::Push(RigidBody& body, float directionMultiplier, float upMultiplier, Vector3 offset) {
    // Clearing the old motion first makes the throw the same however the body was moving.
    body.SetVelocity({});
    body.AddForceAtPoint(YankVelocity(directionMultiplier, upMultiplier), body.GetTransform().Position() + offset,
                         ForceMode::VelocityChange);
}

}  // namespace Game::Character
