#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
class Material;
}  // namespace Engine

namespace Game {

/// The base of the effects that give the graphic beside them a material of their own while they are enabled.
class UISpriteColorBase : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UISpriteColorBase>& type);

    std::string m_Shader;  ///< "WidgetShine", "WidgetGrey"

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    virtual void Initialize() {}
    virtual void UpdateShader() = 0;

    Engine::Ref<Engine::Graphic> uispriteRenderer;

private:
    bool CreateMaterial();

    Engine::Ref<Engine::Material> material;
};

/// A band of light across a graphic.
class UIColorShine final : public UISpriteColorBase {
public:
    static void Describe(Engine::TypeBuilder<UIColorShine>& type);

    std::string m_LocationPropertyName = "_ShineLocation";
    std::string m_ShineWidthPropertyName = "_ShineWidth";
    std::string m_EmissionPropertyName = "_EmissionGain";
    float shinePositon = 0.0f;  ///< from 0 to 1 across the graphic
    float shineWidth = 0.01f;
    float shineEmission = 0.3f;

protected:
    void UpdateShader() override;
};

/// Drains a graphic's colour.
class UIColorBlackWhite final : public UISpriteColorBase {
public:
    static void Describe(Engine::TypeBuilder<UIColorBlackWhite>& type);

    std::string m_MixColorPropertyName = "_MixFactor";
    float mixFactor = 0.0f;  ///< from 0, in colour, to 1, grey

protected:
    void UpdateShader() override;
};

/// Moves a shine, also in a pause.
class ShineAnimation final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShineAnimation>& type);

    Engine::Curve animCurve;  ///< the shine's position, by seconds since it was enabled
    float speed = 1.0f;
    Engine::Ref<UIColorShine> m_UIColorShine;

protected:
    void OnEnable() override { t = 0.0f; }
    void OnFrame() override;

private:
    float t = 0.0f;
};

/// Eases a graphic to grey and back, also in a pause.
class BlackWhiteAmimation final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BlackWhiteAmimation>& type);

    float speed = 1.0f;  ///< the share of the way that a second takes
    float targetFactor = 0.0f;
    Engine::Ref<UIColorBlackWhite> m_UIColor;

    void SetBlackWhite(bool isGrey) { targetFactor = isGrey ? 1.0f : 0.0f; }

protected:
    void OnFrame() override;
};

}  // namespace Game
