#pragma once

#include "engine/effects/ParticleSettings.h"
#include "engine/math/Geometry.h"
#include "engine/math/Random.h"
#include "engine/render/Painter.h"

namespace Engine {

/// One particle as it is at this moment.
struct ParticleState {
    Vector3 Position;
    Vector3 Velocity;
    Vector3 Axis;  ///< the emitter's direction at its birth
    float Size = 0.0f;
    float Angle = 0.0f;  ///< degrees
    Engine::Color Color;
};

/// The particles of one emitter, without a scene.
///
/// A particle's flight is a formula of its age, so stepping only counts births and deaths. Positions are worked out
/// when someone looks, and a run that draws nothing pays next to nothing.
class ParticleCloud {
public:
    explicit ParticleCloud(std::uint64_t seed = 1) : random(seed) {}

    /// Starts the burst and the steady emission over again.
    void Play();

    /// Ends emission; the living particles fly on.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }

    void Emit(const ParticleSettings& settings, const Pose& emitter, int count);

    /// Lets time pass, during which the emitter has moved to the given pose.
    void Advance(const ParticleSettings& settings, const Pose& emitter, float seconds);

    /// The particles that have not aged yet were born at the end of the time that the next `Advance` lets pass: it
    /// leaves their age alone, so that they are seen at their birth, however short their life and long the frame.
    void DateNewbornsToNextAdvance();

    bool IsEmitting() const { return emitting; }
    int Count() const { return particles.Count(); }

    /// The living particles in world space, oldest first.
    List<ParticleState> States(const ParticleSettings& settings, const Pose& emitter) const;

private:
    struct Particle {
        Vector3 Origin;
        Vector3 Velocity;
        Vector3 Axis;
        float Age = 0.0f;
        float Life = 0.0f;
        float Size = 0.0f;
        float Angle = 0.0f;
        float Spin = 0.0f;
        bool IsBornAtNextAdvance = false;
    };

    void EmitOverTime(const ParticleSettings& settings, const Pose& emitter, float seconds);
    void AddParticle(const ParticleSettings& settings, const Pose& emitter, float age);

    RandomSource random;
    List<Particle> particles;
    bool emitting = false;
    bool burstIsDue = false;
    float clock = 0.0f;  ///< seconds since `Play`
    float owed = 0.0f;   ///< the fraction of a particle that emission is behind by
    std::optional<Vector3> lastPosition;
};

/// Quads for particles, as seen from a camera's pose.
List<PaintVertex> BuildParticleQuads(const List<ParticleState>& particles, const ParticleSettings& settings,
                                     const Pose& camera);

Bounds ParticleBounds(const List<ParticleState>& particles, const ParticleSettings& settings);

}  // namespace Engine
