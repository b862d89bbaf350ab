/*
 * Keeps each enabled renderer in the stage's list and answers how it is to be coloured. `OnEnable`
 * and `OnDisable` maintain the rule that `placeOnStage` is the renderer's index in that list, or
 * -1 while it is not there. The colour queries let `Overrides` win over the material, or over the
 * standard one where none is set.
 */
#include "engine/render/Renderer.h"

#include "engine/reflection/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Stage.h"

namespace Engine {

REGISTER_CLASS(Renderer);

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("Material", &Renderer::Material);
    type.Field("LaterMaterials", &Renderer::LaterMaterials);
    type.Field("Overrides", &Renderer::Overrides);
    type.Field("DrawDistance", &Renderer::DrawDistance);
    type.Field("SortingOrder", &Renderer::SortingOrder);
    type.Field("CastsShadows", &Renderer::CastsShadows);
    type.Field("Static", &Renderer::Static);
    type.Property("Alpha", [](const Renderer& self) { return self.ShownColor().a; });
}

List<Ref<Material>> Renderer::Materials() const {
    List<Ref<Engine::Material>> materials{Material};
    materials.insert(materials.end(), LaterMaterials.begin(), LaterMaterials.end());
    return materials;
}

void Renderer::SetMaterials(std::span<const Ref<Engine::Material>> materials) {
    Material = materials.empty() ? nullptr : materials.front();
    // An empty span has no first entry to skip, so both places end up empty.
    LaterMaterials.assign(materials.begin() + (materials.empty() ? 0 : 1), materials.end());
}

const Material* Renderer::MaterialOfPart(std::size_t part) const {
    // With two later materials, parts 1 and 2 take entries 0 and 1, while parts 0 and 3 take
    // `Material`.
    const bool hasOwn = part > 0 && part <= LaterMaterials.size();
    return hasOwn ? LaterMaterials[part - 1].Get() : Material.Get();
}

const Material& Renderer::MaterialOrStandard() const {
    return Material ? *Material : Material::Standard();
}

Color Renderer::ShownColor() const {
    const Vector4 shown = MaterialOrStandard().FindValue(Material::ColorName, &Overrides);
    return {shown.x, shown.y, shown.z, shown.w};
}

bool Renderer::IsTransparent() const {
    return MaterialOrStandard().IsTransparent(&Overrides);
}

bool Renderer::ThrowsShadow() const {
    // The blend mode is the material's own; `Overrides` has no say here.
    return CastsShadows && HasMesh() && MaterialOrStandard().Blend == BlendMode::Opaque;
}

Color Renderer::Tint() const {
    const Color* overridden = Overrides.Colors.Find(Material::TintName);
    return overridden ? *overridden : MaterialOrStandard().GetColor(Material::TintName);
}

void Renderer::OnEnable() {
    List<Renderer*>& renderers = SystemOf<Stage>().Renderers;
    placeOnStage = renderers.Count();
    renderers.push_back(this);
}

void Renderer::OnDisable() {
    if (placeOnStage < 0) {
        return;
    }
    List<Renderer*>& renderers = SystemOf<Stage>().Renderers;
    // The last renderer fills the gap, which spares shifting the others but changes their order:
    // removing place 1 of 5 moves the one at 4 there.
    renderers.back()->placeOnStage = placeOnStage;
    renderers[placeOnStage] = renderers.back();
    renderers.pop_back();
    // This comes last because a renderer at the end of the list has just had its own place written
    // back by the swap.
    placeOnStage = -1;
}

}  // namespace Engine
