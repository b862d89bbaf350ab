/*
 * Carries the health of a fallen character while he lies as a ragdoll, and reports what happens to
 * him to the entity he came from. Init takes over his health, defence and faction and puts a
 * damage receiver on each main bone; hits on those arrive at OnHit. Death, by a hit or by water,
 * goes through OnDie to the origin. CheckWakeUpAbility starts a routine that waits until the body
 * lies still, and DeInit takes the receivers off again.
 */
#include "game/npc/ragdoll/RagdollStatus.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/EntityManager.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/CharacterWaterSensor.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"

using namespace Engine;

namespace Game::Enemy {

namespace {

constexpr std::string_view HeadName = "head";
constexpr std::string_view ChestName = "chest";
constexpr std::array<std::string_view, 7> SourcedBonesNames{"hips",        HeadName, ChestName, "upper_arm.L",
                                                            "upper_arm.R", "shin.L", "shin.R"};

}  // namespace

REGISTER_CLASS(RagdollStatus);

void RagdollStatus::Describe(TypeBuilder<RagdollStatus>& type) {
    type.Inherits<HitEntity>();
    type.Field("BoneSource", &RagdollStatus::BoneSource);
    type.Field("WaterSensor", &RagdollStatus::WaterSensor);
    type.State("wakeUper", &RagdollStatus::wakeUper);
    type.State("damageRecievers", &RagdollStatus::damageRecievers);
}

void RagdollStatus::Init(float maxHealth, float currentHealth, std::shared_ptr<Character::Defence> defence,
                         Ref<SceneObject> rootObject, Factions::Faction faction) {
    mainRootObject = rootObject;
    Character::EntityManager::Instance()->RegisterLivingRagdoll(this);
    // Found early, since LastHitOwner, the speed limit and AddReciever all read from it.
    wakeUper = Find<RagdollWakeUper>();
    Health->Max = maxHealth;
    Health->Current = currentHealth;
    Defence = std::move(defence);
    Faction = faction;
    Dead = false;
    // One who then dies of his fall is the kill of whoever felled him, not of whoever hit this pooled status last.
    LastHitOwner = wakeUper->OriginHitEntity()->LastHitOwner;
    KilledByAbillity = Shop::WeaponNameList::None;
    canNotWakeUpSpeed = wakeUper->IsPlayer() ? CanNotWakeUpSpeedPlayer : CanNotWakeUpSpeedNpc;

    rigidbodies = rootObject->FindAllInChildren<RigidBody>();
    if (WaterSensor) {
        WaterSensor->Reset();
        WaterSensor->Init(this);
    }
    for (const Ref<RigidBody>& body : rigidbodies) {
        if (std::ranges::count(SourcedBonesNames, body->GetObject().Name()) > 0) {
            AddReciever(body->GetObject());
        }
    }
}

void RagdollStatus::AddReciever(SceneObject& bone) {
    // A disabled one is left from the ragdoll's last use, and goes at the end of this frame.
    const Ref<RagdollDamageReciever> present = bone.Find<RagdollDamageReciever>();
    RagdollDamageReciever& reciever = present && present->IsEnabled() ? *present : bone.Add<RagdollDamageReciever>();
    damageRecievers.AddUnique(reciever);
    reciever.RdStatus = this;
    reciever.Faction = Faction;
    reciever.HitEffect = wakeUper->OriginHitEntity()->HitEffect;
    reciever.NpcShootVectorOffset = Vector3::Zero;
    reciever.rootParent = mainRootObject->GetTransform();
    reciever.DamageMultiplier = bone.Name() == HeadName ? HeadDamageMultiplier : DefaultDamageMultiplier;
    // A receiver kept from an earlier Init may have its sensor already, and must not get a second.
    if (bone.Name() == ChestName && BoneSource && !reciever.RecieverSensor) {
        reciever.RecieverSensor = PoolManager::Instance()->GetFromPool(BoneSource);
        reciever.RecieverSensor->GetTransform().SetParent(bone.GetTransform());
        reciever.RecieverSensor->GetTransform().SetLocalPose({});
    }
}

void RagdollStatus::DeInit() {
    for (const Ref<RagdollDamageReciever>& reciever : std::exchange(damageRecievers, {})) {
        reciever->DeInit();
        // Switched off at once, so that an AddReciever in this same frame makes a new one and does
        // not take up one about to be destroyed.
        reciever->SetEnabled(false);
        Destroy(reciever);
    }
    rigidbodies.clear();
    Character::EntityManager::Instance()->UnregisterRagdoll(this);
}

void RagdollStatus::CheckWakeUpAbility() {
    StartRoutine(WatchForRest());
}

Routine RagdollStatus::WatchForRest() {
    co_await Seconds(BeginCheckWakeUpAbilityTime);
    // While a bone is still too fast, TryWakeup is called on every check; once all are slow enough
    // the loop ends, and the wake-up status is set unless he has died.
    while (!IsAtRest()) {
        wakeUper->TryWakeup();
        co_await Seconds(CheckWakeUpAbilityPeriod);
    }
    if (!Dead) {
        wakeUper->SetRagdollWakeUpStatus(true);
    }
}

bool RagdollStatus::IsAtRest() const {
    // One fast bone is enough to say no. With no receivers the answer is yes, which ends the loop
    // in WatchForRest.
    return std::ranges::all_of(damageRecievers, [this](const Ref<RagdollDamageReciever>& reciever) {
        return reciever->Magnitude() <= canNotWakeUpSpeed;
    });
}

void RagdollStatus::ApplyForce(Ref<RigidBody> hitBodyPart, Vector3 force) {
    for (const Ref<RigidBody>& body : rigidbodies) {
        // VelocityChange ignores mass, so light and heavy bones gain the same speed, apart from
        // the struck one, whose share is multiplied.
        body->AddForce(body == hitBodyPart ? force * ToSpecificBodyForceCounter : force, ForceMode::VelocityChange);
    }
}

void RagdollStatus::OnHit(Character::DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos,
                          Vector3 hitVector, float defenceReduction) {
    if (Dead) {
        return;
    }
    // Passed on before the base class takes the damage, as that may kill him.
    if (const Ref<HitEntity> origin = wakeUper->OriginHitEntity()) {
        origin->KilledByAbillity = KilledByAbillity;
    }
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // Gets the damage as it came in, not what the base class made of it.
    wakeUper->OnHealthChange(damage);
}

void RagdollStatus::OnDie() {
    Dead = true;
    const Ref<HitEntity> origin = wakeUper->OriginHitEntity();
    if (origin) {
        origin->KilledByAbillity = KilledByAbillity;
        origin->Die(LastHitOwner);
    }
    // The hero's ragdoll is not taken down here.
    if (!origin.Is<Character::Player>()) {
        wakeUper->DeInitRagdoll(true, true, false);
    }
}

void RagdollStatus::Drowning(float waterHeight, float /*damageMultiplier*/) {
    // Called for the dead as well; only the dying below is skipped for them.
    wakeUper->Drowning(waterHeight);
    if (Dead) {
        return;
    }
    // He dies of the water, not of a blow, so that a hero comes back at a port and his death counts as a drowning.
    if (const Ref<HitEntity> origin = wakeUper->OriginHitEntity()) {
        // Twice the health left, 80 for 40, so that it exceeds what he has.
        origin->OnHit(Character::DamageType::Water, LastHitOwner, 2.0f * origin->Health->Current, {}, {}, 0.0f);
    }
    OnDie();
    // Looked up afresh, since DeInit clears `rigidbodies`.
    for (const Ref<RigidBody>& body : mainRootObject->FindAllInChildren<RigidBody>()) {
        body->SetVelocity(Vector3::Zero);
    }
}

}  // namespace Game::Enemy
