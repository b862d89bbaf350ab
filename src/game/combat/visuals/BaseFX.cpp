/*
 * Runs visuals that last for a set time. `StartEffect` starts the timer and then calls the
 * `ActivateFX` of the derived class; `StopEffect`, called by an owner or by the physics step once
 * the time is up, stops the timer and calls `DeactivateFX`. The derived classes fill these two
 * hooks with particles, trails, scene objects or a scaled area, and where one overrides a hook
 * that its parent already fills, it calls the parent's first.
 */
#include "game/combat/visuals/BaseFX.h"

#include "engine/effects/ParticleEmitter.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Essentials.h"
#include "game/core/managers/GameManager.h"

using namespace Engine;

namespace Game::Effects {

void BaseFX::Describe(TypeBuilder<BaseFX>& type) {
    type.Field("DebugLog", &BaseFX::DebugLog);
    type.Field("EffectDuration", &BaseFX::EffectDuration);
    type.Field("StackableDuration", &BaseFX::StackableDuration);
    type.Property("IsActive", &BaseFX::IsActive);
    type.Method("StartEffect", &BaseFX::StartEffect);
    type.Method("StopEffect", &BaseFX::StopEffect);
}
REGISTER_CLASS(BaseFX);

void BaseFX::StartEffect() {
    timer.Start(EffectDuration, StackableDuration);
    // Runs at every start, also while the effect is still going, so an override must bear being
    // called twice without a stop between.
    ActivateFX();
}

void BaseFX::StopEffect() {
    timer.Stop();
    // Not tied to a running timer, so an override must also bear a stop that had no start.
    DeactivateFX();
}

void BaseFX::OnPhysicsStep() {
    if (timer.IsUp()) {
        // Goes through the virtual method, so an override of `StopEffect` also learns of effects
        // that ran out by themselves.
        StopEffect();
    }
}

void BaseFX::LogSwitch(bool isLogged, std::string_view what, bool isOn) const {
    if (isLogged && Managers::GameManager::ShowDebugs) {
        Log::Info("{} of {} {}", what, GetObject().Name(), isOn ? "on" : "off");
    }
}

void BaseParticlesVFX::Describe(TypeBuilder<BaseParticlesVFX>& type) {
    type.Inherits<BaseFX>();
    type.Field("DebugLog_BaseParticlesVFX", &BaseParticlesVFX::DebugLog_BaseParticlesVFX);
    type.Field("ParticleEffects", &BaseParticlesVFX::ParticleEffects);
}
REGISTER_CLASS(BaseParticlesVFX);

void BaseParticlesVFX::ActivateFX() {
    LogSwitch(DebugLog_BaseParticlesVFX, "Particles", true);
    for (const Ref<ParticleEmitter>& emitter : ParticleEffects) {
        emitter->Play();
    }
}

void BaseParticlesVFX::DeactivateFX() {
    LogSwitch(DebugLog_BaseParticlesVFX, "Particles", false);
    for (const Ref<ParticleEmitter>& emitter : ParticleEffects) {
        emitter->Stop();
    }
}

void BaseComboVFX::Describe(TypeBuilder<BaseComboVFX>& type) {
    type.Inherits<BaseParticlesVFX>();
    type.Field("DebugLog_BaseComboVFX", &BaseComboVFX::DebugLog_BaseComboVFX);
    type.Field("OneshotParticles", &BaseComboVFX::OneshotParticles);
}
REGISTER_CLASS(BaseComboVFX);

void BaseComboVFX::ActivateFX() {
    BaseParticlesVFX::ActivateFX();
    LogSwitch(DebugLog_BaseComboVFX, "One-shot particles", true);
    for (const Ref<ParticleEmitter>& emitter : OneshotParticles) {
        // The inherited `DeactivateFX` stops `ParticleEffects` alone, so a stop does not touch
        // these emitters. A restart emits one more from each.
        emitter->Emit(1);
    }
}

void TrailedComboVFX::Describe(TypeBuilder<TrailedComboVFX>& type) {
    type.Inherits<BaseComboVFX>();
    type.Field("DebugLog_TrailedComboVFX", &TrailedComboVFX::DebugLog_TrailedComboVFX);
    type.Field("Trails", &TrailedComboVFX::Trails);
}
REGISTER_CLASS(TrailedComboVFX);

void TrailedComboVFX::ActivateFX() {
    BaseComboVFX::ActivateFX();
    ShowTrails(true);
}

void TrailedComboVFX::DeactivateFX() {
    BaseComboVFX::DeactivateFX();
    ShowTrails(false);
}

void TrailedComboVFX::ShowTrails(bool isShown) {
    LogSwitch(DebugLog_TrailedComboVFX, "Trails", isShown);
    for (const Ref<TrailRenderer>& trail : Trails) {
        // Switches the whole object, so whatever else sits on it comes and goes with the trail.
        trail->GetObject().SetActive(isShown);
    }
}

void BaseGameObjectsVFX::Describe(TypeBuilder<BaseGameObjectsVFX>& type) {
    type.Inherits<BaseFX>();
    type.Field("DebugLog_BaseGameObjectsVFX", &BaseGameObjectsVFX::DebugLog_BaseGameObjectsVFX);
    type.Field("GameObjects", &BaseGameObjectsVFX::GameObjects);
}
REGISTER_CLASS(BaseGameObjectsVFX);

void BaseGameObjectsVFX::ActivateFX() {
    ShowObjects(true);
}

void BaseGameObjectsVFX::DeactivateFX() {
    ShowObjects(false);
}

void BaseGameObjectsVFX::ShowObjects(bool isShown) {
    LogSwitch(DebugLog_BaseGameObjectsVFX, "Objects", isShown);
    for (const Ref<SceneObject>& object : GameObjects) {
        object->SetActive(isShown);
    }
}

void AreaVFX::Describe(TypeBuilder<AreaVFX>& type) {
    type.Inherits<BaseFX>();
    type.Field("DebugLog_AreaVFX", &AreaVFX::DebugLog_AreaVFX);
    DescribeGrowth(type);
    type.Field("GameObjects", &AreaVFX::GameObjects);
    type.Field("ScaleMultiplier", &AreaVFX::ScaleMultiplier);
    type.Field("SampleCollider", &AreaVFX::SampleCollider);
    type.State("currRadius", &AreaVFX::currRadius);
}
REGISTER_CLASS(AreaVFX);

void AreaVFX::OnStart() {
    if (DebugLog_AreaVFX && Managers::GameManager::ShowDebugs) {
        Log::Info("AreaVFX {} started", GetObject().Name());
    }
    // Gives the objects their first size without waiting for a start of the effect.
    SetRadius(FirstRadius());
}

void AreaVFX::OnPhysicsStep() {
    // Comes first because it may end the effect. The check below then leaves the radius as it was
    // at the end instead of growing it once more.
    BaseFX::OnPhysicsStep();
    if (IsActive()) {
        SetRadius(Grown(currRadius, Time::Delta()));
    }
}

void AreaVFX::ActivateFX() {
    // Since this runs at every start, the area begins again at its first radius even when the
    // start only added time.
    SetRadius(FirstRadius());
    for (const Ref<SceneObject>& object : GameObjects) {
        object->Find<ParticleEmitter>()->Play();
    }
}

void AreaVFX::DeactivateFX() {
    for (const Ref<SceneObject>& object : GameObjects) {
        object->Find<ParticleEmitter>()->Stop();
    }
}

// With a `SampleCollider` the given radius is ignored, so the growth worked out by the physics
// step has no effect and the objects follow the collider at each step while active. The scale is
// replaced, not multiplied up: a multiplier of (2, 1, 2) and a radius of 3 give (6, 3, 6).
void AreaVFX::SetRadius(float ownRadius) {
    currRadius = SampleCollider ? SampleCollider->Radius() : ownRadius;
    for (const Ref<SceneObject>& object : GameObjects) {
        object->GetTransform().SetLocalScale(ScaleMultiplier * currRadius);
    }
}

}  // namespace Game::Effects
