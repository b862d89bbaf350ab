/*
 * Finds how far the camera may stand behind a point, by casting rays or a ball from the point back
 * towards the camera and cutting the wanted distance at solid hits. `direction` runs from the
 * camera to the point, so the casts follow its negative. Each `Process` gathers `hits` and ends in
 * `AllowedDistance`, which also reports see-through colliders for fading. `CalculateTarget` works
 * apart from this, from the head towards the point looked at, and fades nothing.
 */
#include "game/camera/collision/ViewCollision.h"

#include "engine/scene/SceneObject.h"
#include "game/camera/collision/CollisionMarkers.h"
#include "game/camera/collision/TransparencyManager.h"
#include "game/camera/config/Config.h"

using namespace Engine;

namespace Game::Cameras {

namespace {

bool StopsCamera(const Collider& collider, const Config& config) {
    return ViewCollision::GetCollisionClass(collider, config) == ViewCollision::CollisionClass::Collision;
}

}  // namespace

ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const Collider& collider, std::string_view ignoreTag,
                                                               std::string_view transparentTag) {
    if (collider.IsTrigger()) {
        return CollisionClass::Trigger;
    }
    const SceneObject& object = collider.GetObject();
    const Ref<IgnoreCollision> marker = object.Find<IgnoreCollision>();
    // The order of the checks sets their rank: an object both ignored and see-through ends here,
    // so it neither stops the camera nor fades. A marker that does not work for the current camera
    // leaves the later checks to decide.
    if ((marker && marker->IsWorkingForCurrentCamera()) || (!ignoreTag.empty() && object.HasTag(ignoreTag))) {
        return CollisionClass::Ignore;
    }
    if (object.Find<TransparentCollision>() || (!transparentTag.empty() && object.HasTag(transparentTag))) {
        return CollisionClass::IgnoreTransparent;
    }
    return CollisionClass::Collision;
}

ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const Collider& collider, const Config& config) {
    return GetCollisionClass(collider, config.GetString("IgnoreCollisionTag").value_or(""),
                             config.GetString("TransparentCollisionTag").value_or(""));
}

float ViewCollision::AllowedDistance(float margin, float distance) const {
    float allowed = distance;
    for (const RayHit& hit : hits) {
        const CollisionClass kind = GetCollisionClass(*hit.Collider, *config);
        if (kind == CollisionClass::Collision) {
            // The minimum makes the order of the hits irrelevant, which the cone needs, as it
            // strings together the hits of several rays.
            allowed = std::min(allowed, hit.Distance - margin);
        } else if (kind == CollisionClass::IgnoreTransparent) {
            UpdateTransparency(*hit.Collider);
        }
    }
    // The lower bound wins over walls: a hit at 0.3 with margin 0.2 leaves 0.1, but a
    // `MinDistance` of 0.5 returns 0.5.
    return std::max(allowed, config->GetFloat("MinDistance"));
}

void ViewCollision::UpdateTransparency(const Collider& collider) {
    TransparencyManager::Instance()->UpdateObject(TransparencyManager::FadedObjectOf(collider));
}

float SimpleCollision::Process(Vector3 point, Vector3 direction, float distance) {
    const float tolerance = config->GetFloat("RaycastTolerance");
    // The ray runs past the camera's place by the tolerance, so a wall just behind it counts too:
    // with distance 4 and tolerance 0.2, a wall at 4.1 gives 3.9.
    Physics::RaycastAll({point, -direction}, distance + tolerance, {}, hits);
    return AllowedDistance(tolerance, distance);
}

float SphericalCollision::Process(Vector3 point, Vector3 direction, float distance) {
    const float tolerance = config->GetFloat("SphereCastTolerance");
    const float radius = config->GetFloat("SphereCastRadius");
    // One radius ahead, the ball starts with its rear on the point, and a sweep of radius +
    // distance brings its centre to the camera's place.
    const Vector3 start = point + direction * radius;
    const bool startsInWall =
        std::ranges::any_of(Physics::OverlapSphere(start, radius),
                            [&](const Ref<Collider>& other) { return StopsCamera(*other, *config); });
    if (startsInWall) {
        Physics::RaycastAll({start + direction * radius, -direction}, tolerance + distance - radius, {}, hits);
    } else {
        hits = Physics::SphereCastAll({start, -direction}, radius, radius + distance);
    }
    return AllowedDistance(tolerance, distance);
}

float VolumetricCollision::Process(Vector3 point, Vector3 direction, float distance) {
    constexpr float ExtraMargin = 0.5f;
    // Each ray is bent by one of these, and segments beyond them cast none.
    constexpr std::array Nudges{Vector3::Left, Vector3::Forward, Vector3::Right, Vector3::Back};
    const float tolerance = config->GetFloat("RaycastTolerance");
    const Vector2 radii = config->GetVector2("ConeRadius");
    const float segments = config->GetFloat("ConeSegments");
    const Vector3 side = Vector3::Cross(direction, Vector3::Up);

    hits.clear();
    for (std::size_t ray = 0; ray < Nudges.size() && static_cast<float>(ray) < segments; ++ray) {
        // With 4 segments the rays stand at 0, 90, 180 and 270 degrees around the line of view.
        const Vector3 outwards = Quaternion::AngleAxis(static_cast<float>(ray) / segments * 360.0f, direction) * side;
        const Vector3 origin = point + outwards * radii.x;
        const Vector3 span = point - direction * distance + outwards * radii.y - origin;
        Physics::RaycastAll({origin, span + Nudges[ray]}, tolerance + span.Length(), {}, currentHits);
        hits.Append(currentHits);
    }
    return AllowedDistance(tolerance + ExtraMargin, distance);
}

float TargetCollision::CalculateTarget(Vector3 head, Vector3 target) {
    constexpr float Reach = 1.0f;  // metres beyond the radius, however far the target is
    const float span = Vector3::Distance(head, target);
    if (span <= TinyLength) {
        return 1.0f;
    }
    const float radius = config->GetFloat("TargetSphereRadius");
    Physics::RaycastAll({head, target - head}, radius + Reach, {}, hits);
    const RayHit* wall = hits.FindIf([&](const RayHit& hit) { return StopsCamera(*hit.Collider, *config); });
    // Relies on `hits` being in order of distance, so that the first solid one is the nearest.
    // With radius 0.2, a wall at 0.8 and a target 1.2 away, half the way is free; a wall nearer
    // than the radius gives 0.
    return wall ? Math::Clamp01((wall->Distance - radius) / span) : 1.0f;
}

}  // namespace Game::Cameras
