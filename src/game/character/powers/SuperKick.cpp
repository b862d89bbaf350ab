/*
 * Kicks the object caught in the trigger zone, with damage, sound and push chosen by its kind. The
 * trigger callbacks supply the target, OnPhysicsStep refreshes footing, range and cooldown, and
 * OnFrame weighs them through KickConditions, shows the button and, on a press, starts the
 * animation and schedules Kick. The hit lands TimeOffsetForAnimation later, so Kick checks the
 * target anew before Strike picks at most one branch, which ends in Hurt, Push or both.
 */
#include "game/character/powers/SuperKick.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/movement/AnimationController.h"
#include "game/character/movement/HeroParameters.h"
#include "game/character/player/Player.h"
#include "game/character/powers/Victims.h"
#include "game/core/sectors/PseudoDynamicObject.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/input/Controls.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/transformer/Transformer.h"

using namespace Engine;

namespace Game::Character {

namespace {

void PlayKickSound(const Component& zone, TypeOfSound sound) {
    PointSoundManager::Instance()->PlaySoundAtPoint(zone.GetTransform().Position(), sound);
}

}  // namespace

REGISTER_CLASS(SuperKick);

void ForceMultipliers::Describe(TypeBuilder<ForceMultipliers>& type) {
    type.Field("none", &ForceMultipliers::none);
    type.Field("car", &ForceMultipliers::car);
    type.Field("motorcycle", &ForceMultipliers::motorcycle);
    type.Field("human", &ForceMultipliers::human);
    type.Field("ragdoll", &ForceMultipliers::ragdoll);
    type.Field("PDO", &ForceMultipliers::PDO);
    type.Field("hevyVehicle", &ForceMultipliers::hevyVehicle);
}

void SuperKick::Describe(TypeBuilder<SuperKick>& type) {
    type.Field("SuperKickButton", &SuperKick::SuperKickButton);
    type.Field("TimeOffsetForAnimation", &SuperKick::TimeOffsetForAnimation);
    type.Field("kickDamage", &SuperKick::kickDamage);
    type.Field("HorizontalPushForce", &SuperKick::HorizontalPushForce);
    type.Field("VerticalPushForce", &SuperKick::VerticalPushForce);
    type.Field("IgnoreMass", &SuperKick::IgnoreMass);
    type.Field("staminaForKick", &SuperKick::staminaForKick);
    type.Field("multipliers", &SuperKick::multipliers);
    type.Field("MainRigidbody", &SuperKick::MainRigidbody);
    type.Field("GroundLayerMask", &SuperKick::GroundLayerMask);
    type.Field("debug", &SuperKick::debug);
    type.State("isInKickState", &SuperKick::isInKickState);
    type.State("lastTarget", &SuperKick::lastTarget);
    type.State("isEnoughStamina", &SuperKick::isEnoughStamina);
    type.Property("KickConditions", &SuperKick::KickConditions);
}

void SuperKick::OnStart() {
    animationController = FindInParents<AnimationController>();
    player = FindInParents<Player>();
    // The flag is static and outlives a single hero, so a value left from an earlier one is
    // cleared here.
    isInKickState = false;
}

// A target that still exists but has been switched off counts as none.
bool SuperKick::HasTarget() const {
    return lastTarget && lastTarget->IsActive();
}

bool SuperKick::KickConditions() const {
    // The timer has to fall below zero; exactly zero still blocks, so a new hero cannot kick
    // before his first physics step.
    if (!isAbleToKick || !isGrounded || !isEnoughStamina || !isEnoughClose || kickTimer >= 0.0f) {
        return false;
    }
    const bool isTransforming = player->IsTransformer && player->Transformer->transformating;
    return !player->MoveToCar && player->IsRunning() && !isTransforming;
}

// Withdraws the offer but leaves the cooldown and the stored target alone. With isAbleToKick
// cleared, OnTriggerStay may take a new target at its next call.
void SuperKick::Reset() {
    isAbleToKick = false;
    isInKickState = false;
    if (SuperKickButton) {
        SuperKickButton->SetActive(false);
    }
}

void SuperKick::OnFrame() {
    constexpr float CooldownSeconds = 3.0f;
    const bool canKick = KickConditions();
    if (SuperKickButton) {
        SuperKickButton->SetActive(canKick);
    }
    if (canKick && Inputs::Controls::GetButtonDown(SuperKickAxisName)) {
        // The cooldown runs from the press, not from the hit: by default 2.5 of its 3 seconds
        // remain when the foot lands. Setting it now also makes KickConditions false, so a second
        // press cannot schedule another kick.
        kickTimer = CooldownSeconds;
        isInKickState = true;
        animationController->MainAnimator->SetTrigger(HeroParameters::DoAbility);
        CallLater(TimeOffsetForAnimation, &SuperKick::Kick);
        // He pays at the press, so a kick whose target is gone by the time of the hit still costs
        // stamina.
        CheckStamina(true);
    }
    // Looks again after paying, for the next frame's conditions: 60 less a price of 50 leaves 10,
    // and isEnoughStamina turns false.
    CheckStamina(false);
}

void SuperKick::CheckStamina(bool spend) {
    const float price = static_cast<float>(staminaForKick);
    isEnoughStamina = player->stats.stamina->Current >= price;
    if (spend && isEnoughStamina) {
        player->stats.stamina->SetAmount(-price);
    }
}

void SuperKick::OnPhysicsStep() {
    isGrounded = animationController->AnimOnGround && !player->IsSwiming;
    if (HasTarget()) {
        distance = Vector3::Distance(lastTarget->GetTransform().Position(), player->GetTransform().Position());
    }
    // Without a target, distance still holds an old value, so HasTarget has to be asked first.
    isEnoughClose = HasTarget() && distance <= MaxKickDistance;
    if (!isEnoughClose) {
        lastTarget = nullptr;
        // Opens the zone again, so that OnTriggerStay can pick the next object.
        isAbleToKick = false;
    }
    kickTimer -= Time::Delta();
}

// The first collider to report holds the place until it leaves, is switched off or gets out of
// range, or until Reset; others in the zone are ignored meanwhile.
void SuperKick::OnTriggerStay(Collider& other) {
    if (!isAbleToKick) {
        isAbleToKick = true;
        lastTarget = other.GetObject();
        hitPosition = other.GetTransform().Position();
    }
}

// The stored target stays, so a kick already under way can still land on it while it is within
// MaxKickDistance.
void SuperKick::OnTriggerExit(Collider& other) {
    if (lastTarget == &other.GetObject()) {
        isAbleToKick = false;
        isInKickState = false;
    }
}

void SuperKick::Kick() {
    isInKickState = false;
    if (HasTarget() && IsRunning()) {
        // The victim may have moved since it entered the zone, and Hurt reports this position.
        hitPosition = lastTarget->GetTransform().Position();
        Strike(*lastTarget);
    }
}

void SuperKick::Strike(SceneObject& victim) {
    // The ability is noted before damage is dealt, so it is in place when the blow kills.
    if (const Ref<HitEntity> entity = victim.Find<HitEntity>(); entity && entity->DeadByDamage(kickDamage)) {
        entity->KilledByAbillity = Shop::WeaponNameList::SuperKick;
    }

    const Ref<RigidBody> body = victim.FindInParents<RigidBody>();
    // The order matters: a person or prop with a rigid body of its own would otherwise be taken
    // for a loose body.
    if (const Ref<Human> human = victim.Find<Human>()) {
        KickHuman(*human);
    } else if (const Ref<Enemy::HumanoidStatusNPC> npc = Victims::NpcOf(victim)) {
        KickNpc(*npc);
    } else if (const Ref<PseudoDynamicObject> prop = victim.Find<PseudoDynamicObject>()) {
        prop->ReplaceOnDynamic();
        Push(*prop->Body(), multipliers.PDO);
        PlayKickSound(*this, TypeOfSound::KickObj);
    } else if (victim.Find<RigidBody>() && !victim.Find<Vehicle::DrivableVehicle>()) {
        KickLooseBody(*body);
    } else if (body) {
        KickVehicle(*body);
    }
}

void SuperKick::KickHuman(Human& human) {
    // Whether he would outlive the blow is asked before Hurt takes the health away.
    const Ref<SceneObject> ragdoll = human.ReplaceOnRagdoll(!human.DeadByDamage(kickDamage), false);
    Hurt(human, kickDamage);
    if (ragdoll) {
        Push(*ragdoll->FindInChildren<RigidBody>(), multipliers.human);
    }
}

void SuperKick::KickNpc(Enemy::HumanoidStatusNPC& npc) {
    Victims::Provoke(npc, *player);
    // Strike may have marked only the body part that was hit; this marks the whole NPC.
    if (npc.DeadByDamage(kickDamage)) {
        npc.KilledByAbillity = Shop::WeaponNameList::Ability;
    }
    if (npc.Ragdollable) {
        Ref<SceneObject> ragdoll;
        // Hurt comes after the swap, so the health that will be left is worked out here: 150 less
        // 100 gives 50, while 80 gives -20.
        npc.ReplaceOnRagdoll(npc.Health->Current - kickDamage, ragdoll);
        if (ragdoll) {
            Push(*ragdoll->FindInChildren<RigidBody>(), multipliers.human);
        }
    }
    Hurt(npc, kickDamage);
}

void SuperKick::KickLooseBody(RigidBody& body) {
    constexpr float FinishingDamage = 1000.0f;
    const Ref<RigidBody> hips = Victims::HipsAbove(body.GetTransform());
    // A bone that takes damage itself gets the finishing blow and no push; KeepDown comes first so
    // that the ragdoll does not get up.
    if (const Ref<Enemy::RagdollDamageReciever> receiver = body.Find<Enemy::RagdollDamageReciever>()) {
        Victims::KeepDown(hips ? hips->GetObject() : body.GetObject());
        Hurt(*receiver, FinishingDamage);
        return;
    }
    if (hips) {
        if (const Ref<Enemy::RagdollWakeUper> wakeUper = hips->FindInChildren<Enemy::RagdollWakeUper>()) {
            wakeUper->DeInitRagdoll(true, true, false);
        }
        PlayKickSound(*this, TypeOfSound::KickHumen);
    }
    // For a ragdoll the push goes to the hips, not to the limb that was hit. Other loose bodies
    // take the same multiplier, but without a sound.
    Push(hips ? *hips : body, multipliers.ragdoll);
}

void SuperKick::KickVehicle(RigidBody& body) {
    // Has to precede the push, because it releases the brakes or the rotation lock that would work
    // against it.
    const Victims::VehicleKind kind = Victims::Unsettle(body);
    float multiplier = multipliers.none;
    if (kind == Victims::VehicleKind::Car) {
        multiplier = multipliers.car;
    } else if (kind == Victims::VehicleKind::RiddenMotorcycle) {
        multiplier = multipliers.motorcycle;
    }
    PlayKickSound(*this, TypeOfSound::KickCar);
    Push(body, multiplier);
}

void SuperKick::Hurt(HitEntity& victim, float damage) {
    victim.OnHit(DamageType::MeleeHit, player, damage, hitPosition, player->GetTransform().Forward());
    PlayKickSound(*this, TypeOfSound::KickHumen);
}

void SuperKick::Push(RigidBody& body, float multiplier) {
    currentMultipler = multiplier;
    const Transform& hero = player->GetTransform();
    const Vector3 force = hero.Forward() * HorizontalPushForce + hero.Up() * VerticalPushForce;
    // With IgnoreMass the force grows with the mass, so light and heavy bodies gain the same
    // speed: a car of 1000 kg at multiplier 2 gets 1,400,000 forward and 500,000 up. It acts one
    // unit above the kick's own position rather than at the body's centre, so it can also spin the
    // body.
    body.AddForceAtPoint(force * ((IgnoreMass ? body.Mass() : 1.0f) * multiplier),
                         GetTransform().Position() + Vector3::Up);
    body.AddTorque(-hero.Up());
}

}  // namespace Game::Character
