/*
 * Paints one pixel per named colour, in the order of `Colors`, and makes that row the main texture
 * when the material is enabled.
 */
#include "art/texture/SwatchMaterial.h"

#include "art/mesh/Palette.h"
#include "engine/reflection/Describe.h"
#include "engine/render/Texture.h"

namespace Art {

using namespace Engine;

REGISTER_CLASS(SwatchMaterial);

void SwatchMaterial::Describe(TypeBuilder<SwatchMaterial>& type) {
    type.Inherits<Material>();
    type.Field("Colors", &SwatchMaterial::Colors);
}

void SwatchMaterial::OnEnable() {
    Material::OnEnable();
    Image row(Colors.Count(), 1);
    int column = 0;
    for (const auto& [name, description] : Colors) {
        row.At(column++, 0) = Palette::Find(description).Color;
    }
    MainTexture = Texture::Create(std::move(row));
    // Nearest filtering keeps neighbouring swatches from blending into each other.
    MainTexture->Filter = TextureFilter::Nearest;
}

}  // namespace Art
