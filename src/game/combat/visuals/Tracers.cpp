/*
 * Draws the paths of shots in two ways. `TraceSFX` is one shared group of particle emitters,
 * shortened for each shot from values stored at its creation. `LaserTracer` listens to the gun
 * beside it and writes kinked points into pooled lines, which it empties once their time is over
 * and hands back when it is disabled.
 */
#include "game/combat/visuals/Tracers.h"

#include <algorithm>
#include <utility>

#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/Essentials.h"
#include "game/combat/weapons/SpecialGuns.h"
#include "game/core/pools/PoolManager.h"

using namespace Engine;

namespace Game::Weapons {

void TraceSFX::Describe(TypeBuilder<TraceSFX>& type) {
    type.Inherits<PlacedEffect>();
    type.Method("Reach", &TraceSFX::Reach);
}
REGISTER_CLASS(TraceSFX);

void TraceSFX::OnCreate() {
    SharedPlacedEffect::OnCreate();
    // `Emit` scales from these stored values. They are matched to `emmiters` by index, so that
    // list must keep its order and length from here on.
    templateDrawn.clear();
    for (const Ref<ParticleEmitter>& emitter : emmiters) {
        templateDrawn.push_back({emitter->Radius, emitter->Speed});
    }
}

// A particle starts at most `Radius` away, flies at its top speed for its longest life, and half
// of its streak lies ahead of its centre. A radius of 1, a top speed of 100, a life of 0.2 and a
// stretch of 0.1 give 1 + 100 * 0.25 = 26.
float TraceSFX::ReachOf(const ParticleEmitter& emitter) {
    const float stretch = emitter.Facing == ParticleFacing::Velocity ? emitter.Stretch : 0.0f;
    return emitter.Radius + emitter.Speed.y * (emitter.Lifetime.y + stretch / 2.0f);
}

float TraceSFX::Reach() const {
    float farthest = 0.0f;
    for (const Ref<ParticleEmitter>& emitter : emmiters) {
        farthest = std::max(farthest, ReachOf(*emitter));
    }
    return farthest;
}

void TraceSFX::Emit(Vector3 muzzle, Vector3 direction, float length) {
    if (length <= 0.0f) {
        return;
    }
    // Each part is drawn in along the way as a whole, where it would reach past the end of the shot: its streaks
    // shorten with their speed, so the bullet and the line both end where the round did.
    for (int index = 0; index < emmiters.Count(); ++index) {
        ParticleEmitter& emitter = *emmiters[index];
        // Back to full size before measuring; otherwise one short shot would leave all later
        // traces short.
        emitter.Radius = templateDrawn[index].Radius;
        emitter.Speed = templateDrawn[index].Speed;
        const float reach = ReachOf(emitter);
        // The reach grows evenly with radius and speed, so one factor on both fits it exactly: a
        // reach of 26 and a shot of 13 give 0.5. A longer shot leaves the share at 1, so nothing
        // is stretched.
        const float share = reach > length ? length / reach : 1.0f;
        emitter.Radius *= share;
        emitter.Speed *= share;
    }
    PlacedEffect::Emit(muzzle, direction);
}

void LaserTracer::Describe(TypeBuilder<LaserTracer>& type) {
    type.Field("LaserPrefab", &LaserTracer::LaserPrefab);
    type.Field("SegmentLength", &LaserTracer::SegmentLength);
    type.Field("LaserScatter", &LaserTracer::LaserScatter);
    type.Field("LifeTime", &LaserTracer::LifeTime);
    type.State("beams", &LaserTracer::beams);
}
REGISTER_CLASS(LaserTracer);

void LaserTracer::OnCreate() {
    currentRangedWeapon = Find<RangedWeapon>();
    currentRangedWeapon->AfterAttackEvent.Connect(this, &LaserTracer::ShootLaser);
}

void LaserTracer::OnFrame() {
    // Each shot sets the time anew, so with a life of 0.5 and shots 0.3 apart the beams stay until
    // the firing ends.
    if (Time::Now() - lastLaserTime >= LifeTime) {
        EmptyBeams();
    }
}

void LaserTracer::OnDisable() {
    EmptyBeams();
    // Leaves `beams` empty, so the next shot fetches lines from the pool instead of writing into
    // those given back.
    for (const Ref<LineRenderer>& beam : std::exchange(beams, {})) {
        if (beam && PoolManager::HasInstance()) {
            PoolManager::Instance()->ReturnToPool(beam);
        }
    }
}

List<Ref<Transform>> LaserTracer::Muzzles() const {
    return {currentRangedWeapon->Muzzle};
}

void LaserTracer::ShootLaser() {
    // `OnDisable` does not cut the connection made in `OnCreate`, so the event can still arrive
    // afterwards; without this check it would take lines from the pool again.
    if (!IsRunning()) {
        return;
    }
    lastLaserTime = Time::Now();
    const List<Ref<Transform>> muzzles = Muzzles();
    for (int index = 0; index < muzzles.Count(); ++index) {
        if (!beams.HasIndex(index)) {
            beams.push_back(PoolManager::Instance()->GetFromPool(LaserPrefab));
        }
        beams[index]->Points = BeamFrom(*muzzles[index]);
    }
}

List<Vector3> LaserTracer::BeamFrom(const Transform& muzzle) const {
    constexpr float LengthWithoutHit = 100.0f;
    const RangedWeapon& gun = *currentRangedWeapon;
    const Vector3 start = muzzle.Position();
    // A hit position of exactly zero means that nothing was hit; the beam then runs 100 metres
    // along the shot.
    const Vector3 end = gun.LastHitPosition == Vector3::Zero
                            ? start + gun.LastHitDirectionVector.Normalized() * LengthWithoutHit
                            : gun.LastHitPosition;
    // Over 12 metres with segments of 5 this gives 3: kinks at 5 and 10, and a last piece of 2. At
    // no distance it gives 0, and only the two ends remain.
    const int segments = SegmentLength > 0.0f ? Math::CeilToInt(Vector3::Distance(start, end) / SegmentLength) : 1;

    List<Vector3> points{start};
    for (int kink = 1; kink < segments; ++kink) {
        const float right = Random::Range(-LaserScatter, LaserScatter);
        const float up = Random::Range(-LaserScatter, LaserScatter);
        const Vector3 onLine = Vector3::MoveTowards(start, end, static_cast<float>(kink) * SegmentLength);
        // Strays across the muzzle's own axes. The two ends get no scatter, so the beam still
        // leaves the muzzle and meets the hit.
        points.push_back(onLine + muzzle.Right() * right + muzzle.Up() * up);
    }
    points.push_back(end);
    return points;
}

void LaserTracer::EmptyBeams() {
    for (const Ref<LineRenderer>& beam : beams) {
        if (beam) {
            beam->Points.clear();
        }
    }
}

void FireEyesTracer::Describe(TypeBuilder<FireEyesTracer>& type) {
    type.Inherits<LaserTracer>();
}
REGISTER_CLASS(FireEyesTracer);

List<Ref<Transform>> FireEyesTracer::Muzzles() const {
    // The gun beside this tracer must be a `FireEyes`. The order matters, as each muzzle keeps the
    // line of its index from shot to shot.
    return {currentRangedWeapon->Muzzle, currentRangedWeapon.As<FireEyes>()->SecondMuzzle};
}

}  // namespace Game::Weapons
