/*
 * Holds a walker up by a timer: each trigger contact sets it to a full second, frames run it down,
 * and CanMove is true once it reaches zero.
 */
#include "game/npc/quiet/DummyNPCSensor.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Enemy {

REGISTER_CLASS(DummyNPCSensor);

void DummyNPCSensor::Describe(TypeBuilder<DummyNPCSensor>& type) {
    type.Property("CanMove", &DummyNPCSensor::CanMove);
}

void DummyNPCSensor::OnTriggerStay(Collider& /*other*/) {
    constexpr float WaitSeconds = 1.0f;
    counter = WaitSeconds;
}

void DummyNPCSensor::OnFrame() {
    if (counter > 0.0f) {
        counter -= Time::Delta();
    }
}

}  // namespace Game::Enemy
