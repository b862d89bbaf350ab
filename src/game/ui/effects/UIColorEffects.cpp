/*
 * Gives a graphic a material of its own and sends it a few numbers each frame. The base makes the
 * material when it is enabled and releases it when it is disabled, while the classes derived from
 * it write their fields to the shader in UpdateShader. The two animations touch no material: they
 * change a public field of an effect, which passes it on at its next UpdateShader.
 */
#include "game/ui/effects/UIColorEffects.h"

#include "engine/base/TypeName.h"
#include "engine/render/Material.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Graphic.h"

using namespace Engine;

namespace Game {

void UISpriteColorBase::Describe(TypeBuilder<UISpriteColorBase>& type) {
    type.Field("m_Shader", &UISpriteColorBase::m_Shader);
}

void UISpriteColorBase::OnEnable() {
    uispriteRenderer = Find<Graphic>();
    if (!uispriteRenderer) {
        Log::Warning("'{0}' without UISpriteRenderer, disabled.", ShortTypeName(typeid(*this)));
    }
    // The order matters: CreateMaterial puts the material on the graphic, and UpdateShader writes
    // to it without a check. Updating here already spares the graphic a first frame with the
    // shader's default numbers.
    if (uispriteRenderer && CreateMaterial()) {
        Initialize();
        UpdateShader();
    } else {
        SetEnabled(false);
    }
}

bool UISpriteColorBase::CreateMaterial() {
    // The type is polymorphic, so typeid gives the derived class, and the warnings and the
    // material's name tell which effect is meant.
    const std::string name = ShortTypeName(typeid(*this));
    if (m_Shader.empty()) {
        Log::Warning("Failed to load '{0}', {1} disabled.", "Shader", name);
        return false;
    }
    if (!Material::ShaderExists(m_Shader)) {
        Log::Warning("Shader '{0}' not supported, {1} disabled.", m_Shader, name);
        return false;
    }

    material = Material::Create(m_Shader, BlendMode::Alpha);
    material->SetAssetName("UISprite/" + name);
    // The look of the graphic's present material is carried over before it is replaced, so that
    // only the shader differs. A graphic without one keeps the new material's defaults.
    if (const Ref<Material> before = uispriteRenderer->Material) {
        material->Color = before->Color;
        material->TextureOffset = before->TextureOffset;
        material->TextureScale = before->TextureScale;
        material->Properties = before->Properties;
    }
    uispriteRenderer->Material = material;
    return true;
}

void UISpriteColorBase::OnFrame() {
    // Other code may have taken the material off the graphic since, and UpdateShader would then
    // dereference null.
    if (uispriteRenderer && uispriteRenderer->Material) {
        UpdateShader();
    }
}

void UISpriteColorBase::OnDisable() {
    // A material exists only if OnEnable found a graphic, so this one check covers both. The
    // graphic lets go of it before the release, so that it does not hold on to a released one.
    if (material) {
        uispriteRenderer->Material = nullptr;
        Assets::Release(material);
    }
}

void UIColorShine::Describe(TypeBuilder<UIColorShine>& type) {
    type.Inherits<UISpriteColorBase>();
    type.Field("m_LocationPropertyName", &UIColorShine::m_LocationPropertyName);
    type.Field("m_ShineWidthPropertyName", &UIColorShine::m_ShineWidthPropertyName);
    type.Field("m_EmissionPropertyName", &UIColorShine::m_EmissionPropertyName);
    type.Field("shinePositon", &UIColorShine::shinePositon);
    type.Field("shineWidth", &UIColorShine::shineWidth);
    type.Field("shineEmission", &UIColorShine::shineEmission);
}
REGISTER_CLASS(UIColorShine);

void UIColorShine::UpdateShader() {
    Material& shine = *uispriteRenderer->Material;
    shine.SetFloat(m_LocationPropertyName, shinePositon);
    shine.SetFloat(m_ShineWidthPropertyName, shineWidth);
    shine.SetFloat(m_EmissionPropertyName, shineEmission);
}

void UIColorBlackWhite::Describe(TypeBuilder<UIColorBlackWhite>& type) {
    type.Inherits<UISpriteColorBase>();
    type.Field("m_MixColorPropertyName", &UIColorBlackWhite::m_MixColorPropertyName);
    type.Field("mixFactor", &UIColorBlackWhite::mixFactor);
}
REGISTER_CLASS(UIColorBlackWhite);

void UIColorBlackWhite::UpdateShader() {
    uispriteRenderer->Material->SetFloat(m_MixColorPropertyName, mixFactor);
}

void ShineAnimation::Describe(TypeBuilder<ShineAnimation>& type) {
    type.Field("animCurve", &ShineAnimation::animCurve);
    type.Field("speed", &ShineAnimation::speed);
    type.Field("m_UIColorShine", &ShineAnimation::m_UIColorShine);
}
REGISTER_CLASS(ShineAnimation);

void ShineAnimation::OnFrame() {
    // The speed scales the curve's time and not its values: at speed 2, half a second after
    // enabling, the curve is read at 1.
    t += speed * Time::UnscaledDelta();
    m_UIColorShine->shinePositon = animCurve.Evaluate(t);
}

void BlackWhiteAmimation::Describe(TypeBuilder<BlackWhiteAmimation>& type) {
    type.Field("speed", &BlackWhiteAmimation::speed);
    type.Field("targetFactor", &BlackWhiteAmimation::targetFactor);
    type.Field("m_UIColor", &BlackWhiteAmimation::m_UIColor);
    type.Method("SetBlackWhite", &BlackWhiteAmimation::SetBlackWhite);
}
REGISTER_CLASS(BlackWhiteAmimation);

void BlackWhiteAmimation::OnFrame() {
    // Each frame takes a share of what is left, so the change slows down near its end: at speed 1
    // and 0.1 seconds a frame, 0 goes to 0.1, then 0.19 on the way to 1.
    m_UIColor->mixFactor = Math::Lerp(m_UIColor->mixFactor, targetFactor, Time::UnscaledDelta() * speed);
}

}  // namespace Game
