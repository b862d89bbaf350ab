/*
 * The trigger callback stamps a time that all areas share, and the static query compares that
 * stamp with the clock, so no exit event is needed.
 */
#include "game/traffic/spawning/FastSpawnArea.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Traffic {

REGISTER_CLASS(FastSpawnArea);

void FastSpawnArea::Describe(TypeBuilder<FastSpawnArea>& type) {
    type.Field("DebugLog", &FastSpawnArea::DebugLog);
    type.Property("PlayerInArea", &FastSpawnArea::PlayerInArea);
}

bool FastSpawnArea::PlayerInArea() {
    const float secondsSince = Time::Now() - lastTimeTriggerStay;
    // Zero means no contact so far; a stamp of 10.0 still counts at 10.9 but not at 11.0.
    return lastTimeTriggerStay != 0.0f && std::abs(secondsSince) < dt;
}

void FastSpawnArea::OnTriggerStay(Collider& other) {
    if (!other.GetObject().HasTag("Player")) {
        return;
    }
    lastTimeTriggerStay = Time::Now();
    if (DebugLog) {
        Log::Info("{}", other.GetObject().Name());
        Log::Info("Игрок в зоне.");
    }
}

}  // namespace Game::Traffic
