/*
 * Emits particles and computes their motion from a formula rather than step by step. A stored
 * particle keeps the values it was born with and its age; Advance ages the particles, adds births
 * and drops the dead, and States derives position, velocity, size and colour from the age.
 * BuildParticleQuads and ParticleBounds work on those states. With WorldSpace set the emitter's
 * pose is applied at birth, otherwise in States, so it is never applied twice.
 */
#include "engine/effects/ParticleCloud.h"

#include "engine/effects/Painting.h"

namespace Engine {

namespace {

/// A longer way in one step is a teleport, which leaves no particles along it.
constexpr float LongestMove = 15.0f;

// An uneven scale is reduced to one factor: 1, 2 and 3 give 2. Absolute values keep mirrored axes
// from cancelling the others.
float MeanScale(const Pose& pose) {
    return (std::abs(pose.Scale.x) + std::abs(pose.Scale.y) + std::abs(pose.Scale.z)) / 3.0f;
}

/// Half the width and half the height of a particle's quad, as vectors.
std::pair<Vector3, Vector3> HalfAxes(const ParticleState& particle, const ParticleSettings& settings,
                                     const Pose& camera) {
    const float half = particle.Size / 2.0f;
    if (settings.Facing == ParticleFacing::Velocity) {
        const Vector3 heading = particle.Velocity.Normalized();
        const Vector3 across = Vector3::Cross(heading, particle.Position - camera.Position).Normalized();
        // The quad grows along its heading with speed: size 0.2, speed 10 and Stretch 0.1 give
        // half a height of 0.1 + 0.5 = 0.6.
        return {across * half, heading * half + particle.Velocity * (settings.Stretch / 2.0f)};
    }
    const Quaternion plane =
        settings.Facing == ParticleFacing::Flat ? Quaternion::LookRotation(particle.Axis) : camera.Rotation;
    const float sine = Math::Sin(particle.Angle) * half;
    const float cosine = Math::Cos(particle.Angle) * half;
    return {plane * Vector3{cosine, sine, 0.0f}, plane * Vector3{-sine, cosine, 0.0f}};
}

/// A puff is drawn where the front of a ball of its size would be, and smaller to match. It then covers the same
/// pixels, but the ground does not cut a straight edge into it.
float ShareOfDistance(const ParticleState& particle, const Pose& camera) {
    constexpr float Nearest = 0.6f;
    const float distance = Vector3::Distance(particle.Position, camera.Position);
    // A puff of size 1 seen from 2 away gets (2 - 0.5) / 2 = 0.75. The lower limit keeps a near
    // one from being drawn right at the camera.
    return std::max(Math::InverseLerp(0.0f, distance, distance - particle.Size / 2.0f), Nearest);
}

}  // namespace

void ParticleCloud::Play() {
    emitting = true;
    burstIsDue = true;
    clock = 0.0f;
    owed = 0.0f;
    // Forgetting the position keeps a move made since the last run from counting as way to fill
    // with particles.
    lastPosition.reset();
}

void ParticleCloud::Emit(const ParticleSettings& settings, const Pose& emitter, int count) {
    for (int made = 0; made < std::min(count, settings.MostParticles); ++made) {
        AddParticle(settings, emitter, 0.0f);
    }
}

void ParticleCloud::Advance(const ParticleSettings& settings, const Pose& emitter, float seconds) {
    for (Particle& particle : particles) {
        // Ageing comes before EmitOverTime, so that births in this call keep the ages given to
        // them there. A marked particle skips this one ageing, and the exchange clears its mark.
        particle.Age += std::exchange(particle.IsBornAtNextAdvance, false) ? 0.0f : seconds;
    }
    if (emitting) {
        EmitOverTime(settings, emitter, seconds);
    }
    particles.RemoveIf([](const Particle& particle) { return particle.Age >= particle.Life; });
}

void ParticleCloud::DateNewbornsToNextAdvance() {
    for (Particle& particle : particles) {
        particle.IsBornAtNextAdvance = particle.IsBornAtNextAdvance || particle.Age == 0.0f;
    }
}

void ParticleCloud::EmitOverTime(const ParticleSettings& settings, const Pose& emitter, float seconds) {
    Vector3 from = std::exchange(lastPosition, emitter.Position).value_or(emitter.Position);
    if (Vector3::Distance(from, emitter.Position) > LongestMove) {
        from = emitter.Position;
    }
    const float start = std::max(clock - settings.Delay, 0.0f);
    clock += seconds;
    const float now = clock - settings.Delay;
    // During the delay the burst stays due and nothing is owed, but the emitter's position is
    // already tracked.
    if (now < 0.0f) {
        return;
    }
    if (std::exchange(burstIsDue, false)) {
        Emit(settings, emitter, settings.Burst);
    }

    const float end = settings.Duration > 0.0f ? std::min(now, settings.Duration) : now;
    // Fractions carry over: a Rate of 50 over 0.05 seconds owes 2.5, which makes two particles now
    // and leaves 0.5 for the next step.
    owed += settings.Rate * (end - start) + settings.RatePerMetre * Vector3::Distance(from, emitter.Position);
    const int count = std::min(Math::FloorToInt(owed), settings.MostParticles);
    // The whole part goes even if the limit cut the count, so the surplus is not made up later.
    owed -= std::floor(owed);
    // Births are spread over the step and the way, or a fast emitter would leave clumps.
    for (int made = 1; made <= count; ++made) {
        const float along = static_cast<float>(made) / static_cast<float>(count);
        Pose birthplace = emitter;
        birthplace.Position = Vector3::Lerp(from, emitter.Position, along);
        // Each birth gets the age it has by the end of the step. Two births in a first step of 0.1
        // seconds lie at 0.05 and 0.1, and so have ages 0.05 and 0.
        AddParticle(settings, birthplace, now - Math::Lerp(start, end, along));
    }
    // Emission ends once Duration is passed. With neither rate set it ends right after the burst.
    emitting = end == now && (settings.Rate > 0.0f || settings.RatePerMetre > 0.0f);
}

void ParticleCloud::AddParticle(const ParticleSettings& settings, const Pose& emitter, float age) {
    const auto draw = [this](Vector2 range) { return random.Range(range.x, range.y); };
    const Vector3 axis = settings.Direction.Normalized();
    // Drawing the cosine rather than the angle spreads headings evenly over the sphere; evenly
    // drawn angles would crowd around the axis.
    const float rise = draw({Math::Cos(settings.Spread.x), Math::Cos(settings.Spread.y)});
    const Vector3 outward = Quaternion::AngleAxis(draw({0.0f, 360.0f}), axis) * axis.AnyPerpendicular();
    const Vector3 heading = axis * rise + outward * std::sqrt(std::max(1.0f - rise * rise, 0.0f));
    const Vector3 scatter{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    const Pose space = settings.WorldSpace ? emitter : Pose{};

    Particle particle;
    particle.Origin = space.TransformPoint(heading * settings.Radius + Vector3::Scale(scatter, settings.Volume));
    particle.Velocity = space.TransformVector(heading * draw(settings.Speed));
    particle.Axis = space.Rotation * axis;
    particle.Age = age;
    particle.Life = draw(settings.Lifetime);
    particle.Size = draw(settings.Size) * MeanScale(space);
    particle.Angle = settings.Upright ? 0.0f : draw({0.0f, 360.0f});
    particle.Spin = draw({-settings.Spin, settings.Spin});
    // New particles are added at the back, so the one removed at the front is the earliest added.
    // The test for emptiness matters if the limit is 0 or less.
    if (!particles.empty() && particles.Count() >= settings.MostParticles) {
        particles.RemoveAt(0);
    }
    particles.push_back(particle);
}

List<ParticleState> ParticleCloud::States(const ParticleSettings& settings, const Pose& emitter) const {
    // With a trace of drag one formula serves for none as well.
    const double drag = std::max(settings.Drag, 1e-3f);
    const Vector3 gravity = Vector3::Down * settings.Gravity;
    const Pose space = settings.WorldSpace ? Pose{} : emitter;
    List<ParticleState> states;
    states.reserve(particles.size());
    for (const Particle& particle : particles) {
        // `lost` is the share of the starting velocity that drag has taken. With drag 1 and age 1
        // it is 0.632, so coasting is 0.632 and falling 0.368. At the smallest drag and age 1 they
        // come to nearly 1 and 0.5, as without drag. That case subtracts almost equal numbers,
        // which is why expm1 and doubles are used.
        const double lost = -std::expm1(-drag * particle.Age);
        const auto coasting = static_cast<float>(lost / drag);
        const auto falling = static_cast<float>((particle.Age - lost / drag) / drag);
        const float progress = Math::InverseLerp(0.0f, particle.Life, particle.Age);
        const float growth = settings.Growth.Keys.empty() ? 1.0f : settings.Growth.Evaluate(progress);
        states.push_back({
            .Position = space.TransformPoint(particle.Origin + particle.Velocity * coasting) + gravity * falling,
            .Velocity = space.TransformVector(particle.Velocity * static_cast<float>(1.0 - lost)) + gravity * coasting,
            .Axis = space.Rotation * particle.Axis,
            .Size = particle.Size * growth * MeanScale(space),
            .Angle = particle.Angle + particle.Spin * particle.Age,
            .Color = ColorAlong(settings.Colors, progress),
        });
    }
    return states;
}

List<PaintVertex> BuildParticleQuads(const List<ParticleState>& particles, const ParticleSettings& settings,
                                     const Pose& camera) {
    List<PaintVertex> quads;
    quads.reserve(4 * particles.size());
    for (const ParticleState& particle : particles) {
        const auto [right, up] = HalfAxes(particle, settings, camera);
        // Moving the corners towards the camera by one common share keeps them on the same lines
        // of sight. Flat and velocity-facing quads stay where they are.
        const float share = settings.Facing == ParticleFacing::Camera ? ShareOfDistance(particle, camera) : 1.0f;
        for (const Vector2 uv : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
            const Vector3 corner = particle.Position + right * (2.0f * uv.x - 1.0f) + up * (2.0f * uv.y - 1.0f);
            quads.push_back({Vector3::Lerp(camera.Position, corner, share), uv, particle.Color, {}});
        }
    }
    return quads;
}

Bounds ParticleBounds(const List<ParticleState>& particles, const ParticleSettings& settings) {
    const float stretch = settings.Facing == ParticleFacing::Velocity ? settings.Stretch : 0.0f;
    // Starting at the first particle keeps the world's origin out of the bounds of a distant
    // cloud.
    Bounds bounds{particles.empty() ? Vector3::Zero : particles.front().Position, Vector3::Zero};
    for (const ParticleState& particle : particles) {
        bounds.Include(
            Bounds{particle.Position, Vector3::One * (particle.Size + particle.Velocity.Length() * stretch)});
    }
    return bounds;
}

}  // namespace Engine
