#include "game/character/damage/BodyPartDamageReciever.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game::Character {

void BodyPartDamageReciever::Describe(TypeBuilder<BodyPartDamageReciever>& type) {
    type.Inherits<HitEntity>();
    type.Field("RerouteEntity", &BodyPartDamageReciever::RerouteEntity);
}
REGISTER_CLASS(BodyPartDamageReciever);

Ref<HitEntity> BodyPartDamageReciever::WholeOf(Ref<HitEntity> entity) {
    const Ref<BodyPartDamageReciever> part = entity.As<BodyPartDamageReciever>();
    return part ? part->FindWhole() : entity;
}

void BodyPartDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPosition,
                                   Vector3 hitVector, float defenceReduction) {
    if (const Ref<HitEntity> whole = FindWhole()) {
        whole->OnHit(damageType, owner, damage, hitPosition, hitVector, defenceReduction);
        Mirror();
    }
}

void BodyPartDamageReciever::Die(Ref<HitEntity> lastHitOwner) {
    if (const Ref<HitEntity> whole = FindWhole()) {
        whole->Die(lastHitOwner);
        Mirror();
    }
}

void BodyPartDamageReciever::Mirror() {
    RerouteEntity = FindWhole();
    if (!RerouteEntity) {
        return;
    }
    Faction = RerouteEntity->Faction;
    Dead = RerouteEntity->Dead;
    const Transform& place = GetTransform();
    NpcShootVectorOffset = place.InverseTransformDirection(RerouteEntity->AimPoint() - place.Position());
}

Ref<HitEntity> BodyPartDamageReciever::FindWhole() const {
    if (RerouteEntity) {
        return RerouteEntity;
    }
    for (const Ref<HitEntity>& above : FindAllInParents<HitEntity>()) {
        if (!above.Is<BodyPartDamageReciever>()) {
            return above;
        }
    }
    return nullptr;
}

}  // namespace Game::Character
