/*
 * Compares the camera's height with the last reported water height in every frame, and swaps the
 * scene's fog and camera background on each crossing. Going under saves the normal fog and coming
 * up writes it back. The effectEnabled flag pairs the two, so repeated calls do nothing.
 */
#include "game/core/effects/UnderwaterEffect.h"

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

void UnderwaterEffect::Describe(TypeBuilder<UnderwaterEffect>& type) {
    type.Field("FogColor", &UnderwaterEffect::FogColor);
    type.Field("FogDensity", &UnderwaterEffect::FogDensity);
    type.Field("FogStartDistance", &UnderwaterEffect::FogStartDistance);
    type.State("depth", &UnderwaterEffect::depth);
    type.State("effectEnabled", &UnderwaterEffect::effectEnabled);
    type.Method("SetDepth", &UnderwaterEffect::SetDepth);
}
REGISTER_CLASS(UnderwaterEffect);

Ref<UnderwaterEffect> UnderwaterEffect::Instance() {
    if (!instance) {
        instance = FindInScene<UnderwaterEffect>();
    }
    return instance;
}

void UnderwaterEffect::UnderwaterCameraEffect() {
    constexpr float LeastSubmersion = 0.1f;
    // With the surface at 5, the effect is on while the camera is at 4.9 or lower.
    if (depth >= GameCamera().GetTransform().Position().y + LeastSubmersion) {
        EnableEffect();
    } else {
        DisableEffect();
        // After this a new SetDepth is needed before the effect can start again.
        depth = NoWater;
    }
}

void UnderwaterEffect::EnableEffect() {
    constexpr float ClearShare = 0.25f;
    // A second pass would save the underwater fog as the normal one.
    if (std::exchange(effectEnabled, true)) {
        return;
    }
    Lighting& lighting = Lighting::Current();
    noramalColor = std::exchange(lighting.FogColor, FogColor);
    // At 30 metres the fog begins at 7.5 and is complete at 30.
    normalFogStart = std::exchange(lighting.FogStart, FogStartDistance * ClearShare);
    normalFogEnd = std::exchange(lighting.FogEnd, FogStartDistance);
    GameCamera().Clear = ClearMode::Color;
    GameCamera().Background = FogColor;
}

void UnderwaterEffect::DisableEffect() {
    if (!std::exchange(effectEnabled, false)) {
        return;
    }
    Lighting& lighting = Lighting::Current();
    lighting.FogColor = noramalColor;
    lighting.FogStart = normalFogStart;
    lighting.FogEnd = normalFogEnd;
    // Tests the reference instead of calling GameCamera(), which dereferences what it finds: the
    // camera may be gone by now.
    if (gameCamera) {
        gameCamera->Clear = ClearMode::Sky;
    }
}

Camera& UnderwaterEffect::GameCamera() {
    if (!gameCamera) {
        gameCamera = Camera::Main();
    }
    return *gameCamera;
}

}  // namespace Game
