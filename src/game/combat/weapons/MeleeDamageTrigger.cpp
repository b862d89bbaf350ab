/*
 * Turns the contacts of a collider into hits of a melee weapon. Init has to come first, since it
 * supplies the owner and the weapon that a hit needs; the weapon then opens and closes the
 * collider for each blow. A contact is traced to a whole victim, filtered, and reported through
 * the weapon's damage event. Two lists prevent repeats: one here for this opening, and one in the
 * weapon that its triggers share.
 */
#include "game/combat/weapons/MeleeDamageTrigger.h"

#include "engine/effects/SpawnPool.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/BodyPartDamageReciever.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/core/keys/Keys.h"
#include "game/core/managers/Holders.h"
#include "game/factions/FactionsManager.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/npc/ragdoll/RagdollStatus.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Weapons {

namespace {

// A ragdoll bone answers with its RdStatus, and other entities go through WholeOf. Init resolves
// the owner through WholeOf too, so the comparison with the victim is like with like.
Ref<HitEntity> VictimBehind(const Collider& collider) {
    const Ref<HitEntity> touched = collider.Find<HitEntity>();
    if (const Ref<Enemy::RagdollDamageReciever> bone = touched.As<Enemy::RagdollDamageReciever>()) {
        return bone->RdStatus;
    }
    return BodyPartDamageReciever::WholeOf(touched);
}

}  // namespace

void MeleeDamageTrigger::Describe(TypeBuilder<MeleeDamageTrigger>& type) {
    type.Field("DebugLog", &MeleeDamageTrigger::DebugLog);
    type.Field("DamageTrigger", &MeleeDamageTrigger::DamageTrigger);
    type.Field("Bone", &MeleeDamageTrigger::Bone);
    type.Field("Damage", &MeleeDamageTrigger::Damage);
    type.State("owner", &MeleeDamageTrigger::owner);
}
REGISTER_CLASS(MeleeDamageTrigger);

void MeleeDamageTrigger::Init(Ref<MeleeWeapon> weapon) {
    owner = BodyPartDamageReciever::WholeOf(FindInParents<HitEntity>());
    parentWeapon = weapon;
    // Stays null without an owner or a bone name, and OnPhysicsStep then leaves the trigger where
    // it is.
    bone = owner && !Bone.empty() ? owner->GetTransform().FindDescendant(Bone) : nullptr;
}

void MeleeDamageTrigger::OnPhysicsStep() {
    if (bone && DamageTrigger && DamageTrigger->IsEnabled()) {
        GetTransform().SetPosition(bone->Position());
    }
}

void MeleeDamageTrigger::SetAttackStatus(bool isOpen) {
    if (!DamageTrigger) {
        DamageTrigger = Find<Collider>();
    }
    DamageTrigger->SetEnabled(isOpen);
    if (isOpen) {
        hitedObjectsList.clear();
    }
}

void MeleeDamageTrigger::OnTriggerEnter(Collider& other) {
    const Ref<HitEntity> victim = VictimBehind(other);
    // A missing owner ends the test here, before its faction is read below.
    if (!victim || !owner || victim == owner || hitedObjectsList.Contains(victim) ||
        parentWeapon->HasStruckInThisBlow(victim)) {
        return;
    }
    // Only friends are spared: a victim with whom relations are neutral is hit as well.
    if (Factions::FactionsManager::Instance()->GetRelations(owner->Faction, victim->Faction) !=
        Factions::Relations::Friendly) {
        Hit(victim);
    }
}

void MeleeDamageTrigger::Hit(Ref<HitEntity> victim) {
    const Vector3 position = GetTransform().Position();
    const Vector3 direction = (victim->AimPoint() - position).Normalized();
    parentWeapon->InflictDamageEvent.Emit(parentWeapon, owner, victim, position, direction, 0.0f);
    parentWeapon->PlayHitSound(position);
    // Both records are needed. This list lasts until the trigger opens again, the weapon's until
    // its next MeleeAttack, so a second trigger that touches the same victim is turned away.
    hitedObjectsList.push_back(victim);
    parentWeapon->MarkStruckInThisBlow(victim);
    SpawnPool::Named(PoolKeys::hit).Spawn(*PrefabManager::Instance()->hit, position);
}

}  // namespace Game::Weapons
