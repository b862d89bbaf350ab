#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

// Shapes in the plane of x and y. They only answer overlap tests, and take no part in the simulation.
namespace Engine {

class FlatCollider : public Component {
public:
    /// Whether any running one on these layers overlaps the box. Touching edges do not count.
    static bool AnyOverlaps(const Rect& box, LayerMask layers);

    virtual bool Overlaps(const Rect& box) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Upright, whatever its object's rotation.
class FlatBoxCollider final : public FlatCollider {
public:
    static void Describe(Engine::TypeBuilder<FlatBoxCollider>& type);

    Vector2 Size = Vector2::One;

    bool Overlaps(const Rect& box) const override;
};

class FlatCircleCollider final : public FlatCollider {
public:
    static void Describe(Engine::TypeBuilder<FlatCircleCollider>& type);

    float Radius = 0.5f;

    bool Overlaps(const Rect& box) const override;
};

}  // namespace Engine
