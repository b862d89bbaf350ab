#pragma once

#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {
class Collider;
class RigidBody;
}  // namespace Engine

namespace Game::Character {

/// Somebody on his feet beside a body.
struct Neighbour {
    Engine::Ref<Engine::RigidBody> Body;
    Engine::Ref<Engine::Collider> Collider;
    Engine::Vector3 Away;  ///< on the ground, of length 1, from him to the body
    float Apart = 0.0f;    ///< metres between their middles, on the ground
};

/// Those whose animation carries them, and whose middles lie within `reach` of a body's on the ground: not the body
/// itself, nor a fallen man, whose bones no animation carries, nor anybody in the body's very middle.
Engine::List<Neighbour> PeopleOnTheirFeetNear(const Engine::RigidBody& own, float reach);

/// The stride without the part of it that carries the body on towards a neighbour who lies `away`.
Engine::Vector3 WithoutStrideInto(Engine::Vector3 stride, Engine::Vector3 away);

}  // namespace Game::Character
