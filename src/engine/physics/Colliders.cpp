/*
 * Turns the measures of boxes, spheres and capsules into shapes at a given scale. Each BuildShape
 * scales the centre with its sign, so mirroring moves it to the other side, but scales sizes by
 * the absolute value. The result passes through IfSized, which drops shapes too thin to collide.
 */
#include "engine/physics/Colliders.h"

#include "engine/physics/geometry/Shape.h"
#include "engine/reflection/Describe.h"

namespace Engine {

REGISTER_CLASS(BoxCollider);
REGISTER_CLASS(SphereCollider);
REGISTER_CLASS(CapsuleCollider);

using Physics::Shape;

namespace {

std::optional<Shape> IfSized(const Shape& shape) {
    return shape.InnerRadius() > TinyLength ? std::optional(shape) : std::nullopt;
}

}  // namespace

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Inherits<Collider>();
    type.Field("Center", &BoxCollider::center);
    type.Field("Size", &BoxCollider::size);
}

std::optional<Shape> BoxCollider::BuildShape(Vector3 scale) const {
    // Shape::Box takes half extents: a size of 1 at a scale of -2 gives 1 * 2 / 2 = 1 on that
    // axis.
    return IfSized(Shape::Box({Vector3::Scale(center, scale), {}}, Vector3::Scale(size, Physics::Abs(scale)) / 2.0f));
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Inherits<Collider>();
    type.Field("Center", &SphereCollider::center);
    type.Field("Radius", &SphereCollider::radius);
}

std::optional<Shape> SphereCollider::BuildShape(Vector3 scale) const {
    const Vector3 growth = Physics::Abs(scale);
    return IfSized(Shape::Sphere(Vector3::Scale(center, scale), radius * std::max({growth.x, growth.y, growth.z})));
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Inherits<Collider>();
    type.Field("Center", &CapsuleCollider::center);
    type.Field("Radius", &CapsuleCollider::radius);
    type.Field("Height", &CapsuleCollider::height);
    type.Field("Axis", &CapsuleCollider::axis);
}

void CapsuleCollider::SetAxis(CapsuleAxis value) {
    axis = value;
    MarkStale();
}

std::optional<Shape> CapsuleCollider::BuildShape(Vector3 scale) const {
    const int along = static_cast<int>(axis);
    const Vector3 growth = Physics::Abs(scale);
    // The two axes across the capsule, found by wrapping around: for Y (1) they are 2 and 0.
    const float scaledRadius = radius * std::max(growth[(along + 1) % 3], growth[(along + 2) % 3]);
    Vector3 toEnd;
    // Half the height less the round cap. Radius 0.5 and height 2 give 0.5, so the tips lie at 1;
    // with a radius of 1.5 the result would be -0.5, and the clamp leaves a sphere.
    toEnd[along] = std::max(0.0f, height * growth[along] / 2.0f - scaledRadius);
    const Vector3 middle = Vector3::Scale(center, scale);
    return IfSized(Shape::Capsule(middle - toEnd, middle + toEnd, scaledRadius));
}

}  // namespace Engine
