#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/scene/Component.h"

namespace Game::PostEffect {

/// Beside a camera, redraws its picture as pen strokes: the darker a place, the more of them cross there.
class PostEffectDrawingCrosshatch final : public Engine::Component, public Engine::ImageEffect {
public:
    static void Describe(Engine::TypeBuilder<PostEffectDrawingCrosshatch>& type);

    static inline float ChangeWidth = 0.0f;  ///< what `Width` follows from the start on

    std::string ScShader = "PostEffect/Drawing_Crosshatch";  ///< without such a shader the picture stays as it is
    float Width = 2.0f;                                      ///< pixels across a stroke

    const Engine::Material* PrepareEffect(Engine::Vector2 pictureSize) override;

protected:
    void OnStart() override { ChangeWidth = Width; }
    void OnFrame() override { Width = ChangeWidth; }
    void OnDisable() override;

private:
    float timeX = 1.0f;
    Engine::Ref<Engine::Material> scMaterial;
};

}  // namespace Game::PostEffect
