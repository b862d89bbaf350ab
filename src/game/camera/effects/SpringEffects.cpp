/*
 * Offsets the camera along a line by the displacement of a damped spring. Playing an effect sets
 * the spring up afresh from the fields; each update then steps it through Push, which adds the
 * offset to the pose that the mode has placed. The landing first feeds impulses into the spring,
 * and the blast shakes the view before pushing it.
 */
#include "game/camera/effects/SpringEffects.h"

#include "engine/scene/Essentials.h"
#include "game/camera/effects/SmoothRandom.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(Stomp);
REGISTER_CLASS(Fall);
REGISTER_CLASS(ExplosionCFX);

void SpringEffect::Describe(TypeBuilder<SpringEffect>& type) {
    type.Inherits<CameraEffect>();
    type.Field("Mass", &SpringEffect::Mass);
    type.Field("Distance", &SpringEffect::Distance);
    type.Field("Strength", &SpringEffect::Strength);
    type.Field("Damping", &SpringEffect::Damping);
}

void SpringEffect::OnPlay() {
    spring.Setup(Mass, Distance, Strength, Damping);
}

void SpringEffect::Push(Vector3 direction, float limit) {
    // In a pause the mode does not place the camera, so the last frame's offset is still in it.
    if (Time::Delta() <= 0.0f) {
        return;
    }
    const float displacement = spring.Calculate(Time::Delta());
    const float factor = fadeState == FadeState::Full ? 1.0f : Envelope(displacement);
    // The limit caps just the positive side; a rebound to a negative displacement is not cut by
    // it.
    CameraPose().Move(direction * factor * std::min(displacement, limit));
}

void Stomp::OnUpdate() {
    Push(Vector3::Up);
}

void Fall::Describe(TypeBuilder<Fall>& type) {
    type.Inherits<SpringEffect>();
    type.Field("Force", &Fall::Force);
    type.Field("ForceFrames", &Fall::ForceFrames);
    type.Field("ImpactVelocity", &Fall::ImpactVelocity);
}

void Fall::OnPlay() {
    SpringEffect::OnPlay();
    frameCounter = ForceFrames;
}

void Fall::OnUpdate() {
    constexpr float DeepestDip = 2.0f;
    constexpr float HardestImpact = 10.0f;
    // The impulse is not scaled by the frame time: 3 frames of 1.5 add 4.5 m/s in total, however
    // long they last.
    if (frameCounter > 0) {
        spring.AddForce(Force);
        --frameCounter;
    }
    // An impact of 5 m/s gives 2 * 0.5 = 1 m, and from 10 m/s on the clamp holds it at 2 m.
    DistanceMax = DeepestDip * Math::Clamp01(ImpactVelocity / HardestImpact);
    Push(Vector3::Down, DistanceMax);
}

void ExplosionCFX::Describe(TypeBuilder<ExplosionCFX>& type) {
    type.Inherits<SpringEffect>();
    type.Field("BlastPosition", &ExplosionCFX::position);
    type.Field("Size", &ExplosionCFX::Size);
    type.Field("Speed", &ExplosionCFX::Speed);
}

void ExplosionCFX::OnPlay() {
    SpringEffect::OnPlay();
    // Taken once, so the push keeps its line while the camera moves. A positive displacement goes
    // towards the blast.
    v0 = (position - CameraPose().Position()).Normalized();
    diff = {};
}

void ExplosionCFX::OnUpdate() {
    size = Envelope(Size);
    SmoothRandom::Shake(CameraPose(), size, Speed, diff);
    Push(v0);
}

}  // namespace Game::Cameras
