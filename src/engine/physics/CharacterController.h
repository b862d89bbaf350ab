#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Moves its object as an upright capsule that slides along what it meets. It has no gravity and no body, and may be
/// moved at any time. To be hit by others, the object needs a collider as well; the controller ignores its own.
class CharacterController final : public Component {
public:
    static void Describe(Engine::TypeBuilder<CharacterController>& type);

    float Radius = 0.5f;
    float Height = 2.0f;
    Vector3 Center;
    float SkinWidth = 0.02f;   ///< metres kept clear of every surface
    float StepHeight = 0.3f;   ///< metres of ledge that it walks up
    float SlopeLimit = 45.0f;  ///< degrees; anything steeper is a wall
    LayerMask Obstacles = LayerMask::Everything;

    /// Moves at once, as far as it can.
    void Move(Vector3 motion);

    /// Whether the last move ended on walkable ground.
    bool IsGrounded() const { return isGrounded; }

private:
    struct Obstacle {
        float Distance = 0.0f;
        Vector3 Normal;
    };

    std::optional<Obstacle> Sweep(Vector3 from, Vector3 direction, float distance) const;
    Vector3 Slide(Vector3 from, Vector3 motion);
    Vector3 Walk(Vector3 from, Vector3 motion);
    bool IsWalkable(Vector3 normal) const;

    bool isGrounded = false;
};

}  // namespace Engine
