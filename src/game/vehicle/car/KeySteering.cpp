/*
 * Steers a car's stick from the left and right keys, with a reach that depends on the speed.
 * Whichever comes first in a frame, a physics step or the frame update, reports the keys to the
 * two KeyHolds. Steps then pull the stick by the mean over their own stretch of time, while frame
 * updates only refresh the reach and whether the control is held open. Without a key control or a
 * stick on the same object, nothing is steered.
 */
#include "game/vehicle/car/KeySteering.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Priority.h"
#include "engine/ui/controls/KeyControl.h"
#include "game/input/widgets/Joystick.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Vehicle {

REGISTER_CLASS(KeySteering);

void KeySteering::Describe(TypeBuilder<KeySteering>& type) {
    type.Priority(Priority::Early);
    type.Field("FullLockBelow", &KeySteering::FullLockBelow);
    type.Field("TownSpeed", &KeySteering::TownSpeed);
    type.Field("TownLock", &KeySteering::TownLock);
    type.Field("KeepsTheSwing", &KeySteering::KeepsTheSwing);
    type.Field("EaseSeconds", &KeySteering::EaseSeconds);
    type.Field("Bite", &KeySteering::Bite);
    type.Method("LockAt", &KeySteering::LockAt);
}

float KeySteering::LockAt(float speed) const {
    const float crawl = std::abs(speed);
    if (crawl >= TownSpeed) {
        // The zero check matters only if TownSpeed is set to zero or less, where a standing car
        // would otherwise divide by zero. With the defaults, 56 km/h gives 0.5 * 28 / 56 = 0.25.
        if (!KeepsTheSwing || crawl <= 0.0f) {
            return TownLock;
        }
        // A car's heading swings by about the lock times the speed, so this keeps the swing of town speed.
        return TownLock * TownSpeed / crawl;
    }
    // No ramp is left between the two speeds, and the division below could be by zero.
    if (TownSpeed <= FullLockBelow) {
        return 1.0f;
    }
    // With the defaults, 20 km/h lies halfway from 12 to 28 and gives a lock of 0.75.
    return Math::Lerp(1.0f, TownLock, (crawl - FullLockBelow) / (TownSpeed - FullLockBelow));
}

void KeySteering::OnStart() {
    keys = Find<KeyControl>();
    stick = Find<Inputs::Joystick>();
}

void KeySteering::OnEnable() {
    if (keys) {
        keys->IsHeldOpen = false;
    }
    // Holds from before the component was disabled must not go on pulling. As they are gone, the
    // frame mark is reset too, so that the current frame can be reported again.
    left.Forget();
    right.Forget();
    observedFrame = -1;
}

const ControlBinding* KeySteering::Binding() const {
    return keys ? SystemOf<InputSystem>().Bindings.Controls.Find(keys->Binding) : nullptr;
}

void KeySteering::ObserveFrame() {
    const ControlBinding* binding = Binding();
    // The exchange marks the frame as seen and compares the earlier mark in one go, so several
    // steps in a frame report it once. A missing binding returns first and leaves the frame
    // unmarked.
    if (!binding || std::exchange(observedFrame, Time::FrameCount()) == Time::FrameCount()) {
        return;
    }
    const double start = Time::FrameTimeAt(0.0f);
    const double end = Time::FrameTimeAt(1.0f);
    left.Observe(Input::KeyHeldSpan(binding->Left), start, end);
    right.Observe(Input::KeyHeldSpan(binding->Right), start, end);
}

float KeySteering::Travel() const {
    const Ref<Character::PlayerInteractionsManager> hero = Character::PlayerInteractionsManager::Instance();
    const bool isDriving = hero && hero->IsDrivingAVehicle();
    // With nobody driving, the travel is that of a standing car.
    const float speed = isDriving ? hero->LastDrivableVehicle->Speed() : 0.0f;
    return static_cast<float>(stick->MovementRange) * LockAt(speed);
}

// The frame's own pulls, between the steps, show the stick where the keys have eased it to by now.
void KeySteering::OnFrame() {
    if (!keys || !stick) {
        return;
    }
    ObserveFrame();
    const double now = Time::ExactNow();
    // The larger pull counts here, whereas a step takes the difference: with both keys fully eased
    // out the stick is pulled by 0, yet the reach stays at the whole travel.
    keys->Reach = Travel() * std::max(left.PullAt(now, EaseSeconds, Bite), right.PullAt(now, EaseSeconds, Bite));
    // A key let go after the last step still pulls in the part of the next step that stands for its last moments.
    keys->IsHeldOpen = left.IsHeldAfter(Time::SteppedUntil()) || right.IsHeldAfter(Time::SteppedUntil());
}

void KeySteering::OnPhysicsStep() {
    if (!keys || !stick) {
        return;
    }
    ObserveFrame();
    const double end = Time::ExactNow();
    const double start = end - Time::PhysicsStep;
    // Right is positive and left negative. With the default ease and bite, a right key pressed
    // just as a step of 0.02 s begins pulls by about 0.31 on average.
    const float pull = right.MeanPull(start, end, EaseSeconds, Bite) - left.MeanPull(start, end, EaseSeconds, Bite);
    const float travel = Travel();
    keys->PullBy(Vector2{pull * travel, 0.0f});
    keys->Reach = travel * std::max(left.PullAt(end, EaseSeconds, Bite), right.PullAt(end, EaseSeconds, Bite));
    // Later steps cover later stretches, so a hold that ended before this one began can no longer
    // add to a mean.
    left.ForgetBefore(start);
    right.ForgetBefore(start);
}

}  // namespace Game::Vehicle
