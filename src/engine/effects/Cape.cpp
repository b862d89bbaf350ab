/*
 * Simulates a cape as angles that follow one another down a chain of bones. OnEnable collects the
 * chain. Each frame then smooths the measured velocity, works out the angle at which the cloth
 * would rest in that wind, and lets the first bone trail that angle and each further bone the one
 * above it. Flutter is added on top and not fed back into the trailing angles.
 */
#include "engine/effects/Cape.h"

#include "engine/scene/Essentials.h"
#include "engine/scene/Priority.h"

namespace Engine {

REGISTER_CLASS(Cape);

namespace {

/// The share of the way that something which lags by `lag` seconds covers in `seconds`.
float CatchUp(float seconds, float lag) {
    // The exponential makes the result independent of the frame rate: two steps of half the length
    // cover as much as one whole step. After `lag` seconds about 63% of the way is done.
    return lag > 0.0f ? 1.0f - std::exp(-seconds / lag) : 1.0f;
}

}  // namespace

void Cape::Describe(TypeBuilder<Cape>& type) {
    type.Priority(Priority::Late);
    type.Field("LiftSpeed", &Cape::LiftSpeed);
    type.Field("HighestLift", &Cape::HighestLift);
    type.Field("WidestSway", &Cape::WidestSway);
    type.Field("Lag", &Cape::Lag);
    type.Field("Flutter", &Cape::Flutter);
    type.Field("FlutterRate", &Cape::FlutterRate);
    type.Field("Streamlined", &Cape::Streamlined);
    type.Field("StreamlinedLift", &Cape::StreamlinedLift);
}

void Cape::OnEnable() {
    links = {{GetTransform(), {}}};
    while (links.back().Bone->ChildCount() > 0) {
        links.push_back({links.back().Bone->Child(0), {}});
    }
    // Starting from the present position keeps movement made while disabled from counting as
    // speed.
    lastPosition = GetTransform().Position();
    velocity = Vector3::Zero;
}

void Cape::OnDisable() {
    for (const Link& link : links) {
        if (link.Bone) {
            link.Bone->SetLocalRotation(Quaternion::Identity);
        }
    }
}

void Cape::OnAfterFrame() {
    const float seconds = Time::Delta();
    if (seconds <= 0.0f) {
        return;
    }
    MeasureVelocity(seconds);

    constexpr float Breeze = 0.12f;     // share of the flutter that remains at a standstill
    constexpr float WaveDelay = 80.0f;  // degrees of phase from one bone to the next
    const float wind = Math::Lerp(Breeze, 1.0f, Math::InverseLerp(0.0f, 2.0f * LiftSpeed, velocity.Length()));
    // The twist below uses half the phase, so the motion repeats after 720 degrees. Wrapping at
    // 360 would make it jump.
    wavePhase = Math::Repeat(wavePhase + 360.0f * FlutterRate * wind * seconds, 720.0f);

    Vector2 leader = RestingSwing();
    Quaternion above;
    for (int index = 0; index < links.Count(); ++index) {
        Link& link = links[index];
        link.Swing = Vector2::Lerp(link.Swing, leader, CatchUp(seconds, Lag));
        leader = link.Swing;
        const float reach = Flutter * wind * static_cast<float>(index + 1) / static_cast<float>(links.Count());
        const float phase = wavePhase - WaveDelay * static_cast<float>(index);
        const float lift = std::max(link.Swing.x + reach * Math::Sin(phase), 0.0f);
        const Quaternion twist = Quaternion::Euler(0.0f, reach * Math::Sin(phase / 2.0f), 0.0f);
        const Quaternion turn = Quaternion::Euler(lift, 0.0f, link.Swing.y) * twist;
        // Each turn is measured from the wearer, not from the bone above, so the turn of the bone
        // above is taken out again.
        link.Bone->SetLocalRotation(above.Inverse() * turn);
        above = turn;
    }
}

void Cape::MeasureVelocity(float seconds) {
    constexpr float TeleportSpeed = 200.0f;
    // Bodies move in steps that do not line up with frames, so a single frame says little.
    constexpr float Smoothing = 0.1f;
    const Vector3 position = GetTransform().Position();
    // `lastPosition` moves on even if the speed is then discarded, so a teleport affects the
    // measurement of one frame only.
    const Vector3 measured = (position - std::exchange(lastPosition, position)) / seconds;
    if (measured.Length() < TeleportSpeed) {
        velocity = Vector3::Lerp(velocity, measured, CatchUp(seconds, Smoothing));
    }
}

Vector2 Cape::RestingSwing() const {
    const Ref<Transform> wearer = GetTransform().Parent();
    // The air's pull grows with the square of the speed and equals that of gravity at LiftSpeed.
    // Moving forwards at 4.2 m/s thus gives a lift of 45 degrees, and at 8.4 about 76.
    const Vector3 air = -velocity * (velocity.Length() / std::max(LiftSpeed * LiftSpeed, TinyLength));
    const Vector3 pull = Vector3::Down + air;
    const Vector3 local = (wearer ? wearer->InverseTransformDirection(pull) : pull).Normalized();
    // What pulls forwards only presses the cloth onto the back.
    const float lift = std::atan2(local.z < 0.0f ? -local.z : 0.0f, -local.y) * Math::RadiansToDegrees;
    // A forward pull zeroes the first argument of atan2, which then gives 180 degrees if the pull
    // also points up. Where the forward part dominates, the lift is therefore set to 0.
    const bool isPressedOn = local.z > std::abs(local.y);
    const float highest = Streamlined ? std::min(StreamlinedLift, HighestLift) : HighestLift;
    return {isPressedOn ? 0.0f : std::min(lift, highest), local.x * WidestSway};
}

}  // namespace Engine
