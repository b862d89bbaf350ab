/*
 * Answers whether a box in the plane overlaps a flat collider. Enabled colliders enter themselves
 * in a list held by a system and leave it when disabled; AnyOverlaps walks that list, filters by
 * layer and asks each shape.
 */
#include "engine/physics/FlatColliders.h"

#include "engine/scene/Essentials.h"
#include "engine/scene/System.h"

namespace Engine {

namespace {

struct FlatWorld final : System {
    FlatWorld() : System("flat colliders") {}

    List<Ref<FlatCollider>> Colliders;
};

}  // namespace

bool FlatCollider::AnyOverlaps(const Rect& box, LayerMask layers) {
    constexpr float Rounding = 1e-4f;
    return std::ranges::any_of(SystemOf<FlatWorld>().Colliders, [&](const Ref<FlatCollider>& collider) {
        // Shrinking the box keeps rounding from turning touching edges into an overlap.
        return layers.Contains(collider->GetObject().Layer()) && collider->Overlaps(box.Grown(-Rounding));
    });
}

void FlatCollider::OnEnable() {
    SystemOf<FlatWorld>().Colliders.push_back(this);
}

void FlatCollider::OnDisable() {
    SystemOf<FlatWorld>().Colliders.Remove(this);
}

REGISTER_CLASS(FlatBoxCollider);

void FlatBoxCollider::Describe(TypeBuilder<FlatBoxCollider>& type) {
    type.Field("Size", &FlatBoxCollider::Size);
}

bool FlatBoxCollider::Overlaps(const Rect& box) const {
    const Vector2 center = GetTransform().Position().XY();
    const Vector2 half = Vector2::Scale(Size, GetTransform().WorldScale().XY()) / 2.0f;
    return Rect::FromCorners(center - half, center + half).Overlaps(box);
}

REGISTER_CLASS(FlatCircleCollider);

void FlatCircleCollider::Describe(TypeBuilder<FlatCircleCollider>& type) {
    type.Field("Radius", &FlatCircleCollider::Radius);
}

bool FlatCircleCollider::Overlaps(const Rect& box) const {
    const Vector2 center = GetTransform().Position().XY();
    // Clamping the centre to the box gives the box's nearest point. For a centre of (2, 0) and a
    // box from (-1, -1) to (1, 1) that is (1, 0), at distance 1, so a radius of 1 only touches. A
    // centre inside is its own nearest point, at distance 0.
    const Vector2 nearest = Vector2::Min(Vector2::Max(center, box.Min()), box.Max());
    return Vector2::Distance(center, nearest) < Radius * GetTransform().WorldScale().x;
}

}  // namespace Engine
