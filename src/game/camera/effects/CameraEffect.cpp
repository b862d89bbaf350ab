#include "game/camera/effects/CameraEffect.h"

#include "engine/render/Camera.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/utilities/CameraMath.h"
#include "game/camera/utilities/Interpolation.h"

using namespace Engine;

namespace Game::Cameras {

void CameraEffect::Describe(TypeBuilder<CameraEffect>& type) {
    type.Field("Loop", &CameraEffect::Loop);
    type.Field("Length", &CameraEffect::Length);
    type.Field("FadeIn", &CameraEffect::FadeIn);
    type.Field("FadeOut", &CameraEffect::FadeOut);
    type.State("fadeState", &CameraEffect::fadeState);
    type.Property("Playing", &CameraEffect::Playing);
    type.Method("Play", &CameraEffect::Play);
    type.Method("Stop", &CameraEffect::Stop);
}

void CameraEffect::JoinManager() {
    if (!viewCamera) {
        EffectManager::Instance()->Register(this);
        Init();
    }
}

void CameraEffect::Init() {
    playing = false;
    viewCamera = CameraManager::Instance()->ViewCamera;
}

void CameraEffect::Play() {
    playing = true;
    timeout = 0.0f;
    FadeIn = Math::Clamp(FadeIn, 0.0f, Length);
    FadeOut = Math::Clamp(FadeOut, 0.0f, Length);
    OnPlay();
}

void CameraEffect::Stop() {
    playing = false;
    OnStop();
}

void CameraEffect::Delete() {
    EffectManager::Instance()->Delete(this);
}

void CameraEffect::PostUpdate() {
    timeout += Time::Delta();
    timeoutNormalized = CameraMath::Progress(timeout, Length);
    UpdateFades();
    if (timeout > Length && Loop) {
        Play();
    } else if (timeout > Length) {
        Stop();
    }
    OnUpdate();
}

void CameraEffect::UpdateFades() {
    const float fadeOutStart = Length - FadeOut;
    fadeInNormalized = CameraMath::Progress(timeout, FadeIn);
    fadeOutNormalized = Math::InverseLerp(fadeOutStart, Length, timeout);
    if (FadeOut > 0.0f && timeout > fadeOutStart) {
        fadeState = FadeState::FadeOut;
    } else {
        fadeState = timeout < FadeIn ? FadeState::FadeIn : FadeState::Full;
    }
}

float CameraEffect::Envelope(float amplitude) const {
    switch (fadeState) {
        case FadeState::FadeIn:
            return Interpolation::LerpS3(0.0f, amplitude, 1.0f - fadeInNormalized);
        case FadeState::FadeOut:
            return Interpolation::LerpS2(amplitude, 0.0f, fadeOutNormalized);
        case FadeState::Full:
            break;
    }
    return amplitude;
}

Transform& CameraEffect::CameraPose() const {
    return viewCamera->GetTransform();
}

}  // namespace Game::Cameras
