#pragma once

#include <array>
#include <span>

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
    Vector3 Point;
    Vector3 Normal;  ///< points at the receiver
};

/// A touch between two solid colliders, as one of them feels it. The end of a contact has no points.
struct Contact {
    Ref<Collider> Own;
    Ref<Collider> Other;
    Ref<RigidBody> OtherBody;  ///< none when the other collider is static
    Vector3 RelativeVelocity;  ///< the other's minus the receiver's, from before the solver
    Vector3 Impulse;           ///< N·s that the receiver took in this step, over all points

    int PointCount = 0;
    std::array<ContactPoint, 4> PointStore;

    std::span<const ContactPoint> Points() const { return {PointStore.data(), static_cast<std::size_t>(PointCount)}; }
    /// Of the first point.
    Vector3 Point() const { return PointStore[0].Point; }
    Vector3 Normal() const { return PointStore[0].Normal; }

    /// The object of the other body, or of the other collider when that is static.
    Ref<SceneObject> OtherObject() const;
};

}  // namespace Engine
