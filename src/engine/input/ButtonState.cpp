#include "engine/input/ButtonState.h"

#include "engine/base/Time.h"

namespace Engine {

void ButtonState::Set(bool held) {
    if (held == isHeld) {
        return;
    }
    isHeld = held;
    Moment& moment = held ? down : up;
    moment.Frame = Time::FrameCount();
    // What is pressed in a pause is not meant for the step that follows the pause.
    moment.Step = Time::Scale() > 0.0f ? Time::StepCount() + 1 : -1;
}

bool ButtonState::Moment::IsNow() const {
    return Time::InPhysicsStep() ? Step == Time::StepCount() : Frame == Time::FrameCount();
}

}  // namespace Engine
