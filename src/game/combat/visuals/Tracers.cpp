#include "game/combat/visuals/Tracers.h"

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
}
REGISTER_CLASS(TraceSFX);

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
    if (Time::Now() - lastLaserTime >= LifeTime) {
        EmptyBeams();
    }
}

void LaserTracer::OnDisable() {
    EmptyBeams();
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
    const Vector3 end = gun.LastHitPosition == Vector3::Zero
                            ? start + gun.LastHitDirectionVector.Normalized() * LengthWithoutHit
                            : gun.LastHitPosition;
    const int segments = SegmentLength > 0.0f ? Math::CeilToInt(Vector3::Distance(start, end) / SegmentLength) : 1;

    List<Vector3> points{start};
    for (int kink = 1; kink < segments; ++kink) {
        const float right = Random::Range(-LaserScatter, LaserScatter);
        const float up = Random::Range(-LaserScatter, LaserScatter);
        const Vector3 onLine = Vector3::MoveTowards(start, end, static_cast<float>(kink) * SegmentLength);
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
    return {currentRangedWeapon->Muzzle, currentRangedWeapon.As<FireEyes>()->SecondMuzzle};
}

}  // namespace Game::Weapons
