/*
 * Casts two rays along the hero's forward and turns their hits into a wall reading. CheckWall
 * remembers its last answer between calls, so that a short gap in the wall does not end the
 * contact. DisableSensorsForJumpOffTheWall blinds it until the delayed EnableSensors call.
 */
#include "game/character/sensors/ClimbingSensors.h"

#include "engine/physics/Queries.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(ClimbingSensors);

void ClimbingSensors::Describe(TypeBuilder<ClimbingSensors>& type) {
    type.Field("RaycastLength", &ClimbingSensors::RaycastLength);
    type.Field("DrawDebug", &ClimbingSensors::DrawDebug);
    type.Field("TopPoint", &ClimbingSensors::TopPoint);
    type.Field("BottomPoint", &ClimbingSensors::BottomPoint);
    type.Field("playerTransform", &ClimbingSensors::playerTransform);
    type.Field("HookLayerMask", &ClimbingSensors::HookLayerMask);
    type.Field("maxNoWallTick", &ClimbingSensors::maxNoWallTick);
    type.Field("disableTime", &ClimbingSensors::disableTime);
    type.State("disabled", &ClimbingSensors::disabled);
}

ClimbingSensors::Reading ClimbingSensors::CheckWall() {
    constexpr float MemorySeconds = 0.5f;
    // An answer from before a leap, or more than half a second old, must not prolong a wall that
    // is no longer felt.
    if (disabled || Time::Now() - lastCheckTime > MemorySeconds) {
        prevHasWall = false;
    }
    if (disabled) {
        return {};
    }

    const bool top = Feels(*TopPoint);
    const bool bottom = Feels(*BottomPoint);
    // A hit at the foot with none at the head means that the edge has been reached. The grace
    // below changes HasWall alone, so both flags can be true together.
    Reading reading{.HasWall = top && bottom, .ShouldClimbToTop = bottom && !top};
    if (!reading.HasWall && prevHasWall) {
        // With timer at 0 and a limit of 10, ten checks in a row still report the lost wall. The
        // eleventh reports none and puts timer back to 0.
        reading.HasWall = timer < maxNoWallTick;
        timer = reading.HasWall ? timer + 1 : 0;
    }
    prevHasWall = reading.HasWall;
    lastCheckTime = Time::Now();
    return reading;
}

bool ClimbingSensors::Feels(const Transform& origin) const {
    const Ray probe{origin.Position(), playerTransform->Forward()};
    if (DrawDebug) {
        DebugDraw::Line(probe.Origin, probe.PointAt(RaycastLength));
    }
    return Physics::Raycast(probe, RaycastLength, HookLayerMask).has_value();
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    CallLater(disableTime, &ClimbingSensors::EnableSensors);
}

}  // namespace Game::Character
