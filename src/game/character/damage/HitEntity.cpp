/*
 * Turns hits into lost health and leads an entity from life to death and back. OnHit takes off
 * what the defence absorbs, records the hit, lowers the health and calls OnDie when none is left.
 * OnDie then tells the EntityManager, the listeners and the quests, in that order. Initialization
 * and Resurrect begin a new life, and the Dead flag keeps hits and a second death out until then.
 */
#include "game/character/damage/HitEntity.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Essentials.h"
#include "game/character/QuestLinks.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/damage/HitEffects.h"

using namespace Engine;

namespace Game::Character {

void HitEntity::Describe(TypeBuilder<HitEntity>& type) {
    type.Field("Faction", &HitEntity::Faction);
    type.Field("MainCollider", &HitEntity::MainCollider);
    type.Field("HitEffect", &HitEntity::HitEffect);
    type.Field("Immortal", &HitEntity::Immortal);
    type.Field("Health", &HitEntity::Health);
    type.Field("Defence", &HitEntity::Defence);
    type.Field("ExperienceForAKill", &HitEntity::ExperienceForAKill);
    type.Field("NpcShootVectorOffset", &HitEntity::NpcShootVectorOffset);
    type.Field("IsDebug", &HitEntity::IsDebug);
    type.State("Dead", &HitEntity::Dead);
    type.State("IsInWater", &HitEntity::IsInWater);
    type.State("KilledByAbillity", &HitEntity::KilledByAbillity);
    type.State("LastHitOwner", &HitEntity::LastHitOwner);
    type.State("LastHitVector", &HitEntity::LastHitVector);
    type.State("LastDamage", &HitEntity::LastDamage);
    type.State("LastDamageType", &HitEntity::LastDamageType);
    type.Method("Initialization", &HitEntity::Initialization);
    type.Method("OnHit", &HitEntity::OnHit);
    type.Method("OnDieEventCaller", &HitEntity::OnDieEventCaller);
    type.Method("OnHealthPickUp", &HitEntity::OnHealthPickUp);
    type.Method("Resurrect", &HitEntity::Resurrect);
    type.Method("Die", [](HitEntity& entity) { entity.Die(); });
    type.Method("Hurt", [](HitEntity& entity, DamageType damageType, float damage) {
        // The aim point gives the effect a place on the body, and without an owner nobody is
        // credited.
        entity.OnHit(damageType, nullptr, damage, entity.AimPoint(), {});
    });
}
REGISTER_CLASS(HitEntity);

HitEntity::HitEntity() : Health(std::make_shared<CharacterStat>()), Defence(std::make_shared<Character::Defence>()) {
    Health->Name = "Health";
}

void HitEntity::OnCreate() {
    constexpr int DefenceEntries = 10;
    Defence->Init(DefenceEntries);
}

void HitEntity::Initialization(bool setUpHealth, bool registerEntity) {
    // Listeners of an earlier life are dropped, so whoever wants to hear of this death must
    // subscribe after this call.
    DiedEvent.Clear();
    Dead = false;
    if (setUpHealth) {
        Health->Setup();
    }
    if (registerEntity) {
        EntityManager::Instance()->Register(this);
    }
    LastDamageType = DamageType::Instant;
}

void HitEntity::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPosition, Vector3 hitVector,
                      float defenceReduction) {
    if (Dead) {
        return;
    }
    // The reduction is taken from the absorbed share and cannot push it below zero. With a defence
    // of 0.5 and a reduction of 0.2, 0.3 is absorbed and 100 damage becomes 70.
    const float absorbed = std::max(Defence->GetValue(damageType) - defenceReduction, 0.0f);
    damage -= absorbed * damage;
    // Recorded before the health changes, because OnDie uses the owner to credit the kill.
    LastHitOwner = owner;
    LastHitVector = hitVector;
    LastDamage = damage;
    LastDamageType = damageType;

    // An immortal entity still records the hit and shows its effect, but raises no events.
    if (!Immortal) {
        Health->Change(-damage);
        OnHitEvent.Emit(owner);
        if (Health->Current <= 0.0f) {
            OnDie();
        }
        // On a fatal hit this comes after OnDie, so its listeners already find the entity dead.
        DamageEvent.Emit(damage, owner);
    }
    SpecifficEffect(hitPosition);
}

void HitEntity::Die(Ref<HitEntity> lastHitOwner) {
    // As an ordinary hit this still respects Immortal and Defence. At 80 health it deals 160,
    // which kills as long as no more than half is absorbed. The zero position keeps it from
    // showing an effect.
    OnHit(DamageType::Instant, lastHitOwner, 2.0f * Health->Current, {}, {});
}

void HitEntity::OnDie() {
    if (Dead) {
        return;
    }
    // Set before anyone is told, so a listener that hits the entity again cannot start a second
    // death.
    Dead = true;
    // A listener may return the entity to its pool, which moves it.
    const Vector3 position = GetTransform().Position();
    EntityManager::Instance()->OnDeath(this);
    DiedEvent.Emit();
    QuestLinks::EntityKilled(position, Faction, this, LastHitOwner);
}

// Unlike Initialization, this leaves the DiedEvent listeners in place.
void HitEntity::Resurrect(bool registerEntity) {
    if (!Dead) {
        return;
    }
    Health->Setup();
    Dead = false;
    if (registerEntity) {
        EntityManager::Instance()->Register(this);
    }
    ResurrectedEvent.Emit();
}

bool HitEntity::OnHealthPickUp(float health) {
    if (!Dead && Health->Max > Health->Current) {
        Health->Change(health);
    }
    return false;
}

void HitEntity::SpecifficEffect(Vector3 hitPosition) {
    // Damage without a place, such as burning, comes with the zero point; the world's origin must not bleed for it.
    if (hitPosition == Vector3::Zero) {
        return;
    }
    Ref<BaseHitEffect> effect;
    if (HitEffect == HitEffectType::Sparks) {
        effect = SparksHitEffect::Instance();
    } else if (HitEffect == HitEffectType::Blood) {
        effect = BloodHitEffect::Instance();
    }
    if (effect) {
        effect->Emit(hitPosition);
    }
}

bool HitEntity::DeadByDamage(float damage) const {
    // Compares the damage as given, before any defence.
    return damage >= Health->Current;
}

Vector3 HitEntity::NPCShootVectorOffset() const {
    // The offset is stored in the entity's own space, so the aim point turns with the body.
    return GetTransform().TransformDirection(NpcShootVectorOffset);
}

Vector3 HitEntity::AimPoint() const {
    return GetTransform().Position() + NPCShootVectorOffset();
}

}  // namespace Game::Character
