/*
 * Swaps a person for a ragdoll when he is knocked over or dies, and keeps the two in step while he
 * is down. `ReplaceOnRagdoll` takes a body from the pool, copies pose and speed onto it and
 * switches the person off; then `AttachWakeUper` lets him get up again, or `LeaveAsCorpse` leaves
 * the body to a timer. `currentRagdoll` says that he is down, and no second body is taken while it
 * is set. It is cleared when that ragdoll returns to its pool, or by `DeInit`.
 */
#include "game/npc/status/HumanoidStatusNPC.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Layers.h"
#include "game/character/player/PlayerDieManager.h"
#include "game/character/sensors/CharacterWaterSensor.h"
#include "game/core/pools/PoolManager.h"
#include "game/factions/FactionsManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/ragdoll/RagdollDrowning.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"

using namespace Engine;

namespace Game::Enemy {

using Character::DamageType;

namespace {

// Walks both skeletons together and matches bones by name; a child without a namesake is skipped
// with all that hangs below it. A parent is placed before its children, since moving it later
// would carry them along. Every rigid body gets the same velocity, so the body sets off as a
// whole.
void CopyPoseToRagdoll(const Transform& model, Transform& ragdoll, Vector3 velocity) {
    static const int ragdollLayer = Layers::Index("SmallDynamic");
    ragdoll.SetLocalScale(model.LocalScale());
    ragdoll.SetPositionAndRotation(model.Position(), model.Rotation());
    ragdoll.GetObject().SetLayer(ragdollLayer);
    if (const Ref<RigidBody> body = ragdoll.Find<RigidBody>()) {
        body->SetVelocity(velocity);
    }
    for (int index = 0; index < model.ChildCount(); ++index) {
        const Transform& child = model.Child(index);
        if (const Ref<Transform> namesake = ragdoll.FindChild(child.GetObject().Name())) {
            CopyPoseToRagdoll(child, *namesake, velocity);
        }
    }
}

bool IsOnHeroSide(Ref<Character::HitEntity> entity) {
    return entity && entity->Faction == Factions::Faction::Player;
}

}  // namespace

REGISTER_CLASS(HumanoidStatusNPC);

void HumanoidStatusNPC::Describe(TypeBuilder<HumanoidStatusNPC>& type) {
    type.Inherits<BaseStatusNPC>();
    type.Field("WaterSensor", &HumanoidStatusNPC::WaterSensor);
    type.Field("Ragdollable", &HumanoidStatusNPC::Ragdollable);
    type.Field("Ragdoll", &HumanoidStatusNPC::Ragdoll);
    type.Field("RagdollDestroyTime", &HumanoidStatusNPC::RagdollDestroyTime);
    type.Field("RagdollWakeUper", &HumanoidStatusNPC::RagdollWakeUper);
    type.Field("IsTransformer", &HumanoidStatusNPC::IsTransformer);
    type.State("LastWaterHeight", &HumanoidStatusNPC::LastWaterHeight);
    type.State("currentRagdoll", &HumanoidStatusNPC::currentRagdoll);
    type.State("currentWakeUper", &HumanoidStatusNPC::currentWakeUper);
    // The name stands for four overloads, so the lambda picks the one with a force.
    type.Method("ReplaceOnRagdoll", [](HumanoidStatusNPC& self, bool canWakeUp, Vector3 force) {
        self.ReplaceOnRagdoll(canWakeUp, force);
    });
}

void HumanoidStatusNPC::Init() {
    BaseStatusNPC::Init();
    WaterSensor->Init(this);
}

void HumanoidStatusNPC::DeInit() {
    BaseStatusNPC::DeInit();
    // Forgotten rather than returned: a corpse may lie on after he is back in his pool, and it has
    // its own way home.
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
    IsInWater = false;
}

void HumanoidStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos,
                              Vector3 hitVector, float defenceReduction) {
    // The rest of a shotgun's pellets reach somebody who is back in his pool.
    if (Dead) {
        return;
    }
    if (IsOnHeroSide(owner)) {
        Factions::FactionsManager::Instance()->PlayerAttackHuman(this);
    }
    BaseStatusNPC::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // A kick fells him before it hurts him, and he gets up with the ragdoll's health.
    if (!Dead && currentWakeUper) {
        // The lower figure wins. If he fell with 100 and the hit leaves him 70, the ragdoll drops
        // to 70; if it is already down to 50, it stays there.
        float& fallenHealth = currentWakeUper->Find<RagdollStatus>()->Health->Current;
        fallenHealth = std::min(fallenHealth, Health->Current);
    }
}

void HumanoidStatusNPC::OnDie() {
    if (Dead) {
        return;
    }
    if (IsOnHeroSide(LastHitOwner)) {
        Factions::FactionsManager::Instance()->CommitedACrime();
    }
    // Somebody on his feet falls as a corpse. Somebody already down has his ragdoll ended as one,
    // without the death event, since this very call is reporting the death. The origin is compared
    // because a pooled wake-upper may serve another person by now.
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false);
    } else if (currentWakeUper && currentWakeUper->OriginHitEntity() == this) {
        currentWakeUper->DeInitRagdoll(true, false, false);
    }
    // Comes last because it returns him to the pool, and the ragdoll above copies its pose from
    // his model.
    BaseStatusNPC::OnDie();
}

void HumanoidStatusNPC::Drowning(float waterHeight, float damageMultiplier) {
    IsInWater = true;
    // Before the hit, since a body that it kills floats at this height.
    LastWaterHeight = waterHeight;
    OnHit(DamageType::Water, nullptr, DeductedHpForDrowning * damageMultiplier, Vector3::Zero, Vector3::Zero, 0.0f);
}

void HumanoidStatusNPC::OnCollisionSpecific(const Contact* /*contact*/) {
    if (Ragdollable) {
        ReplaceOnRagdoll(!Dead);
    }
}

Ref<Transform> HumanoidStatusNPC::GetRagdollHips() const {
    return currentRagdoll ? currentRagdoll->GetTransform().FindChild(HipsPath) : nullptr;
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp) {
    Ref<SceneObject> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Vector3 force) {
    Ref<SceneObject> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll);
    // `ragdoll` is null when no new body was taken, so one that was already lying gets no push.
    const Ref<Transform> hips = ragdoll ? GetRagdollHips() : nullptr;
    if (const Ref<RigidBody> body = hips ? hips->Find<RigidBody>() : nullptr) {
        body->AddForce(force, ForceMode::Impulse);
    }
}

void HumanoidStatusNPC::ReplaceOnRagdoll(float remainingHealth, Ref<SceneObject>& ragdoll) {
    // Zero health or less makes a corpse.
    ReplaceOnRagdoll(remainingHealth > 0.0f, ragdoll);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& ragdoll) {
    ragdoll = nullptr;
    if (!Ragdoll || currentRagdoll) {
        return;
    }
    TakeRagdoll(canWakeUp);
    ragdoll = currentRagdoll;

    // Caps the speed that a heavy hit gives the body; the cap stays in `LastDamage` afterwards.
    LastDamage = std::min(LastDamage, VelocityTreshold);
    // The ragdoll is off while its bones are placed and comes on only after the person is off, so
    // the two never stand active in the same spot.
    ragdoll->SetActive(false);
    CopyPoseToRagdoll(BaseNPC->RootModel->GetTransform(), ragdoll->GetTransform(),
                      LastHitVector * LastDamage / VelocityReduction);
    GetObject().SetActive(false);
    ragdoll->SetActive(true);

    if (IsInWater) {
        RagdollDrowning::FloatUntilReturned(*ragdoll, *GetRagdollHips(), LastWaterHeight);
    }
    if (canWakeUp) {
        AttachWakeUper();
    } else {
        LeaveAsCorpse();
    }
}

void HumanoidStatusNPC::TakeRagdoll(bool canWakeUp) {
    // The ragdoll for a kind of death is used only when he will not get up and is no transformer.
    // Otherwise, or when there is none for the damage type, his own `Ragdoll` serves.
    const Ref<SceneObject> deathRagdoll =
        canWakeUp || IsTransformer ? nullptr
                                   : Character::PlayerDieManager::Instance()->GetSpecificRagdoll(LastDamageType);
    PoolManager& pools = *PoolManager::Instance();
    currentRagdoll =
        pools.GetFromPool(deathRagdoll ? deathRagdoll : Ragdoll, GetTransform().Position(), GetTransform().Rotation());
    // Thrown before he is switched off, so a failed fetch does not leave him without a body.
    if (!currentRagdoll) {
        throw Error("Current ragdoll for object {} not inited!", GetObject().Name());
    }
    pools.AddBeforeReturnEvent(currentRagdoll, this, [this](SceneObject& ragdoll) {
        // A corpse outlasts his stay in the pool, and he may have fallen again since.
        if (currentRagdoll == &ragdoll) {
            currentRagdoll = nullptr;
            currentWakeUper = nullptr;
        }
    });
}

void HumanoidStatusNPC::AttachWakeUper() {
    if (!RagdollWakeUper) {
        return;
    }
    // A ragdoll may come from the pool with a wake-upper still under it, which is then used again.
    currentWakeUper = currentRagdoll->FindInChildren<Enemy::RagdollWakeUper>();
    if (!currentWakeUper) {
        currentWakeUper = PoolManager::Instance()->GetFromPool(RagdollWakeUper);
        currentWakeUper->GetTransform().SetParent(GetRagdollHips());
        currentWakeUper->GetTransform().SetLocalPose({});
    }
    // He takes his present health down with him. When the fall comes before the damage of the same
    // kick, `OnHit` lowers the ragdoll's health afterwards.
    currentWakeUper->Init(GetObject(), Health->Max, Health->Current, Defence, Faction);
}

void HumanoidStatusNPC::LeaveAsCorpse() {
    Enemy::RagdollWakeUper::SetupRagdollMark(GetRagdollHips()->GetObject());
    // With zero or less, no return is scheduled and the corpse stays.
    if (RagdollDestroyTime > 0.0f) {
        PoolManager::Instance()->ReturnToPoolWithDelay(currentRagdoll, RagdollDestroyTime);
    }
}

}  // namespace Game::Enemy
