#include "game/ui/effects/RingOverHero.h"

#include <optional>
#include <utility>

#include "engine/physics/Queries.h"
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

/// Whether something built, a prop or a car stands on the line from the lens to that point: then it hides the ring
/// there. People and the ground do not count.
bool IsWalledOff(Vector3 lens, Vector3 point) {
    constexpr float Lift = 0.05f;  // metres above the ground, which the line would graze
    constexpr float Short = 0.3f;  // metres before the point, where the ring's own ground lies
    static const QueryFilter Solid{
        LayerMask::Of({"Default", "Building", "SimpleStaticObject", "BigDynamic", "SmallDynamic"}), Triggers::Ignore};
    const Vector3 to = point + Vector3::Up * Lift;
    const Vector3 toLens = lens - to;
    if (toLens.Length() <= Short) {
        return false;
    }
    return Physics::Linecast(lens, to + toLens.Normalized() * Short, Solid).has_value();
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
    if (!std::exchange(isRestKnown, true)) {
        restPosition = transform.LocalPosition();
        restScale = transform.LocalScale();
    }
    transform.SetLocalPosition(restPosition);
    transform.SetLocalScale(restScale);
    const Vector3 middle = transform.Position();
    const float radius = Radius * std::abs(transform.WorldScale().x);
    std::optional<Vector3> hidden;
    if (hero && camera) {
        const float beyond = Vector3::Distance(hero->Position().WithY(0.0f), middle.WithY(0.0f)) - radius;
        if (beyond > 0.0f && beyond < Reach) {
            hidden = HiddenBehind(hero->Position(), camera->GetTransform().Position(), middle, radius);
        }
    }
    const Vector3 onRing = hidden ? middle + *hidden : middle;
    IsShown = hidden && !IsWalledOff(camera->GetTransform().Position(), onRing);
    renderer->SetEnabled(IsShown);
    if (!IsShown) {
        return;
    }
    transform.SetRotation(Quaternion::LookRotation(hidden->Normalized()));
    // It is drawn with the depth test, so that what stands before the hero hides it, as it hides him; but pulled
    // toward the lens to just before him, where it shows over him. Shrunk about the lens as it comes, it covers the
    // very pixels of the ring that he hides.
    constexpr float HeroDepth = 0.6f;  // metres from his middle to his front, cape and arms too
    const Vector3 lens = camera->GetTransform().Position();
    const float toRing = Vector3::Distance(lens, onRing);
    const float toHero = Vector3::Distance(lens, hero->Position() + Vector3::Up * HeroMiddle) - HeroDepth;
    if (toRing <= 0.0f || toHero <= 0.0f || toHero >= toRing) {
        return;
    }
    const float pull = toHero / toRing;
    transform.SetPosition(lens + (transform.Position() - lens) * pull);
    transform.SetLocalScale(restScale * pull);
}

}  // namespace Game
