/*
 * Answers ray, sphere and overlap questions against the scene as it is now. Rays are sphere casts
 * of radius 0, so all casts run through one loop that can shorten the search as hits arrive, while
 * the overlap functions build a shape and share another. Both loops first let the physics system
 * catch up with stale parts, then take candidates from the broad phase, filter them and test the
 * exact shapes.
 */
#include "engine/physics/Queries.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/geometry/Proximity.h"
#include "engine/physics/simulation/Simulation.h"

namespace Engine {

// Only a filter made without a mask takes the layer table's choice; an explicit mask is used as
// given.
QueryFilter::QueryFilter(Triggers triggers) : Mask(SystemOf<PhysicsSystem>().QueriedLayers()), TriggerRule(triggers) {}

namespace Physics {

namespace {

const BroadPhase& PresentSpace() {
    PhysicsSystem& system = SystemOf<PhysicsSystem>();
    system.CatchUp();
    return system.Simulation().Space();
}

// Asked about each candidate fixture, even though the broad phase has already received the same
// mask and trigger rule.
bool Sees(const QueryFilter& filter, const Fixture& fixture) {
    return filter.Mask.Contains(fixture.Layer) && !(fixture.IsTrigger && filter.TriggerRule == Triggers::Ignore);
}

FixtureFilter TreesFor(const QueryFilter& filter) {
    return {filter.Mask.Bits, filter.TriggerRule == Triggers::Hit};
}

// Equal distances are settled by instance number, so that the outcome does not depend on the order
// in which the broad phase visits fixtures.
bool IsNearer(const RayHit& first, const RayHit& second) {
    if (first.Distance != second.Distance) {
        return first.Distance < second.Distance;
    }
    return first.Collider->InstanceNumber() < second.Collider->InstanceNumber();
}

/// `take` answers how far the search still has to go.
void ForEachHit(Cast cast, const QueryFilter& filter, FunctionView<float(const RayHit&)> take) {
    // An infinite distance is allowed, but NaN fails these comparisons. A zero direction finds
    // nothing, so a Linecast between two equal points has no hit.
    const bool isSound = cast.Origin.IsFinite() && cast.Direction.LengthSquared() > 0.0f && cast.Direction.IsFinite() &&
                         cast.Distance >= 0.0f && cast.Radius >= 0.0f;
    if (!isSound) {
        return;
    }
    PresentSpace().ForEachAlong(cast, TreesFor(filter), [&](const Fixture& fixture) {
        if (Sees(filter, fixture)) {
            if (const std::optional<CastHit> hit = CastAgainst(cast, fixture.Form)) {
                // `cast` is this function's own copy, so shortening it here also shortens the
                // exact tests that follow and leaves the caller's cast alone.
                cast.Distance = take({fixture.Owner, hit->Point, hit->Normal, hit->Distance});
            }
        }
        return cast.Distance;
    });
}

void CollectHits(const Cast& cast, const QueryFilter& filter, List<RayHit>& hits) {
    hits.clear();
    ForEachHit(cast, filter, [&](const RayHit& hit) {
        hits.push_back(hit);
        // This is the caller's unshortened distance, so a near hit does not hide those behind it.
        return cast.Distance;
    });
    std::ranges::sort(hits, IsNearer);
}

List<Ref<Collider>> Overlap(const Shape& shape, const QueryFilter& filter) {
    List<Ref<Collider>> found;
    const Bounds region = shape.WorldBounds();
    // A shape with infinite or NaN bounds overlaps nothing, rather than being taken into the
    // search.
    if (!region.Max().IsFinite()) {
        return found;
    }
    PresentSpace().ForEachIn(region, TreesFor(filter), [&](const Fixture& fixture) {
        // The cheap filter and box tests spare most fixtures the exact shape test.
        if (Sees(filter, fixture) && region.Overlaps(fixture.Box) && Overlaps(shape, fixture.Form)) {
            found.push_back(fixture.Owner);
        }
    });
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->InstanceNumber(); });
    return found;
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float distance, QueryFilter filter) {
    return SphereCast(ray, 0.0f, distance, filter);
}

List<RayHit> RaycastAll(const Ray& ray, float distance, QueryFilter filter) {
    return SphereCastAll(ray, 0.0f, distance, filter);
}

void RaycastAll(const Ray& ray, float distance, QueryFilter filter, List<RayHit>& hits) {
    CollectHits({ray.Origin, ray.Direction, distance}, filter, hits);
}

std::optional<RayHit> Linecast(Vector3 from, Vector3 to, QueryFilter filter) {
    return Raycast({from, to - from}, Vector3::Distance(from, to), filter);
}

std::optional<RayHit> SphereCast(const Ray& ray, float radius, float distance, QueryFilter filter) {
    std::optional<RayHit> nearest;
    ForEachHit({ray.Origin, ray.Direction, distance, radius}, filter, [&](const RayHit& hit) {
        if (!nearest || IsNearer(hit, *nearest)) {
            nearest = hit;
        }
        // With hits at 8 and then 5, the search is cut to 8 and then to 5.
        return nearest->Distance;
    });
    return nearest;
}

List<RayHit> SphereCastAll(const Ray& ray, float radius, float distance, QueryFilter filter) {
    List<RayHit> hits;
    CollectHits({ray.Origin, ray.Direction, distance, radius}, filter, hits);
    return hits;
}

List<Ref<Collider>> OverlapSphere(Vector3 center, float radius, QueryFilter filter) {
    return Overlap(Shape::Sphere(center, radius), filter);
}

List<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfSize, Quaternion rotation, QueryFilter filter) {
    // Abs makes a half size of (-1, 2, 1) the same box as (1, 2, 1).
    return Overlap(Shape::Box({center, rotation.Normalized()}, Abs(halfSize)), filter);
}

List<Ref<Collider>> OverlapCapsule(Vector3 firstEnd, Vector3 secondEnd, float radius, QueryFilter filter) {
    return Overlap(Shape::Capsule(firstEnd, secondEnd, radius), filter);
}

List<Ref<Collider>> OverlapCollider(const Collider& collider, QueryFilter filter) {
    const std::optional<Shape> shape = collider.WorldShape();
    List<Ref<Collider>> found = shape ? Overlap(*shape, filter) : List<Ref<Collider>>{};
    // An enabled collider is in the space itself and would be found by its own shape.
    found.RemoveIf([&](const Ref<Collider>& other) { return other.Get() == &collider; });
    return found;
}

}  // namespace Physics

}  // namespace Engine
