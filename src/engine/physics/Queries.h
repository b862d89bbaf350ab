#pragma once

#include <optional>

#include "engine/math/Geometry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Where a ray or a cast ball meets a collider.
struct RayHit {
    Ref<Engine::Collider> Collider;
    Vector3 Point;          ///< on the collider
    Vector3 Normal;         ///< out of the collider
    float Distance = 0.0f;  ///< that the ray or the ball's centre has travelled

    /// The collider's own object, which may be a child of its body's.
    SceneObject& GetObject() const { return Collider->GetObject(); }
};

enum class Triggers { Hit, Ignore };

/// What a query sees. A `LayerMask` will do for one, and so will `{mask, Triggers::Ignore}`.
struct QueryFilter {
    /// Every layer but those that the layer table hides from queries.
    QueryFilter(Triggers triggers = Triggers::Hit);
    QueryFilter(LayerMask layers, Triggers triggers = Triggers::Hit) : Mask(layers), TriggerRule(triggers) {}

    LayerMask Mask;
    Triggers TriggerRule;
};

/// Queries see the present poses, also in a pause, and may be made from anywhere. Each collider answers once. Rays and
/// casts pass through the collider that they start in and through back faces. Lists of hits come nearest first; lists
/// of colliders, oldest first.
namespace Physics {

std::optional<RayHit> Raycast(const Ray& ray, float distance = Math::Infinity, QueryFilter filter = {});
List<RayHit> RaycastAll(const Ray& ray, float distance = Math::Infinity, QueryFilter filter = {});
/// Refills a list that the caller keeps, and so allocates nothing.
void RaycastAll(const Ray& ray, float distance, QueryFilter filter, List<RayHit>& hits);
std::optional<RayHit> Linecast(Vector3 from, Vector3 to, QueryFilter filter = {});

std::optional<RayHit> SphereCast(const Ray& ray, float radius, float distance = Math::Infinity,
                                 QueryFilter filter = {});
List<RayHit> SphereCastAll(const Ray& ray, float radius, float distance = Math::Infinity, QueryFilter filter = {});

List<Ref<Collider>> OverlapSphere(Vector3 center, float radius, QueryFilter filter = {});
List<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation = {}, QueryFilter filter = {});
/// The ends are the centres of its caps.
List<Ref<Collider>> OverlapCapsule(Vector3 firstEnd, Vector3 secondEnd, float radius, QueryFilter filter = {});
/// What a collider's shape overlaps, whether or not it is enabled; never the collider itself.
List<Ref<Collider>> OverlapCollider(const Collider& collider, QueryFilter filter = {});

}  // namespace Physics

}  // namespace Engine
