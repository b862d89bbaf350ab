#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class ParticleEmitter;
}

namespace Game {

/// Scales its object once, or back and forth for ever, also in a pause.
class ScaleFx final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScaleFx>& type);

    bool loop = false;
    float duration = 1.0f;  ///< seconds each way
    float startScaleValue = 1.0f;
    float endScaleValue = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override { tween.Kill(); }

private:
    Engine::Tween tween;
};

/// Keeps particles, and those below them, moving in a pause.
class UnscaledTimeParticle final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UnscaledTimeParticle>& type);

    Engine::Ref<Engine::ParticleEmitter> m_ParticleSystem;

protected:
    void OnFrame() override;
};

/// Switches its object off a while after each time that it is switched on.
class TurnOffIn10sec final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TurnOffIn10sec>& type);

    float timeDelay = 5.0f;  ///< seconds

protected:
    void OnEnable() override { timer = timeDelay; }
    void OnFrame() override;

private:
    float timer = 0.0f;
};

/// Hides things while the hero sits in a vehicle.
class HideMe final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HideMe>& type);

    Engine::List<Engine::Ref<Engine::SceneObject>> Models;

protected:
    void OnFrame() override;

private:
    bool isHiden = false;
};

}  // namespace Game
