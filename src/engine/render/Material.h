#pragma once

#include <filesystem>

#include "engine/render/MaterialProperties.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

enum class BlendMode {
    Opaque,  ///< it blends all the same while the alpha of the material's colour is below 1
    Alpha,
    Additive,
    Premultiplied,  ///< the shader has multiplied by alpha already, so one draw can both cover and add
    Multiply,
};

/// How a surface is coloured: a shader and values for it. It is shared, so a change shows on everything that uses it;
/// for one renderer alone there is `Renderer::Overrides`.
class Material : public DataAsset {
public:
    static void Describe(TypeBuilder<Material>& type);

    static constexpr std::string_view ColorName = "_Color";
    static constexpr std::string_view MainTextureName = "_MainTex";
    static constexpr std::string_view TintName = "_ColorTint";  ///< colours the vertices that have `Vertex::Tint`
    /// The main texture's scale (x, y) and offset (z, w); a renderer's override of it moves the texture on it alone.
    static constexpr std::string_view TilingName = "_MainTex_Tiling";

    /// A new asset. Throws when there is no such shader.
    static Material& Create(std::string shader, BlendMode blend = BlendMode::Opaque);

    /// The material in `slot`, which is created when there is none: for code that needs one of its own in every world.
    static const Material& Shared(Ref<Material>& slot, std::string_view shader, BlendMode blend);

    /// What a mesh without a material is drawn with: "Lit", white.
    static const Material& Standard();

    /// What a brush without a material paints with: "Unlit", white, blended.
    static const Material& Plain();

    static bool ShaderExists(std::string_view shader);

    std::string Shader = "Lit";                  ///< a file in content/shaders, without ".glsl"
    Engine::Color Color = Engine::Color::White;  ///< the property "_Color"
    Ref<Texture> MainTexture;                    ///< the property "_MainTex"
    Vector2 TextureScale = Vector2::One;         ///< multiplies texture coordinates, for patterns too
    Vector2 TextureOffset;                       ///< and is then added to them
    BlendMode Blend = BlendMode::Opaque;
    bool DoubleSided = false;  ///< of meshes; a painter's geometry always is
    bool DepthTest = true;     ///< without it the surface shows through walls
    bool ReceivesShadows = true;
    MaterialProperties Properties;  ///< all the others; "Lit" knows the colour "_Emission"

    float GetFloat(std::string_view name) const { return FindValue(name, nullptr).x; }
    Engine::Color GetColor(std::string_view name) const;
    void SetFloat(const std::string& name, float value) { Properties.SetFloat(name, value); }
    void SetVector(const std::string& name, Vector4 value) { Properties.SetVector(name, value); }
    void SetColor(const std::string& name, Engine::Color value);
    void SetTexture(const std::string& name, Ref<Texture> value);

    /// What the shader is given under a name, with a renderer's overrides if there are any.
    Vector4 FindValue(std::string_view name, const MaterialProperties* overrides) const;
    const Texture* FindTexture(std::string_view name, const MaterialProperties* overrides) const;
    bool IsTransparent(const MaterialProperties* overrides) const;

protected:
    void OnEnable() override;
};

/// content/shaders.
std::filesystem::path ShaderFolder();

}  // namespace Engine
