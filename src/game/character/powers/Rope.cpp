/*
 * Runs the rope as a small state machine on a line renderer. A shot goes through Throw, which
 * builds the coil and starts the clock; OnAfterFrame then reveals it, straightens it and holds it
 * taut in the state called decreasing. Decrease starts the pull back, which ends in Disable, and a
 * failed shot goes there by itself once it is straight.
 */
#include "game/character/powers/Rope.h"

#include "engine/effects/LineRenderer.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Character {

REGISTER_CLASS(Rope);

void Rope::Describe(TypeBuilder<Rope>& type) {
    type.Field("HookPlaceholder", &Rope::HookPlaceholder);
    type.Field("dragDecreasingTime", &Rope::dragDecreasingTime);
    type.Field("StartDelay", &Rope::StartDelay);
    type.State("state", &Rope::state);
}

void Rope::OnCreate() {
    lr = Find<LineRenderer>();
    mat = lr->Material;
    // Points are local to the rope, whose transform FollowHand keeps at the hand and turned to the
    // target.
    lr->WorldSpace = false;
    Disable();
}

void Rope::ShootTarget(Vector3 point, float incTime, float strTime) {
    constexpr float ShortestLine = 1.0f;
    movingTarget = nullptr;
    // When the point is too near, a rope that is already out stays out, fixed at the last place
    // stored for its target.
    if (Vector3::Distance(HookPlaceholder->Position(), point) > ShortestLine) {
        failShoot = false;
        staticTarget = point;
        Throw(incTime, strTime);
    }
}

void Rope::ShootMovingTarget(Transform& followed, Vector3 worldOffset, float incTime, float strTime) {
    failShoot = false;
    movingTarget = followed;
    offset = worldOffset;
    Throw(incTime, strTime);
}

void Rope::ShootFail(Vector3 direction, float maxDistance, float incTime, float strTime) {
    // The end hangs on the hand itself, maxDistance away if the direction has unit length. The
    // flag is set afterwards because ShootMovingTarget clears it.
    ShootMovingTarget(*HookPlaceholder, direction * maxDistance, incTime, strTime);
    failShoot = true;
}

void Rope::Throw(float incTime, float strTime) {
    increasingTime = incTime;
    straighteningTime = strTime;
    startTime = Time::Now();
    state = State::increasing;
    // The rope must be at the hand before its distance to the target sets the length of the curve.
    FollowHand();
    lr->Points = maker.CreateCurve(Vector3::Distance(GetTransform().Position(), Target()));
    lr->SetEnabled(true);
    // Hides the new curve until the first update, which would otherwise show at full length.
    SetRopeExpandProgress(0.0f);
}

void Rope::Decrease() {
    startTime = Time::Now();
    state = State::dragDecreasing;
}

void Rope::Disable() {
    state = State::disabled;
    lr->SetEnabled(false);
}

Vector3 Rope::Target() const {
    return movingTarget ? movingTarget->Position() + offset : staticTarget;
}

void Rope::SetRopeExpandProgress(float progress) {
    lr->Overrides.SetFloat("_Progress", progress);
}

void Rope::OnAfterFrame() {
    if (state == State::disabled) {
        return;
    }
    FollowHand();
    if (state == State::increasing) {
        t = Progress(0.0f, increasingTime);
        SetRopeExpandProgress(t);
        // The exact comparison works because Progress clamps to 1.
        if (t == 1.0f) {
            state = State::straightening;
        }
    } else if (state == State::straightening) {
        // Both stages share one start time: with 0.5 seconds each, 0.75 seconds after the throw
        // gives 0.5 here.
        t = Progress(increasingTime, straighteningTime);
        Straighten(t);
    } else if (state == State::decreasing) {
        // Redone every frame, since the hand and the target may both move.
        StretchToTarget();
    } else {
        t = Progress(0.0f, dragDecreasingTime);
        SetRopeExpandProgress(1.0f - t);
        if (t == 1.0f) {
            Disable();
        }
    }
}

void Rope::FollowHand() {
    staticTarget = Target();
    GetTransform().SetPosition(HookPlaceholder->Position());
    GetTransform().LookAt(staticTarget);
}

void Rope::Straighten(float progress) {
    if (progress < 1.0f) {
        lr->Points = maker.straighteningPoints(progress);
        return;
    }
    StretchToTarget();
    if (failShoot) {
        Decrease();
    } else {
        state = State::decreasing;
    }
}

void Rope::StretchToTarget() {
    lr->Points = {Vector3::Zero, GetTransform().InverseTransformPoint(Target())};
}

// A stage without duration counts as finished, which also avoids dividing by zero.
float Rope::Progress(float delay, float duration) const {
    return duration > 0.0f ? Math::Clamp01((Time::Now() - startTime - delay) / duration) : 1.0f;
}

}  // namespace Game::Character
