/*
 * Runs a timed effect: `Init` hangs it under its actor and applies it once, then each frame counts
 * down, may apply it again and calls `End` when the time is up.
 */
#include "kit/stats/Status.h"

#include "engine/scene/Essentials.h"
#include "kit/actor/Actor.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(Status);

void Status::Describe(TypeBuilder<Status>& type) {
    type.Field("modifier", &Status::modifier);
    type.Field("statsType", &Status::statsType);
    type.Field("disableTime", &Status::disableTime);
    type.Field("applyAfterInterval", &Status::applyAfterInterval);
    type.Field("interval", &Status::interval);
    type.State("duration", &Status::duration);
    type.Method("Init", [](Status& self, Ref<Actor> owner) { self.Init(*owner); });
}

void Status::Init(IActor& owner) {
    actor = owner;
    GetTransform().SetParent(owner.Trans());
    GetTransform().SetLocalPosition(Vector3::Zero);
    // The clock is a copy, so `modifier` keeps its full duration.
    duration = nextTime = modifier.duration;
    Apply();
}

void Status::OnFrame() {
    if (disableTime) {
        return;
    }
    // With a duration of 3 and an interval of 1, it applies again as the clock falls below 3, 2
    // and 1, at most once a frame.
    if (applyAfterInterval && duration < nextTime) {
        nextTime -= interval;
        Apply();
    }
    duration -= Time::Delta();
    if (duration <= 0.0f) {
        End();
    }
}

REGISTER_CLASS(ShieldStatus);

void ShieldStatus::End() {
    Destroy(GetObject());
}

}  // namespace Pellum::Framework
