/*
 * Sets the wall's colour after each frame from the camera's distance to it. DistanceToWall
 * measures in the tube's own space and scales back to metres, and OnAfterFrame turns the result
 * into a brightness that it lays over the renderer's colour.
 */
#include "game/ui/effects/LightWallFade.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

void LightWallFade::Describe(TypeBuilder<LightWallFade>& type) {
    type.Field("FadeDistance", &LightWallFade::FadeDistance);
    type.Field("ClearDistance", &LightWallFade::ClearDistance);
    type.State("Brightness", &LightWallFade::Brightness);
}
REGISTER_CLASS(LightWallFade);

float LightWallFade::DistanceToWall(Vector3 point) const {
    const Transform& transform = GetTransform();
    const Vector3 local = transform.InverseTransformPoint(point);
    const Vector3 scale = transform.WorldScale();
    // Scaled by (2, 3, 2), a point at local (2, 1.5, 0) lies 2 metres across and 1.5 beyond the
    // top, so 2.5 away. The x scale serves for both level directions, so x and z must be scaled
    // alike.
    const float across = std::abs(local.XZ().Length() - 1.0f) * std::abs(scale.x);
    const float beyond = std::max({0.0f, -local.y, local.y - 1.0f}) * std::abs(scale.y);
    return std::sqrt(across * across + beyond * beyond);
}

void LightWallFade::OnAfterFrame() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Renderer> renderer = Find<Renderer>();
    if (!camera || !renderer) {
        return;
    }
    const float distance = DistanceToWall(camera->GetTransform().Position());
    Brightness = Math::SmoothStep(0.0f, 1.0f, Math::InverseLerp(ClearDistance, FadeDistance, distance));
    // Read from the material and not from the override, or the dimming would multiply itself frame
    // after frame.
    const Color full = renderer->MaterialOrStandard().Color;
    renderer->Overrides.SetColor(std::string(Material::ColorName),
                                 {full.r * Brightness, full.g * Brightness, full.b * Brightness, full.a * Brightness});
}

}  // namespace Game
