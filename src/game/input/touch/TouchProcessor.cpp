/*
 * Turns the engine's list of touches into a fixed set of slots, one for each finger number from 0,
 * and works out each finger's status, movement and press time once a frame.
 */
#include "game/input/touch/TouchProcessor.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"

using namespace Engine;

namespace Game::Inputs {

void SimTouch::Scan() {
    const Touch* touch = Input::Touches().FindIf([&](const Touch& other) { return other.Finger == FingerId; });
    if (!touch) {
        // A finger that vanishes without an Ended phase still gets one frame of End, then Invalid.
        Status = IsDown() ? TouchStatus::End : TouchStatus::Invalid;
        return;
    }
    Position = touch->Position;
    DeltaPosition = Position - lastPosition;
    if (touch->Phase == TouchPhase::Began) {
        Status = TouchStatus::Start;
        StartPosition = Position;
        lastPosition = Position;
        DeltaPosition = {};
        PressTime = 0.0f;
    } else if (touch->Phase == TouchPhase::Ended) {
        Status = touch->IsCancelled ? TouchStatus::Invalid : TouchStatus::End;
    } else {
        Status = TouchStatus::Stationary;
        PressTime += Time::Delta();
        // Slow movement adds up, because lastPosition stays until the threshold is passed. At 0.3
        // pixels a frame, the first frame is Stationary and the second, at 0.6, is Moving.
        if (DeltaPosition.Length() > MoveThreshold) {
            Status = TouchStatus::Moving;
            lastPosition = Position;
        }
    }
}

TouchProcessor::TouchProcessor(int fingers) {
    for (int finger = 0; finger < fingers; ++finger) {
        touches.push_back({.FingerId = finger});
    }
}

void TouchProcessor::Scan() {
    for (SimTouch& touch : touches) {
        touch.Scan();
    }
}

int TouchProcessor::GetActiveTouchCount() const {
    return static_cast<int>(std::ranges::count_if(touches, &SimTouch::IsValid));
}

}  // namespace Game::Inputs
