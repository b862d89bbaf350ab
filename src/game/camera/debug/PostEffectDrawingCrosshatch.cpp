#include "game/camera/debug/PostEffectDrawingCrosshatch.h"

#include "engine/render/Material.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::PostEffect {

REGISTER_CLASS(PostEffectDrawingCrosshatch);

void PostEffectDrawingCrosshatch::Describe(TypeBuilder<PostEffectDrawingCrosshatch>& type) {
    type.State("ChangeWidth", &PostEffectDrawingCrosshatch::ChangeWidth);
    type.Field("ScShader", &PostEffectDrawingCrosshatch::ScShader);
    type.Field("Width", &PostEffectDrawingCrosshatch::Width);
}

const Material* PostEffectDrawingCrosshatch::PrepareEffect(Vector2 pictureSize) {
    constexpr float LongestTime = 100.0f;
    if (!scMaterial) {
        if (!Material::ShaderExists(ScShader)) {
            return nullptr;
        }
        scMaterial = Material::Create(ScShader);
    }
    timeX += Time::Delta();
    if (timeX > LongestTime) {
        timeX = 0.0f;
    }
    scMaterial->SetFloat("_TimeX", timeX);
    scMaterial->SetFloat("_Distortion", Width);
    scMaterial->SetVector("_ScreenResolution", {pictureSize.x, pictureSize.y, 0.0f, 0.0f});
    return &*scMaterial;
}

void PostEffectDrawingCrosshatch::OnDisable() {
    if (scMaterial) {
        Assets::Release(scMaterial);
    }
}

}  // namespace Game::PostEffect
