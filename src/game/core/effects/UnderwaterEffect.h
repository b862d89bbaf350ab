#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Game {

/// Turns the fog and the background to the water's colour while the main camera is under the surface.
class UnderwaterEffect final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UnderwaterEffect>& type);

    /// None in a scene without one.
    static Engine::Ref<UnderwaterEffect> Instance();

    Engine::Color FogColor;
    float FogDensity = 0.0f;         ///< for fog that is not linear, which the engine does not draw
    float FogStartDistance = 30.0f;  ///< metres that can be seen under water

    /// Reports the height of the water. It is forgotten as soon as the camera is above it.
    void SetDepth(float surfaceHeight) { depth = surfaceHeight; }

    void EnableEffect();
    void DisableEffect();

    /// Chooses between the two by the camera's height; runs in every frame.
    void UnderwaterCameraEffect();

protected:
    void OnCreate() override { instance = this; }
    void OnFrame() override { UnderwaterCameraEffect(); }
    void OnDisable() override { DisableEffect(); }

private:
    static constexpr float NoWater = -1000.0f;

    Engine::Camera& GameCamera();

    static inline Engine::Ref<UnderwaterEffect> instance;

    Engine::Color noramalColor;
    float normalFogStart = 0.0f;
    float normalFogEnd = 0.0f;
    Engine::Ref<Engine::Camera> gameCamera;
    float depth = NoWater;
    bool effectEnabled = false;
};

}  // namespace Game
