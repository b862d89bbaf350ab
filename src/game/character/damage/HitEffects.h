#pragma once

#include "engine/scene/Component.h"

// What shows where something was hit. A scene has one of each, and it is moved to wherever it is needed.

namespace Engine {
class Graphic;
class ParticleEmitter;
class SoundClip;
}  // namespace Engine

namespace Game::Character {

/// Gives an effect its `Instance`, which is the one created last, or none.
template <class T>
class SharedEffect {
public:
    static Engine::Ref<T> Instance() { return instance; }

protected:
    static inline Engine::Ref<T> instance;
};

class BaseHitEffect : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BaseHitEffect>& type);

    Engine::List<Engine::Ref<Engine::ParticleEmitter>> emmiters;

    virtual void Emit(Engine::Vector3 point) = 0;
};

/// Bursts particles at the point of a hit.
class BurstHitEffect : public BaseHitEffect {
public:
    static void Describe(Engine::TypeBuilder<BurstHitEffect>& type);

    Engine::List<Engine::Ref<Engine::ParticleEmitter>> m_Particles;
    int countEmit = 1;  ///< particles from each of them

    void Emit(Engine::Vector3 point) override;
};

class BloodHitEffect final : public BurstHitEffect, public SharedEffect<BloodHitEffect> {
public:
    static void Describe(Engine::TypeBuilder<BloodHitEffect>& type);

protected:
    void OnCreate() override { instance = this; }
};

class SparksHitEffect final : public BurstHitEffect, public SharedEffect<SparksHitEffect> {
public:
    static void Describe(Engine::TypeBuilder<SparksHitEffect>& type);

protected:
    void OnCreate() override { instance = this; }
};

/// An effect that is only put in its place: the emitters below it must play when they are moved.
class PlacedEffect : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlacedEffect>& type);

    Engine::List<Engine::Ref<Engine::ParticleEmitter>> emmiters;  ///< found at creation

    void Emit(Engine::Vector3 point);
    void Emit(Engine::Vector3 point, Engine::Vector3 direction);

protected:
    void OnCreate() override;

private:
    void TellPlaced();
};

/// A placed effect that has an `Instance`.
template <class T>
class SharedPlacedEffect : public PlacedEffect, public SharedEffect<T> {
protected:
    void OnCreate() override {
        PlacedEffect::OnCreate();
        SharedEffect<T>::instance = static_cast<T*>(this);
    }
};

/// A muzzle flash.
class GunSFX final : public PlacedEffect {};

class SparksSFX final : public SharedPlacedEffect<SparksSFX> {};

class WaterSpraySFX final : public SharedPlacedEffect<WaterSpraySFX> {};

/// The sight and sound of every blast.
class ExplosionSFX final : public SharedPlacedEffect<ExplosionSFX> {
public:
    static void Describe(Engine::TypeBuilder<ExplosionSFX>& type);

    float PrefabDestructTime = 3.0f;                   ///< seconds until the copy goes back to its pool
    Engine::Ref<Engine::SceneObject> ExplosionPrefab;  ///< the template shown last

    /// Without a clip of its own it plays one of the explosion sounds.
    void Emit(Engine::Vector3 point, Engine::Ref<Engine::SceneObject> prefab,
              Engine::Ref<Engine::SoundClip> customSound = nullptr, float customVolume = 1.0f);
};

/// Leaves one of several pooled splashes.
class BloodSFX final : public SharedPlacedEffect<BloodSFX> {
public:
    static void Describe(Engine::TypeBuilder<BloodSFX>& type);

    static constexpr float DestructPrefabTime = 5.0f;  ///< seconds that a splash stays

    Engine::List<Engine::Ref<Engine::SceneObject>> BloodSFXPrefabs;

    void Emit(Engine::Vector3 point);
};

/// Flashes the graphic beside it, which covers the screen, and lets it fade.
class BloodScreenSplash final : public Engine::Component, public SharedEffect<BloodScreenSplash> {
public:
    static void Describe(Engine::TypeBuilder<BloodScreenSplash>& type);

    float FadeoutTimer = 1.0f;  ///< seconds
    float MaxAlpha = 0.5f;

    void Hit() { timeout = FadeoutTimer; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Graphic> bloodTexture;
    float timeout = 0.0f;
};

}  // namespace Game::Character
