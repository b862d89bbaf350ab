#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/combat/EffectTimer.h"
#include "game/combat/blasts/AreaGrowth.h"

// The looks of buffs and areas. Their owners hand them a duration, and start and stop them.

namespace Engine {
class ParticleEmitter;
class SphereCollider;
class TrailRenderer;
}  // namespace Engine

namespace Game::Effects {

class BaseFX : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BaseFX>& type);

    bool DebugLog = false;
    float EffectDuration = 5.0f;     ///< seconds; 0 goes on until it is stopped
    bool StackableDuration = false;  ///< another start adds time instead of beginning it anew

    bool IsActive() const { return timer.IsRunning(); }
    virtual void StartEffect();
    virtual void StopEffect();

protected:
    void OnPhysicsStep() override;

    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}

    /// A line for whoever tunes the looks, when the visual's own flag and the game's debug switch are both set.
    void LogSwitch(bool isLogged, std::string_view what, bool isOn) const;

private:
    Weapons::EffectTimer timer;
};

class BaseParticlesVFX : public BaseFX {
public:
    static void Describe(Engine::TypeBuilder<BaseParticlesVFX>& type);

    bool DebugLog_BaseParticlesVFX = false;
    Engine::List<Engine::Ref<Engine::ParticleEmitter>> ParticleEffects;

protected:
    void ActivateFX() override;
    void DeactivateFX() override;
};

class BaseComboVFX : public BaseParticlesVFX {
public:
    static void Describe(Engine::TypeBuilder<BaseComboVFX>& type);

    bool DebugLog_BaseComboVFX = false;
    Engine::List<Engine::Ref<Engine::ParticleEmitter>> OneshotParticles;  ///< each emits one at every start

protected:
    void ActivateFX() override;
};

class TrailedComboVFX final : public BaseComboVFX {
public:
    static void Describe(Engine::TypeBuilder<TrailedComboVFX>& type);

    bool DebugLog_TrailedComboVFX = false;
    Engine::List<Engine::Ref<Engine::TrailRenderer>> Trails;  ///< their objects are shown while it is active

protected:
    void ActivateFX() override;
    void DeactivateFX() override;

private:
    void ShowTrails(bool isShown);
};

class BaseGameObjectsVFX final : public BaseFX {
public:
    static void Describe(Engine::TypeBuilder<BaseGameObjectsVFX>& type);

    bool DebugLog_BaseGameObjectsVFX = false;
    Engine::List<Engine::Ref<Engine::SceneObject>> GameObjects;  ///< shown while it is active

protected:
    void ActivateFX() override;
    void DeactivateFX() override;

private:
    void ShowObjects(bool isShown);
};

/// Particles that are as large as a round area.
class AreaVFX final : public BaseFX, public AreaGrowth {
public:
    static void Describe(Engine::TypeBuilder<AreaVFX>& type);

    bool DebugLog_AreaVFX = false;
    Engine::List<Engine::Ref<Engine::SceneObject>> GameObjects;  ///< each with an emitter
    Engine::Vector3 ScaleMultiplier = Engine::Vector3::One;      ///< their scale for each metre of radius
    Engine::Ref<Engine::SphereCollider> SampleCollider;          ///< when set, its radius holds instead of the growth

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void ActivateFX() override;
    void DeactivateFX() override;

private:
    void SetRadius(float ownRadius);

    float currRadius = 0.0f;
};

}  // namespace Game::Effects
