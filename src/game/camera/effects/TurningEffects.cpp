/*
 * Turns the camera by noise, a recoil kick or a sine swing. The turn of the last update stays in
 * the pose, so each effect remembers it in diff and applies just the change. OnPlay has to zero
 * diff, or a replay would take back a turn that it never made.
 */
#include "game/camera/effects/TurningEffects.h"

#include "engine/scene/Essentials.h"
#include "game/camera/effects/SmoothRandom.h"
#include "game/camera/utilities/Interpolation.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(Earthquake);
REGISTER_CLASS(SprintShake);
REGISTER_CLASS(FireKick);
REGISTER_CLASS(Yes);
REGISTER_CLASS(No);

void NoiseShake::Describe(TypeBuilder<NoiseShake>& type) {
    type.Inherits<CameraEffect>();
    type.Field("Size", &NoiseShake::Size);
    type.Field("Speed", &NoiseShake::Speed);
}

void NoiseShake::OnUpdate() {
    size = Envelope(Size);
    SmoothRandom::Shake(CameraPose(), size, Speed, diff);
}

void FireKick::Describe(TypeBuilder<FireKick>& type) {
    type.Inherits<CameraEffect>();
    type.Field("KickTime", &FireKick::KickTime);
    type.Field("KickAngle", &FireKick::KickAngle);
}

void FireKick::OnPlay() {
    diff = 0.0f;
    // Keeps the top of the kick within the effect. With KickTime equal to Length the easing back
    // in CurrentAngle is never reached, so its divisor cannot be zero.
    KickTime = Math::Clamp(KickTime, 0.0f, Length);
}

void FireKick::OnUpdate() {
    // A negative pitch looks up, hence the sign.
    const float pitch = -CurrentAngle();
    CameraPose().SetEulerAngles(CameraPose().EulerAngles() + Vector3{pitch - diff, 0.0f, 0.0f});
    diff = pitch;
}

float FireKick::CurrentAngle() const {
    if (timeout < KickTime) {
        return Interpolation::LerpS2(0.0f, KickAngle, timeout / KickTime);
    }
    // With KickTime 0.1, Length 0.3 and KickAngle 4, a timeout of 0.2 is halfway back, which gives
    // 2 degrees.
    return timeout < Length ? Interpolation::LerpS(KickAngle, 0.0f, (timeout - KickTime) / (Length - KickTime)) : 0.0f;
}

void HeadSwing::Describe(TypeBuilder<HeadSwing>& type) {
    type.Inherits<CameraEffect>();
    type.Field("Angle", &HeadSwing::Angle);
    type.Field("Speed", &HeadSwing::Speed);
}

void HeadSwing::OnPlay() {
    diff = 0.0f;
    origPos = CameraPose().Position();
}

void HeadSwing::OnUpdate() {
    // In a pause the camera still stands at the last blend, and blending it again would draw it
    // further towards origPos.
    if (Time::Delta() <= 0.0f) {
        return;
    }
    size = Envelope(Angle);
    currPos = Interpolation::LerpS2(origPos, CameraPose().Position(), fadeOutNormalized);
    const float degrees = std::sin(timeout * Speed) * size;
    Turn(degrees - diff);
    diff = degrees;
    CameraPose().SetPosition(currPos);
}

void Yes::Turn(float degrees) {
    CameraPose().SetEulerAngles(CameraPose().EulerAngles() + Vector3{degrees, 0.0f, 0.0f});
}

void No::Turn(float degrees) {
    CameraPose().SetLocalEulerAngles(CameraPose().LocalEulerAngles() + Vector3{0.0f, degrees, 0.0f});
}

}  // namespace Game::Cameras
