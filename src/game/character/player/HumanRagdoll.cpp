/*
 * Swaps a human for a ragdoll and back. `BecomeRagdoll` picks a body unless he already has one,
 * copies his pose onto it, switches him off and then sets up drowning, the hero's camera, and
 * either the wake-up or the time of clearing. `ClearCurrentRagdoll` undoes the choice. Which body
 * was picked is remembered in `specificRagdoll`, because a pooled one and the shared one from the
 * `PlayerManager` are put away differently.
 */
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/camera/CameraManager.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/player/Human.h"
#include "game/character/player/PlayerDieManager.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/ragdoll/RagdollDrowning.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/vehicle/transformer/Transformer.h"

using namespace Engine;

namespace Game::Character {

Ref<Transform> Human::GetHipsTransform(const SceneObject& model) {
    // Models differ in whether the hips hang directly below the root or below "metarig".
    const Ref<Transform> direct = model.GetTransform().FindChild("hips");
    return direct ? direct : model.GetTransform().FindChild("metarig/hips");
}

Ref<Transform> Human::GetHips() {
    if (!hips) {
        hips = GetHipsTransform(*rootModel);
    }
    return hips;
}

Ref<Transform> Human::GetMetarig() {
    if (!metarig) {
        metarig = rootModel->GetTransform().FindChild("metarig");
    }
    return metarig;
}

Ref<Transform> Human::GetRagdollHips() const {
    return currentRagdoll ? GetHipsTransform(*currentRagdoll) : nullptr;
}

void Human::SetRootModel(Ref<SceneObject> model) {
    rootModel = model;
    // `GetMetarig` and `GetHips` search once and keep the result, so both must be emptied for them
    // to search the new model.
    metarig = nullptr;
    hips = nullptr;
}

Ref<RigidBody> Human::MainRigidbody() {
    if (!mainRigidbody) {
        mainRigidbody = Find<RigidBody>();
    }
    return mainRigidbody;
}

Ref<SceneObject> Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    if (IsTransformer && (canWakeUp || Transformer->currentForm == TransformerForm::Car)) {
        return nullptr;
    }
    return BecomeRagdoll(canWakeUp, isDrowning);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Vector3 force, bool isDrowning) {
    if (!IsTransformer || !canWakeUp) {
        BecomeRagdoll(canWakeUp, isDrowning);
        // The impulse has to come last, since posing the ragdoll sets the velocity of its bodies
        // and would overwrite it.
        GetRagdollHips()->Find<RigidBody>()->AddForce(force, ForceMode::Impulse);
    }
}

Ref<SceneObject> Human::BecomeRagdoll(bool canWakeUp, bool isDrowning) {
    if (!currentRagdoll) {
        // A special body for the kind of death is only for one who stays down and is no
        // transformer. Others, and deaths for which there is none, use the player's ragdoll.
        if (!canWakeUp && !IsTransformer) {
            specificRagdoll = PlayerDieManager::Instance()->GetSpecificRagdoll(LastDamageType);
        }
        currentRagdoll = specificRagdoll ? PoolManager::Instance()->GetFromPool(specificRagdoll)
                                         : PlayerManager::Instance()->PlayerRagdoll();
    }
    PoseRagdoll();
    GetObject().SetActive(false);
    MainRigidbody()->SetVelocity({});
    animController->Reset();

    if (isDrowning) {
        ragdollDrowning = currentRagdoll->FindOrAdd<Enemy::RagdollDrowning>();
        ragdollDrowning->Init(GetRagdollHips(), animController->SurfaceSensor->CurrWaterSurfaceHeight());
    }
    if (IsHero()) {
        FollowRagdollWithCamera(canWakeUp);
    }
    if (canWakeUp) {
        GiveRagdollItsWakeUper();
    } else if (DestroyTime > 0.0f) {
        // With a `DestroyTime` of 10, a death at game time 100 is cleared from 110 on. With 0 no
        // time is set, and the body stays.
        DestroyRagdollTime = Time::Now() + DestroyTime;
    }
    return currentRagdoll;
}

void Human::PoseRagdoll() {
    constexpr float VelocityTreshold = 35.0f;
    constexpr float VelocityReduction = 5.0f;
    // The cap limits the launch to 7 times the hit vector: damage of 20 gives 4 times, while 100
    // is cut to 35 and gives 7. The reduced value stays in `LastDamage`.
    LastDamage = std::min(LastDamage, VelocityTreshold);
    velocityDamage = LastHitVector * (LastDamage / VelocityReduction);

    Transform& ragdoll = currentRagdoll->GetTransform();
    // The body is switched off while it is moved, so that it comes alive only in its finished
    // pose. The parent is set before the pose because the copied scale is relative to it.
    currentRagdoll->SetActive(false);
    ragdoll.SetParent(GetTransform().Parent());
    CopyPose(rootModel->GetTransform(), ragdoll);
    currentRagdoll->SetActive(true);
}

void Human::CopyPose(const Transform& from, Transform& to) const {
    to.SetPositionAndRotation(from.Position(), from.Rotation());
    to.SetLocalScale(from.LocalScale());
    to.GetObject().SetLayer(LayerNumber);
    if (const Ref<RigidBody> body = to.Find<RigidBody>()) {
        body->SetVelocity(velocityDamage);
    }
    // Parents are placed before their children, as moving a parent carries them along. A child
    // without a namesake is skipped with all below it, and keeps its own local pose and layer.
    for (const Ref<Transform>& child : to.Children()) {
        if (const Ref<Transform> namesake = from.FindChild(child->GetObject().Name())) {
            CopyPose(*namesake, *child);
        }
    }
}

void Human::FollowRagdollWithCamera(bool canWakeUp) {
    const Ref<Cameras::CameraManager> cameras = Cameras::CameraManager::Instance();
    cameras->SetCameraTarget(GetRagdollHips());
    if (canWakeUp) {
        cameras->GetCurrentCameraMode()->SetCameraConfigMode("Ragdoll");
    } else {
        cameras->SetMode(Cameras::Modes::Type::Dead);
    }
}

void Human::GiveRagdollItsWakeUper() {
    if (!RagdollWakeUper) {
        return;
    }
    // A ragdoll that still has one from an earlier fall uses it again; `Init` then gives it his
    // present values.
    Ref<Enemy::RagdollWakeUper> wakeUper = currentRagdoll->FindInChildren<Enemy::RagdollWakeUper>();
    if (!wakeUper) {
        wakeUper = PoolManager::Instance()->GetFromPool<Enemy::RagdollWakeUper>(RagdollWakeUper);
        wakeUper->GetTransform().SetParent(GetRagdollHips());
        wakeUper->GetTransform().SetLocalPosition({});
    }
    wakeUper->Init(GetObject(), Health->Max, Health->Current, Defence, Faction);
}

void Human::ClearCurrentRagdoll() {
    DestroyRagdollTime = 0.0f;
    if (!currentRagdoll) {
        return;
    }
    // A set template means that the body came from the pool and goes back there; the shared
    // ragdoll is only switched off. Emptying it lets the next death choose anew.
    if (std::exchange(specificRagdoll, nullptr)) {
        PoolManager::Instance()->ReturnToPool(currentRagdoll);
    } else {
        currentRagdoll->SetActive(false);
    }
    if (ragdollDrowning) {
        // The body will be used again, and its next user may not be drowning.
        Destroy(Ref<Component>(ragdollDrowning));
    }
    currentRagdoll = nullptr;
}

}  // namespace Game::Character
