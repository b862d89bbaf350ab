/*
 * Each enabling starts a wait of `duration` seconds, and the object then goes back to the pool
 * that `poolKey` names at that moment.
 */
#include "kit/effects/DelayDespawn.h"

#include "engine/effects/SpawnPool.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Kit {

void DelayDespawn::Describe(TypeBuilder<DelayDespawn>& type) {
    type.Field("poolKey", &DelayDespawn::poolKey);
    type.Field("duration", &DelayDespawn::duration);
}
REGISTER_CLASS(DelayDespawn);

Routine DelayDespawn::DespawnLater() {
    co_await Seconds(duration);
    SpawnPool::Named(poolKey).Despawn(GetObject());
}

}  // namespace Game::Kit
