#include "game/ui/effects/RingOverHero.h"

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"
#include "game/core/CoreLinks.h"

using namespace Engine;

namespace Game {

void RingOverHero::Describe(TypeBuilder<RingOverHero>& type) {
    type.Field("Radius", &RingOverHero::Radius);
    type.Field("Reach", &RingOverHero::Reach);
    type.State("IsShown", &RingOverHero::IsShown);
}
REGISTER_CLASS(RingOverHero);

namespace {

/// Where, from the ring's middle on the ground, the lens's line through the hero first meets a ring of that radius
/// beyond him; none when it passes by or the ring is not before him.
std::optional<Vector3> HiddenBehind(Vector3 hero, Vector3 lens, Vector3 middle, float radius) {
    const Vector3 sight = (hero - lens).WithY(0.0f);
    if (sight.LengthSquared() <= 0.0f) {
        return std::nullopt;
    }
    const Vector3 along = sight.Normalized();
    const Vector3 from = (hero - middle).WithY(0.0f);
    const float half = Vector3::Dot(from, along);
    const float square = half * half - (from.LengthSquared() - radius * radius);
    if (square < 0.0f) {
        return std::nullopt;
    }
    const float ahead = -half - std::sqrt(square);
    return ahead >= 0.0f ? std::optional(from + along * ahead) : std::nullopt;
}

}  // namespace

void RingOverHero::OnAfterFrame() {
    const Ref<Renderer> renderer = Find<Renderer>();
    if (!renderer) {
        return;
    }
    const Ref<Transform> hero = CoreLinks::Hero();
    const Ref<Camera> camera = Camera::Main();
    Transform& transform = GetTransform();
    const Vector3 middle = transform.Position();
    const float radius = Radius * std::abs(transform.WorldScale().x);
    std::optional<Vector3> hidden;
    if (hero && camera) {
        const float beyond = Vector3::Distance(hero->Position().WithY(0.0f), middle.WithY(0.0f)) - radius;
        if (beyond > 0.0f && beyond < Reach) {
            hidden = HiddenBehind(hero->Position(), camera->GetTransform().Position(), middle, radius);
        }
    }
    IsShown = hidden.has_value();
    renderer->SetEnabled(IsShown);
    if (hidden) {
        transform.SetRotation(Quaternion::LookRotation(hidden->Normalized()));
    }
}

}  // namespace Game
