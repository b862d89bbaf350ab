/*
 * Gathers particle emitters under one component that switches them through a single private call,
 * and leaves the moment of switching to subclasses. A subclass overrides the two trigger hooks as
 * a pair, one to attach to its source and one to detach from it.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleEmitter;
}

namespace Game::Character {
class Player;
}

namespace Game::Effects {

/// Particles that a subclass ties to something that happens.
class TriggerableVFX : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TriggerableVFX>& type);

    bool ShowDebug = false;
    Engine::List<Engine::Ref<Engine::ParticleEmitter>> ParticleSystems;

    void StartVFX() { SetPlaying(true); }
    void StopVFX() { SetPlaying(false); }

protected:
    void OnStart() override;
    void OnDestroy() override;

    // Empty instead of pure, so the class also works without a subclass, driven through StartVFX
    // and StopVFX.
    virtual void SetTriggerEvent() {}
    virtual void UnsetTriggerEvent() {}

private:
    void SetPlaying(bool isPlaying);
};

/// Plays while the hero above it flies.
class VFXTriggerableOnFly final : public TriggerableVFX {
public:
    static void Describe(Engine::TypeBuilder<VFXTriggerableOnFly>& type);

protected:
    void SetTriggerEvent() override;
    void UnsetTriggerEvent() override;

private:
    void PlayIfFlying();

    Engine::Ref<Character::Player> player;
};

}  // namespace Game::Effects
