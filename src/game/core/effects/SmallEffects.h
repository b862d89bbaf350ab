#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleEmitter;
}

namespace Game {

/// Switches its object off some time after it was switched on.
class DelayedDisableObject final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DelayedDisableObject>& type);

    float Delay = 0.0f;  ///< seconds

protected:
    void OnEnable() override { delayTimer = Delay; }
    void OnFrame() override;

private:
    float delayTimer = 0.0f;
};

/// Knows the emitter on its object, and leaves it alone: an emitter starts by itself when it is enabled.
class EmitOnEnable final : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleEmitter> emitter;

protected:
    void OnCreate() override;
};

/// Knows the emitter on its object, and leaves it alone: particles fade by their own colours.
class FadeOutParticles final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FadeOutParticles>& type);

    float DelayBeforeFade = 0.0f;  ///< seconds
    float StartedFadeProgress = 1.0f;
    Engine::Ref<Engine::ParticleEmitter> emitter;
    float minEmission = 0.0f;
    float maxEmission = 0.0f;
    float delayTimer = 0.0f;
    float fadeOutProgress = 0.0f;

protected:
    void OnCreate() override;
};

/// Listens to lasting overlaps without acting on them, so that its trigger is asked at every step.
class ActivateOnTriggerStayHack final : public Engine::Component {
protected:
    void OnTriggerStay(Engine::Collider&) override {}
};

}  // namespace Game
