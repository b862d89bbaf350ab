/*
 * Holds a countdown that switches its object off, two components that look up an emitter once at
 * creation, and one that has only an empty overlap handler.
 */
#include "game/core/effects/SmallEffects.h"

#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Game {

void DelayedDisableObject::Describe(TypeBuilder<DelayedDisableObject>& type) {
    type.Field("Delay", &DelayedDisableObject::Delay);
}
REGISTER_CLASS(DelayedDisableObject);

void DelayedDisableObject::OnFrame() {
    delayTimer -= Time::Delta();
    // With a Delay of 0.5 and frames of 0.2 seconds the timer reads 0.3, 0.1 and -0.1, so the
    // object goes off in the third frame. A Delay of 0 switches it off in its first.
    if (delayTimer <= 0.0f) {
        GetObject().SetActive(false);
    }
}

REGISTER_CLASS(EmitOnEnable);

void EmitOnEnable::OnCreate() {
    emitter = Find<ParticleEmitter>();
}

void FadeOutParticles::Describe(TypeBuilder<FadeOutParticles>& type) {
    type.Field("DelayBeforeFade", &FadeOutParticles::DelayBeforeFade);
    type.Field("StartedFadeProgress", &FadeOutParticles::StartedFadeProgress);
    type.Field("minEmission", &FadeOutParticles::minEmission);
    type.Field("maxEmission", &FadeOutParticles::maxEmission);
    type.State("delayTimer", &FadeOutParticles::delayTimer);
    type.State("fadeOutProgress", &FadeOutParticles::fadeOutProgress);
}
REGISTER_CLASS(FadeOutParticles);

void FadeOutParticles::OnCreate() {
    emitter = Find<ParticleEmitter>();
}

REGISTER_CLASS(ActivateOnTriggerStayHack);

}  // namespace Game
