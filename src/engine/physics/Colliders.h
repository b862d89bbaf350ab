/*
 * Declares the three colliders that are described by a few numbers. Their setters go through the
 * checks of Collider, which refuse bad values and mark the part stale, so a change reaches the
 * simulation at the next catch-up. BuildShape then reads the stored measures, which stay unscaled.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// Centres and sizes are in the object's own space, so they grow with its scale.

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 Center() const { return center; }
    // A centre may be negative, so it goes through SetOffset and not SetMeasure.
    void SetCenter(Vector3 value) { SetOffset(center, value); }
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { SetMeasure(size, value); }

protected:
    std::optional<Physics::Shape> BuildShape(Vector3 scale) const override;

private:
    Vector3 center;
    Vector3 size = Vector3::One;
};

/// Stays round under any scale, by taking the largest.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { SetOffset(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { SetMeasure(radius, value); }

protected:
    std::optional<Physics::Shape> BuildShape(Vector3 scale) const override;

private:
    Vector3 center;
    float radius = 0.5f;
};

// The values serve as vector indices in BuildShape, so X, Y and Z must stay 0, 1 and 2.
enum class CapsuleAxis { X, Y, Z };

// A cylinder with round caps along one axis of the object. The caps count towards the height, so a
// height below twice the radius leaves a sphere.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { SetOffset(center, value); }
    float Radius() const { return radius; }
    void SetRadius(float value) { SetMeasure(radius, value); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { SetMeasure(height, value); }
    CapsuleAxis Axis() const { return axis; }
    void SetAxis(CapsuleAxis value);

protected:
    std::optional<Physics::Shape> BuildShape(Vector3 scale) const override;

private:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    CapsuleAxis axis = CapsuleAxis::Y;
};

}  // namespace Engine
