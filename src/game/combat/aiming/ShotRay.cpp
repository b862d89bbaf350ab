#include "game/combat/aiming/ShotRay.h"

#include "engine/scene/Essentials.h"
#include "game/character/damage/BodyPartDamageReciever.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

namespace {

bool StopsShot(const RayHit& hit, Ref<HitEntity> shooter) {
    const Ref<HitEntity> entity = BodyPartDamageReciever::WholeOf(hit.GetObject().Find<HitEntity>());
    return entity ? entity != shooter : !hit.Collider->IsTrigger();
}

}  // namespace

std::optional<RayHit> CastShotRay(const Ray& ray, float distance, LayerMask layers, Ref<HitEntity> shooter) {
    // Mostly the nearest hit stops the shot, and finding it alone is much quicker than finding every hit: in a crowd a
    // ray meets dozens of people.
    const std::optional<RayHit> nearest = Physics::Raycast(ray, distance, layers);
    if (!nearest || StopsShot(*nearest, shooter)) {
        return nearest;
    }
    for (const RayHit& hit : Physics::RaycastAll(ray, distance, layers)) {
        if (StopsShot(hit, shooter)) {
            return hit;
        }
    }
    return std::nullopt;
}

}  // namespace Game::Weapons
