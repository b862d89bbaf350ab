#pragma once

#include "game/character/damage/HitEffects.h"

namespace Engine {
class LineRenderer;
class ParticleEmitter;
}  // namespace Engine

namespace Game::Weapons {

class RangedWeapon;

/// The streak that all bullets share, put at the muzzle and turned along the shot. What it shows is its template's,
/// drawn in to the length of the shot where that is shorter: a round that strikes somebody at arm's length shows no
/// streak beyond him, into the sky.
class TraceSFX final : public Character::SharedPlacedEffect<TraceSFX> {
public:
    static void Describe(Engine::TypeBuilder<TraceSFX>& type);

    /// Nothing for a shot of no length, as from a muzzle already inside the body that it strikes.
    void Emit(Engine::Vector3 muzzle, Engine::Vector3 direction, float length);

    /// Metres from where it was put to the farthest that it shows, as it stands now.
    float Reach() const;

protected:
    void OnCreate() override;

private:
    struct Drawn {
        float Radius = 0.0f;
        Engine::Vector2 Speed;
    };

    static float ReachOf(const Engine::ParticleEmitter& emitter);

    Engine::List<Drawn> templateDrawn;  ///< of each of `emmiters`, at its full length
};

/// Draws a crackling beam along every shot of the gun beside it.
class LaserTracer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LaserTracer>& type);

    Engine::Ref<Engine::LineRenderer> LaserPrefab;
    float SegmentLength = 5.0f;  ///< metres between two kinks; 0 for a straight beam
    float LaserScatter = 0.2f;   ///< metres by which a kink strays at most
    float LifeTime = 0.5f;       ///< seconds

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Where the beams start.
    virtual Engine::List<Engine::Ref<Engine::Transform>> Muzzles() const;

    Engine::Ref<RangedWeapon> currentRangedWeapon;

private:
    void ShootLaser();
    Engine::List<Engine::Vector3> BeamFrom(const Engine::Transform& muzzle) const;
    void EmptyBeams();

    Engine::List<Engine::Ref<Engine::LineRenderer>> beams;  ///< pooled, one for each muzzle
    float lastLaserTime = 0.0f;
};

/// Adds a beam from the second muzzle of `FireEyes`.
class FireEyesTracer final : public LaserTracer {
public:
    static void Describe(Engine::TypeBuilder<FireEyesTracer>& type);

protected:
    Engine::List<Engine::Ref<Engine::Transform>> Muzzles() const override;
};

}  // namespace Game::Weapons
