/*
 * Holds a material's look and answers a shader's questions about it by name. A lookup tries one
 * renderer's overrides first, then the material's own fields, then its free `Properties`. The
 * setters sort values by the same names, so that what is set is what a lookup finds. The
 * ready-made materials go through `Shared`, which creates them on demand, and creation checks that
 * the shader's file exists.
 */
#include "engine/render/Material.h"

#include "engine/reflection/Describe.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/content/Content.h"

namespace Engine {

REGISTER_CLASS(Material);

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("Shader", &Material::Shader);
    type.Field("Color", &Material::Color);
    type.Field("MainTexture", &Material::MainTexture);
    type.Field("TextureScale", &Material::TextureScale);
    type.Field("TextureOffset", &Material::TextureOffset);
    type.Field("Blend", &Material::Blend);
    type.Field("DoubleSided", &Material::DoubleSided);
    type.Field("DepthTest", &Material::DepthTest);
    type.Field("ReceivesShadows", &Material::ReceivesShadows);
    type.Field("Properties", &Material::Properties);
}

Material& Material::Create(std::string shader, BlendMode blend) {
    Material& material = Assets::Create<Material>();
    material.Shader = std::move(shader);
    material.Blend = blend;
    // `Assets::Create` returns the material before it has this shader's name, so the check is run
    // here, on the name just given. It throws when the file is missing.
    material.OnEnable();
    return material;
}

const Material& Material::Shared(Ref<Material>& slot, std::string_view shader, BlendMode blend) {
    // Tested at each call and not just the first, as the slots of `Standard` and `Plain` are
    // static and can outlive the material they refer to.
    if (!slot) {
        slot = Create(std::string(shader), blend);
    }
    return *slot;
}

const Material& Material::Standard() {
    static Ref<Material> slot;
    return Shared(slot, "Lit", BlendMode::Opaque);
}

const Material& Material::Plain() {
    static Ref<Material> slot;
    return Shared(slot, "Unlit", BlendMode::Alpha);
}

bool Material::ShaderExists(std::string_view shader) {
    return std::filesystem::exists(ShaderFolder() / fmt::format("{}.glsl", shader));
}

void Material::OnEnable() {
    if (!ShaderExists(Shader)) {
        throw Error("there is no shader \"{}\"", Shader);
    }
}

Color Material::GetColor(std::string_view name) const {
    const Vector4 value = FindValue(name, nullptr);
    return {value.x, value.y, value.z, value.w};
}

// "_Color" must go to the field: `FindValue` reads the field first, so an entry of that name in
// `Properties.Colors` would never be seen.
void Material::SetColor(const std::string& name, Engine::Color value) {
    (name == ColorName ? Color : Properties.Colors[name]) = value;
}

void Material::SetTexture(const std::string& name, Ref<Texture> value) {
    (name == MainTextureName ? MainTexture : Properties.Textures[name]) = value;
}

// The names with fields of their own come before `Properties`. A scale of (2, 2) with an offset of
// (0.5, 0) is given to the shader as (2, 2, 0.5, 0).
Vector4 Material::FindValue(std::string_view name, const MaterialProperties* overrides) const {
    if (const std::optional<Vector4> overridden = overrides ? overrides->FindValue(name) : std::nullopt) {
        return *overridden;
    }
    if (name == ColorName) {
        return ToVector(Color);
    }
    if (name == TilingName) {
        return {TextureScale.x, TextureScale.y, TextureOffset.x, TextureOffset.y};
    }
    // An unset tint must be white, since it is multiplied in and zero would blacken the tinted
    // vertices. Other unset names give zero.
    return Properties.FindValue(name).value_or(name == TintName ? ToVector(Color::White) : Vector4{});
}

const Texture* Material::FindTexture(std::string_view name, const MaterialProperties* overrides) const {
    // This points to the entry, not to the texture, so an override with an empty reference still
    // hides the material's own texture.
    const Ref<Texture>* found = overrides ? overrides->Textures.Find(name) : nullptr;
    if (!found) {
        found = name == MainTextureName ? &MainTexture : Properties.Textures.Find(name);
    }
    return found ? found->Get() : nullptr;
}

bool Material::IsTransparent(const MaterialProperties* overrides) const {
    // The alpha is looked up with the overrides, so an opaque material turns transparent for just
    // the renderer that overrides "_Color" with an alpha of 0.5.
    return Blend != BlendMode::Opaque || !DepthTest || FindValue(ColorName, overrides).w < 1.0f;
}

std::filesystem::path ShaderFolder() {
    return Content::Folder() / "shaders";
}

}  // namespace Engine
