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
    const Ref<HitEntity> whole = FindWhole();
    if (!whole) {
        return;
    }
    Faction = whole->Faction;
    Dead = whole->Dead;
    const Transform& place = GetTransform();
    NpcShootVectorOffset = place.InverseTransformDirection(whole->AimPoint() - place.Position());
}

Ref<HitEntity> BodyPartDamageReciever::FindWhole() const {
    if (RerouteEntity) {
        return RerouteEntity;
    }
    // Looked up afresh each time rather than kept: a part of something pooled, such as a fighter's brain, is worn by
    // one body after another, and would go on standing for the first, dead or gone, taking every shot at the next.
    for (const Ref<HitEntity>& above : FindAllInParents<HitEntity>()) {
        if (!above.Is<BodyPartDamageReciever>()) {
            return above;
        }
    }
    return nullptr;
}

}  // namespace Game::Character
