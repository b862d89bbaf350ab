/*
 * Sees a knocked-down body through from the fall to its end, either as a corpse or back on its
 * feet. `Init` ties the ragdoll to the one who fell and sets `RagdollStatus` watching for rest;
 * `SetRagdollWakeUpStatus` then starts the get-up or undoes it, and `DeInitRagdoll` closes both
 * paths. `mainObject` doubles as the sign that the ragdoll is in use: `Init` sets it,
 * `DeInitRagdoll` clears it, and without it changes of state, drowning and a second ending are
 * ignored. The blend between the two poses shares these fields and moves `CurrentState` on to
 * `Animated`.
 */
#include "game/npc/ragdoll/RagdollWakeUper.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraMode.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/ragdoll/RagdollDrowning.h"
#include "game/npc/ragdoll/RagdollMark.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/status/HumanoidStatusNPC.h"

using namespace Engine;

namespace Game::Enemy {

namespace {

// The camera mode is settled before the config is set, because "Default" goes to whichever mode is
// current at that moment.
void ReturnControlToHero(Character::Player& hero) {
    Cameras::CameraManager& camera = *Cameras::CameraManager::Instance();
    if (camera.GetCurrentCameraMode() != camera.ActivateModeOnStart) {
        camera.ResetCameraMode();
    }
    camera.SetCameraTarget(hero.GetTransform());
    camera.GetCurrentCameraMode()->SetCameraConfigMode("Default");
    hero.ResetRotation();
    hero.SetEnabled(true);
    Character::PlayerManager::Instance()->AnimationController->ResetCollisionNormal();
}

}  // namespace

REGISTER_CLASS(RagdollMark);
REGISTER_CLASS(RagdollWakeUper);

void RagdollWakeUper::Describe(TypeBuilder<RagdollWakeUper>& type) {
    type.Field("BlendTime", &RagdollWakeUper::BlendTime);
    type.Field("RayLayerMask", &RagdollWakeUper::RayLayerMask);
    type.Field("WakeUpAnimController", &RagdollWakeUper::WakeUpAnimController);
    type.Field("WakeUpFromChestAnimLength", &RagdollWakeUper::WakeUpFromChestAnimLength);
    type.Field("WakeUpFromBackAnimationLength", &RagdollWakeUper::WakeUpFromBackAnimationLength);
    type.State("CurrentState", &RagdollWakeUper::CurrentState);
    type.Property("OriginHitEntity", &RagdollWakeUper::OriginHitEntity);
    type.Method("DeInitRagdoll", &RagdollWakeUper::DeInitRagdoll);
}

// `originObject` must carry a `HitEntity` that is either a `Human` or a `HumanoidStatusNPC`, since
// the time a corpse lasts is read from one or the other.
void RagdollWakeUper::Init(Ref<SceneObject> originObject, float maxHealth, float currentHealth,
                           std::shared_ptr<Character::Defence> defence, Factions::Faction faction) {
    // The animator was reset when the ragdoll was switched on. Rebinding it now would undo the pose of the fall.
    anim = FindInParents<Animator>();
    anim->Graph = WakeUpAnimController;
    // Off while the body lies, so that physics alone moves the bones; `BeginGettingUp` turns it on
    // again.
    anim->SetEnabled(false);
    rootTransform = anim->GetTransform();

    mainObject = originObject;
    mainHitEntity = originObject->Find<Character::HitEntity>();
    mainHuman = mainHitEntity.As<Character::Human>();
    ragDollDestroyTime = mainHuman ? mainHuman->DestroyTime : mainHitEntity.As<HumanoidStatusNPC>()->RagdollDestroyTime;
    CurrentState = RagdollState::Ragdolled;
    knockdownTime = Time::Now();

    // The object is pooled, so the bones of the last body go first. The root is left out because
    // the blend places it separately, and "Untweakable" bones keep whatever pose the animation
    // gives them.
    bodyParts.clear();
    for (const Ref<Transform>& part : rootTransform->FindAllInChildren<Transform>()) {
        if (part != rootTransform && !part->GetObject().HasTag("Untweakable")) {
            bodyParts.push_back({part});
        }
    }

    rdStatus = Find<RagdollStatus>();
    rdStatus->Init(maxHealth, currentHealth, std::move(defence), rootTransform->GetObject(), faction);
    rdStatus->CheckWakeUpAbility();
}

Transform& RagdollWakeUper::Hips() const {
    return *rootTransform->FindChild(HumanoidStatusNPC::HipsPath);
}

// Two changes are possible: `Ragdolled` to the blend, and `Animated` back to `Ragdolled`. During
// the blend both calls do nothing, so with the default times a body cannot be felled again for
// about 0.05 + 0.5 = 0.55 seconds.
void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    if (!mainObject) {
        return;
    }
    if (wakeUp && CurrentState == RagdollState::Ragdolled) {
        BeginGettingUp();
    } else if (!wakeUp && CurrentState == RagdollState::Animated) {
        // Ends the pending `HandBackAfter`, which would otherwise put him back on his feet while
        // his body lies on the ground again.
        StopAllRoutines();
        rdStatus->CheckWakeUpAbility();
        anim->SetEnabled(false);
        CurrentState = RagdollState::Ragdolled;
    }
}

// The hero's own health follows each loss at once. For anybody else a hit only fells him again,
// and his own health is overwritten from the ragdoll's in `EndOnFeet`.
void RagdollWakeUper::OnHealthChange(float damage) {
    if (mainHitEntity.Is<Character::Player>()) {
        mainHitEntity->Health->Change(-damage);
    } else {
        SetRagdollWakeUpStatus(false);
    }
}

void RagdollWakeUper::Drowning(float waterHeight) {
    if (IsPlayer() || !mainObject) {
        return;
    }
    // A body that is already playing its get-up goes limp again before it is set afloat.
    SetRagdollWakeUpStatus(false);
    RagdollDrowning::FloatUntilReturned(rootTransform->GetObject(), Hips(), waterHeight);
}

// Each call after the limit pushes vehicles and costs health, while straightening has a pause of
// its own. A hero knocked down at 20 s is left alone up to 30 s; if he is straightened at 31 s,
// the next attempt comes after 34 s.
void RagdollWakeUper::TryWakeup() {
    if (!IsPlayer() || Time::Now() <= knockdownTime + ForceWakeupTime) {
        return;
    }
    PushVehiclesAway();
    rdStatus->OnHit(Character::DamageType::Instant, nullptr, PeriodicDamage, GetTransform().Position(), Vector3::Zero,
                    0.0f);
    if (Time::Now() > resistTime + ResistTimeout) {
        StraightenBody();
        resistTime = Time::Now();
    }
}

void RagdollWakeUper::PushVehiclesAway() const {
    const Vector3 center = GetTransform().Position();
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(center, PushRigidbodiesRadius, LayerMask::Of({"BigDynamic"}))) {
        if (const Ref<RigidBody> body = collider->Body()) {
            body->AddExplosionForce(PushForce, center, PushRigidbodiesRadius);
        }
    }
}

// Each attempt takes half of the remaining local rotation away: a joint bent by 80 degrees goes to
// 40, and to 20 the next time if nothing has moved it since. Bones without a rigid body are left
// as they are.
void RagdollWakeUper::StraightenBody() {
    constexpr float Share = 0.5f;
    for (const BodyPart& part : bodyParts) {
        if (part.Transform && part.Transform->Find<RigidBody>()) {
            Transform& bone = *part.Transform;
            bone.SetLocalRotation(Quaternion::Slerp(bone.LocalRotation(), Quaternion::Identity, Share));
        }
    }
}

void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    // Forgotten first, since the death that is reported below comes back here.
    const Ref<SceneObject> origin = std::exchange(mainObject, nullptr);
    if (!origin) {
        return;
    }
    // After a full get-up the root stands on the ground beneath the body, so he takes its place. A
    // corpse or an early end cannot count on that placement, so the hips say where the body is.
    const Vector3 place = mainObjectDead || instantly ? Hips().Position() : rootTransform->Position();
    origin->GetTransform().SetPositionAndRotation(place, rootTransform->Rotation());
    anim->SetEnabled(false);
    PoolManager& pools = *PoolManager::Instance();
    // The callback holds the animator rather than `this`, because the wake-upper goes back to its
    // pool at the end of this method, while the ragdoll of a corpse may follow much later.
    pools.AddBeforeReturnEvent(rootTransform, this, [animator = anim](SceneObject&) { animator->Graph = nullptr; });
    rdStatus->DeInit();

    if (mainObjectDead) {
        EndAsCorpse(callOnDieEvent);
    } else {
        EndOnFeet(*origin);
    }
    SetupRagdollMark(Hips().GetObject());
    pools.ReturnToPool(this);
}

// A destroy time of zero or less schedules no removal. Otherwise a human is given a moment on the
// clock, and the pool a duration: with 5 seconds at time 100, the first gets 105 and the second 5.
void RagdollWakeUper::EndAsCorpse(bool callOnDieEvent) {
    if (callOnDieEvent) {
        mainHitEntity->OnDieEventCaller();
    }
    if (ragDollDestroyTime <= 0.0f) {
        return;
    }
    if (mainHuman) {
        mainHuman->DestroyRagdollTime = Time::Now() + ragDollDestroyTime;
    } else {
        PoolManager::Instance()->ReturnToPoolWithDelay(rootTransform, ragDollDestroyTime);
    }
}

void RagdollWakeUper::EndOnFeet(SceneObject& origin) {
    // The ragdoll took the hits while he was down, so its health is the one that counts from here
    // on.
    mainHitEntity->Health->Current = rdStatus->Health->Current;
    if (mainHuman) {
        mainHuman->ClearCurrentRagdoll();
        if (const Ref<Character::Player> hero = mainHuman.As<Character::Player>()) {
            ReturnControlToHero(*hero);
        }
        mainHuman->CheckReloadOnWakeUp();
    } else {
        PoolManager::Instance()->ReturnToPool(rootTransform);
    }
    // Comes last, so that he wakes with his place and health already set;
    // `BaseStatusNPC::OnEnable` takes the position it finds as the start of its speed check.
    origin.SetActive(true);
}

void RagdollWakeUper::SetupRagdollMark(Ref<SceneObject> object) {
    // A pooled ragdoll may still bear the mark from an earlier fall, so it is looked for before
    // one is added.
    object->FindOrAdd<RagdollMark>();
}

void RagdollWakeUper::PlaceEntityToRagdollPlace() {
    mainHitEntity->GetTransform().SetPosition(Hips().Position());
}

}  // namespace Game::Enemy
