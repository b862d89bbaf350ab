/*
 * Keeps a list of the colliders inside a trigger, and builds on it areas that change size and that
 * hurt whoever is in them. Activation switches the trigger on and fills the list from one overlap
 * query; after that the enter and exit callbacks keep it current, and deactivation empties it. The
 * derived physics steps call their parent's first, so pruning and expiry come before growth, and
 * growth before damage. The damage step reads the shared list, but checks it against a fresh
 * overlap query before it hurts anyone.
 */
#include "game/combat/blasts/EffectArea.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "engine/scene/Essentials.h"
#include "game/character/damage/BodyPartDamageReciever.h"
#include "game/combat/visuals/BaseFX.h"
#include "game/core/managers/GameManager.h"

using namespace Engine;
using namespace Game::Character;

namespace Game::Effects {

namespace {

bool IsLogged(bool ownFlag) {
    return ownFlag && Managers::GameManager::ShowDebugs;
}

}  // namespace

void EffectArea::Describe(TypeBuilder<EffectArea>& type) {
    type.Field("DebugLog", &EffectArea::DebugLog);
    type.Field("TriggerCollider", &EffectArea::TriggerCollider);
    type.Field("EffectDuration", &EffectArea::EffectDuration);
    type.Field("AffectedLayers", &EffectArea::AffectedLayers);
    type.Field("VisualEffects", &EffectArea::VisualEffects);
    type.Property("IsActive", &EffectArea::IsActive);
    type.Method("Deactivate", &EffectArea::Deactivate);
    type.Method("Activate", [](EffectArea& area) { area.Activate(); });
}
REGISTER_CLASS(EffectArea);

void EffectArea::OnCreate() {
    if (!TriggerCollider) {
        TriggerCollider = Find<Collider>();
    }
    TriggerCollider->SetTrigger(true);
    TriggerCollider->SetEnabled(false);
    if (VisualEffects) {
        VisualEffects->EffectDuration = EffectDuration;
        VisualEffects->StartEffect();
    }
}

void EffectArea::OnEnable() {
    if (IsPermanent()) {
        Activate();
    }
}

// A duration below a millisecond, 0 and negative ones included, means no time limit: the area
// starts when it is enabled and `OnPhysicsStep` does not end it.
bool EffectArea::IsPermanent() const {
    constexpr float ShortestDuration = 0.001f;
    return EffectDuration < ShortestDuration;
}

void EffectArea::Activate(Ref<HitEntity> initiator) {
    // Stored even when the area is already active, so later ticks are dealt in the new initiator's
    // name.
    areaInitiator = initiator;
    Activate();
}

void EffectArea::Activate() {
    // Setting and testing the flag in one go makes a second call while active a no-op here: the
    // clock is not restarted.
    if (std::exchange(effectIsActive, true)) {
        return;
    }
    activationTime = Time::Now();
    TriggerCollider->SetEnabled(true);
    // Takes in what already stands inside. `AddCollider` refuses duplicates, so it does no harm if
    // the enter callback reports the same collider.
    for (const Ref<Collider>& collider : CheckTrigger()) {
        AddCollider(collider);
    }
    // Comes after the list is filled, because the base version logs what is in it.
    StartEffect();
    if (VisualEffects) {
        VisualEffects->StartEffect();
    }
}

void EffectArea::Deactivate() {
    if (!std::exchange(effectIsActive, false)) {
        return;
    }
    TriggerCollider->SetEnabled(false);
    affectedColliders.clear();
    StopEffect();
    if (VisualEffects) {
        VisualEffects->StopEffect();
    }
}

void EffectArea::OnPhysicsStep() {
    // What is switched off leaves without a word, and must not be taken along to where it is used next.
    affectedColliders.RemoveIf([](const Ref<Collider>& collider) { return !collider || !collider->IsRunning(); });
    // With a duration of 3, an area activated at 10 ends on the first step at 13 or later. Without
    // the test for permanence, a duration of 0 would end it on its first step.
    if (effectIsActive && !IsPermanent() && Time::Now() - activationTime >= EffectDuration) {
        Deactivate();
    }
}

List<Ref<Collider>> EffectArea::CheckTrigger() const {
    return Physics::OverlapCollider(*TriggerCollider, AffectedLayers);
}

void EffectArea::OnTriggerEnter(Collider& other) {
    // The overlap query filters by layer itself; the callback has to do it here, so that both
    // routes admit the same colliders.
    if (AffectedLayers.Contains(other.GetObject().Layer())) {
        AddCollider(other);
    }
}

void EffectArea::OnTriggerExit(Collider& other) {
    affectedColliders.Remove(Ref<Collider>(other));
}

void EffectArea::AddCollider(Ref<Collider> collider) {
    // Tested only on the way in: a collider that is already listed stays listed when
    // `SetIgnorable` names it later.
    if (!ignoreColliders.Contains(collider)) {
        affectedColliders.AddUnique(collider);
    }
}

void EffectArea::StartEffect() {
    if (DebugLog) {
        for (const Ref<Collider>& collider : affectedColliders) {
            Log::Info("{} affects {}", GetObject().Name(), collider->GetObject().Name());
        }
    }
}

void EffectGrowingArea::Describe(TypeBuilder<EffectGrowingArea>& type) {
    type.Inherits<EffectArea>();
    type.Field("DebugLog_EGArea", &EffectGrowingArea::DebugLog_EGArea);
    DescribeGrowth(type);
    type.State("currRadius", &EffectGrowingArea::currRadius);
}
REGISTER_CLASS(EffectGrowingArea);

void EffectGrowingArea::OnCreate() {
    // The base goes first, because it finds the `TriggerCollider` that `SetRadius` uses.
    EffectArea::OnCreate();
    SetRadius(FirstRadius());
}

void EffectGrowingArea::Activate() {
    // Set before the base activates, so that its overlap query already sees the first radius.
    SetRadius(FirstRadius());
    if (IsLogged(DebugLog_EGArea)) {
        Log::Info("{} starts at a radius of {}", GetObject().Name(), currRadius);
    }
    EffectArea::Activate();
}

void EffectGrowingArea::OnPhysicsStep() {
    EffectArea::OnPhysicsStep();
    // The last step may overshoot. With limits of 1 and 3, growth of 1.5 and steps of 0.5 s, the
    // radius goes 1, 1.75, 2.5, 3.25 and stays there.
    if (const float radius = Grown(currRadius, Time::Delta()); IsActive() && radius != currRadius) {
        SetRadius(radius);
        if (IsLogged(DebugLog_EGArea) && Grown(radius, Time::Delta()) == radius) {
            Log::Info("{} stops growing at a radius of {}", GetObject().Name(), radius);
        }
    }
}

void EffectGrowingArea::SetRadius(float radius) {
    currRadius = radius;
    // The trigger must be a sphere. Only the collider's radius is held at 0: `currRadius` keeps a
    // negative value, which lies below a `MinRadius` of 0 and so ends the shrinking.
    TriggerCollider.As<SphereCollider>()->SetRadius(std::max(radius, 0.0f));
}

void DamageOverTimeArea::Describe(TypeBuilder<DamageOverTimeArea>& type) {
    type.Inherits<EffectGrowingArea>();
    type.Field("DebugLog_DoTArea", &DamageOverTimeArea::DebugLog_DoTArea);
    type.Field("TicPeriod", &DamageOverTimeArea::TicPeriod);
    type.Field("DamagePerTic", &DamageOverTimeArea::DamagePerTic);
    type.Field("DamageType", &DamageOverTimeArea::DamageType);
}
REGISTER_CLASS(DamageOverTimeArea);

void DamageOverTimeArea::OnPhysicsStep() {
    EffectGrowingArea::OnPhysicsStep();
    // `StartEffect` sets the last tick to minus infinity, so the first one falls on the first
    // active step. Later ones count from the actual tick: a period of 1 with steps of 0.4 ticks at
    // 0, 1.2 and 2.4.
    if (!IsActive() || Time::Now() - lastTicTime < TicPeriod) {
        return;
    }
    lastTicTime = Time::Now();
    // The entities are gathered in a list of their own, so a hit that changes `affectedColliders`
    // does not disturb this loop.
    for (const Ref<HitEntity>& entity : AffectedHitEntities()) {
        if (!entity->Dead && entity->GetObject().IsActive()) {
            if (IsLogged(DebugLog_DoTArea)) {
                Log::Info("{} hurts {} for {}", GetObject().Name(), entity->GetObject().Name(), DamagePerTic);
            }
            entity->OnHit(DamageType, areaInitiator, DamagePerTic, {}, {});
        }
    }
}

DamageOverTimeArea::Entities DamageOverTimeArea::AffectedHitEntities() const {
    // A pooled person can be switched off here and on elsewhere between two steps.
    const List<Ref<Collider>> stillInside = CheckTrigger();
    Entities entities;
    for (const Ref<Collider>& collider : affectedColliders) {
        const Ref<HitEntity> entity = BodyPartDamageReciever::WholeOf(collider->Find<HitEntity>());
        if (entity && stillInside.Contains(collider) && !ignoreHitEntities.Contains(entity)) {
            // Colliders that lead to the same entity count once, so it takes one hit per tick
            // however many of them are inside.
            entities.AddUnique(entity);
        }
    }
    return entities;
}

}  // namespace Game::Effects
