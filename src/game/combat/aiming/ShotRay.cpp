#include "game/combat/aiming/ShotRay.h"

#include "engine/scene/Essentials.h"
#include "game/character/damage/BodyPartDamageReciever.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

std::optional<RayHit> CastShotRay(const Ray& ray, float distance, LayerMask layers, Ref<HitEntity> shooter) {
    for (const RayHit& hit : Physics::RaycastAll(ray, distance, layers)) {
        const Ref<HitEntity> entity = BodyPartDamageReciever::WholeOf(hit.GetObject().Find<HitEntity>());
        if (entity ? entity != shooter : !hit.Collider->IsTrigger()) {
            return hit;
        }
    }
    return std::nullopt;
}

}  // namespace Game::Weapons
