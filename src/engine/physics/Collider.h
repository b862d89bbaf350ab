#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/math/Geometry.h"
#include "engine/physics/PhysicsPart.h"

namespace Engine {

class FrictionMaterial;

namespace Physics {
struct Fixture;
struct Shape;
}  // namespace Physics

/// A shape that blocks, or that only notices when it is a trigger. It belongs to the nearest body on its object or
/// above it, and is static without one. Its object's layer decides what it meets.
///
/// Disabling it ends its contacts and overlaps without a word. Content must give it a size; one that code has shrunk to
/// nothing meets nothing until it grows again.
class Collider : public PhysicsPart {
public:
    static void Describe(TypeBuilder<Collider>& type);

    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);

    /// None is a friction of 0.6 without bounce.
    Ref<FrictionMaterial> Material() const { return material; }
    void SetMaterial(Ref<FrictionMaterial> newMaterial);

    /// Lets the two pass through each other, or no longer. Outlasts deactivation.
    void IgnoreCollisionWith(Collider& other, bool isIgnored = true);

    // All that follows answers for the present pose, also while the collider is inactive.

    /// None for a static collider.
    Ref<RigidBody> Body() const { return Holder(); }
    Bounds WorldBounds() const;
    /// The surface in the world, facing outwards. Round shapes come out faceted.
    List<std::array<Vector3, 3>> WorldTriangles() const;
    virtual bool IsConvex() const { return true; }

    /// For the other parts of this folder.
    std::optional<Physics::Shape> WorldShape() const;

protected:
    Collider();

    void OnContentLoaded() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CatchUp() override;

    /// The shape at this scale, placed in the object's unscaled frame. None when it has no size.
    virtual std::optional<Physics::Shape> BuildShape(Vector3 scale) const = 0;

    /// For the setters of subclasses.
    void SetMeasure(float& measure, float value);
    void SetMeasure(Vector3& measure, Vector3 value);
    void SetOffset(Vector3& offset, Vector3 value);

private:
    void OnHearingChanged() override { MarkStale(); }

    bool isTrigger = false;
    Ref<FrictionMaterial> material;

    std::unique_ptr<Physics::Fixture> fixture;
};

}  // namespace Engine
