/*
 * Moves an upright capsule through the scene without physics forces, sliding along what it meets.
 * Move splits the motion into a walk, which may climb a step, and then a rise or fall from where
 * the walk ended. Both are built on Slide, which asks Sweep for the nearest obstacle and turns the
 * remaining motion along it.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"

namespace Engine {

REGISTER_CLASS(CharacterController);

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Field("Radius", &CharacterController::Radius);
    type.Field("Height", &CharacterController::Height);
    type.Field("Center", &CharacterController::Center);
    type.Field("SkinWidth", &CharacterController::SkinWidth);
    type.Field("StepHeight", &CharacterController::StepHeight);
    type.Field("SlopeLimit", &CharacterController::SlopeLimit);
    type.Field("Obstacles", &CharacterController::Obstacles);
    type.Property("IsGrounded", &CharacterController::IsGrounded);
    type.Method("Move", &CharacterController::Move);
}

void CharacterController::Move(Vector3 motion) {
    const Vector3 walked = Walk(GetTransform().Position(), motion.WithY(0.0f));
    // Only a downward Slide can set this flag. A vertical motion clears it first, while a purely
    // horizontal one keeps the last result because it does not test the ground.
    isGrounded = isGrounded && motion.y == 0.0f;
    GetTransform().SetPosition(Slide(walked, Vector3::Up * motion.y));
}

/// Takes whichever gets further: straight on, or up a step, on, and down onto walkable ground.
Vector3 CharacterController::Walk(Vector3 from, Vector3 motion) {
    const Vector3 straight = Slide(from, motion);
    if (straight.Approximately(from + motion)) {
        return straight;
    }
    const Vector3 raised = Slide(Slide(from, Vector3::Up * StepHeight), motion);
    // A ceiling can cut the climb short, so the way down is measured from the height really
    // reached, plus the skin.
    const std::optional<Obstacle> ground = Sweep(raised, Vector3::Down, raised.y - from.y + SkinWidth);
    const bool getsFurther = (raised - from).XZ().Length() > (straight - from).XZ().Length() + TinyLength;
    return ground && getsFurther && ground->Normal.y > 0.0f ? raised + Vector3::Down * ground->Distance : straight;
}

Vector3 CharacterController::Slide(Vector3 from, Vector3 motion) {
    constexpr int MostSurfaces = 3;
    const bool isFalling = motion.y < 0.0f;
    for (int surface = 0; surface < MostSurfaces && motion.Length() > TinyLength; ++surface) {
        const Vector3 direction = motion.Normalized();
        const std::optional<Obstacle> obstacle = Sweep(from, direction, motion.Length());
        if (!obstacle) {
            return from + motion;
        }
        from += direction * obstacle->Distance;
        // A fall ends on walkable ground instead of sliding on, so a standing body does not creep
        // downhill.
        if (isFalling && IsWalkable(obstacle->Normal)) {
            isGrounded = true;
            break;
        }
        // A slope too steep to walk on counts as an upright wall unless falling, so that walking
        // into it does not lead up it.
        const bool isWall = !isFalling && !IsWalkable(obstacle->Normal) && obstacle->Normal.y > 0.0f;
        const Vector3 normal = isWall ? obstacle->Normal.WithY(0.0f) : obstacle->Normal;
        motion = Vector3::ProjectOnPlane(motion - direction * obstacle->Distance, normal);
    }
    return from;
}

/// The capsule is swept as a stack of overlapping spheres. The distance stops short by the skin.
std::optional<CharacterController::Obstacle> CharacterController::Sweep(Vector3 from, Vector3 direction,
                                                                        float distance) const {
    const float axisLength = std::max(Height - 2.0f * Radius, 0.0f);
    // Neighbouring spheres are at most half a radius apart: height 2 and radius 0.5 give an axis
    // of 1, four gaps and five spheres. At least one gap avoids dividing by zero below when the
    // capsule is no taller than a sphere.
    const int gaps = std::max(Math::CeilToInt(2.0f * axisLength / Radius), 1);
    std::optional<Obstacle> nearest;
    for (int sphere = 0; sphere <= gaps; ++sphere) {
        const float height = axisLength * (static_cast<float>(sphere) / static_cast<float>(gaps) - 0.5f);
        const Ray ray(from + Center + Vector3::Up * height, direction);
        for (const RayHit& hit :
             Physics::SphereCastAll(ray, Radius, distance + SkinWidth, {Obstacles, Triggers::Ignore})) {
            const float free = std::max(hit.Distance - SkinWidth, 0.0f);
            // Surfaces that the motion leaves or runs along do not block, or a touching body could
            // not get away; nor do colliders inside the controller's own transform.
            const bool blocks =
                Vector3::Dot(hit.Normal, direction) < 0.0f && !hit.Collider->GetTransform().IsInside(GetTransform());
            if (blocks && (!nearest || free < nearest->Distance)) {
                nearest = Obstacle{free, hit.Normal};
            }
        }
    }
    return nearest;
}

// A unit normal's y is the cosine of the slope: for a limit of 45 degrees, about 0.71, a slope of
// 30 degrees (0.87) passes and one of 60 (0.5) does not.
bool CharacterController::IsWalkable(Vector3 normal) const {
    return normal.y >= Math::Cos(SlopeLimit);
}

}  // namespace Engine
