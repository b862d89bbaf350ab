#pragma once

#include "engine/base/Ref.h"

namespace Engine {
class RigidBody;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game::Enemy {
class HumanoidStatusNPC;
}

namespace Game::Character {

class HitEntity;

/// What the rope and the kick both do to make something ready to be thrown.
namespace Victims {

/// The NPC that this object is, or is a body part of.
Engine::Ref<Enemy::HumanoidStatusNPC> NpcOf(const Engine::SceneObject& object);

/// Makes the NPC fight the attacker, or flee from him.
void Provoke(Enemy::HumanoidStatusNPC& npc, HitEntity& attacker);

/// The body of the hips at or above a ragdoll's bone; none for anything else.
Engine::Ref<Engine::RigidBody> HipsAbove(Engine::Transform& bone);

/// Sends a ragdoll that has begun to get up back to the ground.
void KeepDown(const Engine::SceneObject& ragdollOrHips);

enum class VehicleKind { Other, Car, RiddenMotorcycle };

/// Releases a car's brakes, or throws a motorcycle's rider off.
VehicleKind Unsettle(Engine::RigidBody& body);

}  // namespace Victims

}  // namespace Game::Character
