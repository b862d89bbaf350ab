#pragma once

#include "engine/scene/SceneObject.h"
#include "game/camera/effects/CameraEffect.h"

namespace Game::Cameras {

/// Owns the camera's effects, one of each class, as components on its own object.
///
///     const Ref<Fall> dip = EffectManager::Instance()->Create<Fall>();
///     dip->ImpactVelocity = 12.0f;
///     dip->Play();
class EffectManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EffectManager>& type);

    /// None in a scene without one.
    static Engine::Ref<EffectManager> Instance() { return instance; }

    /// The effect of this class, with whatever values it was given before; it is added when there is none.
    template <class Effect>
    Engine::Ref<Effect> Create() {
        Effect& effect = GetObject().FindOrAdd<Effect>();
        effect.JoinManager();
        return effect;
    }
    /// None for a value that names no effect.
    Engine::Ref<CameraEffect> Create(Effects::Type type);

    void Register(Engine::Ref<CameraEffect> effect);
    void Delete(Engine::Ref<CameraEffect> effect) { effects.Remove(effect); }
    void StopAll();
    /// Advances those that play; for the camera manager, once the camera is placed.
    void PostUpdate();

protected:
    void OnCreate() override { instance = this; }

private:
    static inline Engine::Ref<EffectManager> instance;
    Engine::List<Engine::Ref<CameraEffect>> effects;
};

}  // namespace Game::Cameras
