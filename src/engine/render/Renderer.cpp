#include "engine/render/Renderer.h"

#include "engine/reflection/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Stage.h"

namespace Engine {

REGISTER_CLASS(Renderer);

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("Material", &Renderer::Material);
    type.Field("Overrides", &Renderer::Overrides);
    type.Field("DrawDistance", &Renderer::DrawDistance);
    type.Field("SortingOrder", &Renderer::SortingOrder);
    type.Field("CastsShadows", &Renderer::CastsShadows);
    type.Field("Static", &Renderer::Static);
}

const Material& Renderer::MaterialOrStandard() const {
    return Material ? *Material : Material::Standard();
}

bool Renderer::IsTransparent() const {
    return MaterialOrStandard().IsTransparent(&Overrides);
}

bool Renderer::ThrowsShadow() const {
    return CastsShadows && MaterialOrStandard().Blend == BlendMode::Opaque;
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
    renderers.back()->placeOnStage = placeOnStage;
    renderers[placeOnStage] = renderers.back();
    renderers.pop_back();
    placeOnStage = -1;
}

}  // namespace Engine
