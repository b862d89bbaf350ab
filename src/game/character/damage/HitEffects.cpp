/*
 * Shows hits and blasts by moving effects that stand in the scene, and by borrowing copies from
 * the pools. Burst effects move and then emit a set number of particles; placed effects move and
 * then tell their emitters so. Explosions and blood may add a pooled copy, which goes back after a
 * delay. OnCreate collects the emitters and sets the shared instance, so it has to run before an
 * effect is used. The screen splash works apart from these, with a countdown that sets its
 * opacity.
 */
#include "game/character/damage/HitEffects.h"

#include "engine/audio/SoundClip.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Graphic.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"

using namespace Engine;

namespace Game::Character {

void BaseHitEffect::Describe(TypeBuilder<BaseHitEffect>& type) {
    type.Field("emmiters", &BaseHitEffect::emmiters);
}

void BurstHitEffect::Describe(TypeBuilder<BurstHitEffect>& type) {
    type.Inherits<BaseHitEffect>();
    type.Field("m_Particles", &BurstHitEffect::m_Particles);
    type.Field("countEmit", &BurstHitEffect::countEmit);
}

void BurstHitEffect::Emit(Vector3 point) {
    // The move comes first, so that the particles start at the hit and not where the last one was.
    GetTransform().SetPosition(point);
    for (const Ref<ParticleEmitter>& emitter : m_Particles) {
        emitter->Emit(countEmit);
    }
}

void BloodHitEffect::Describe(TypeBuilder<BloodHitEffect>& type) {
    type.Inherits<BurstHitEffect>();
}
REGISTER_CLASS(BloodHitEffect);

void SparksHitEffect::Describe(TypeBuilder<SparksHitEffect>& type) {
    type.Inherits<BurstHitEffect>();
}
REGISTER_CLASS(SparksHitEffect);

void PlacedEffect::Describe(TypeBuilder<PlacedEffect>& type) {
    type.State("emmiters", &PlacedEffect::emmiters);
}
REGISTER_CLASS(GunSFX);
REGISTER_CLASS(SparksSFX);
REGISTER_CLASS(WaterSpraySFX);

void PlacedEffect::OnCreate() {
    emmiters = FindAllInChildren<ParticleEmitter>();
}

void PlacedEffect::Emit(Vector3 point) {
    GetTransform().SetPosition(point);
    TellPlaced();
}

void PlacedEffect::Emit(Vector3 point, Vector3 direction) {
    GetTransform().SetPositionAndRotation(point, Quaternion::LookRotation(direction));
    TellPlaced();
}

// A gun that fires again from where it stood, or two guns in one frame, would otherwise show one burst.
void PlacedEffect::TellPlaced() {
    for (const Ref<ParticleEmitter>& emitter : emmiters) {
        emitter->NotePlaced();
    }
}

void ExplosionSFX::Describe(TypeBuilder<ExplosionSFX>& type) {
    type.Inherits<PlacedEffect>();
    type.Field("PrefabDestructTime", &ExplosionSFX::PrefabDestructTime);
    type.Field("ExplosionPrefab", &ExplosionSFX::ExplosionPrefab);
}
REGISTER_CLASS(ExplosionSFX);

void ExplosionSFX::Emit(Vector3 point, Ref<SceneObject> prefab, Ref<SoundClip> customSound, float customVolume) {
    // Kept even when it is null, so the field tells what the latest blast was given.
    ExplosionPrefab = prefab;
    // The volume applies only to a custom sound.
    if (customSound) {
        PointSoundManager::Instance()->PlaySoundAtPoint(point, customSound, customVolume);
    } else {
        PointSoundManager::Instance()->PlaySoundAtPoint(point, TypeOfSound::Explosion);
    }
    // Without a template the emitters of this effect show the blast. With one, only the pooled
    // copy appears and this object stays where it is.
    if (!prefab) {
        PlacedEffect::Emit(point);
        return;
    }
    const Ref<PoolManager> pools = PoolManager::Instance();
    pools->ReturnToPoolWithDelay(pools->GetFromPool(prefab, point), PrefabDestructTime);
}

void BloodSFX::Describe(TypeBuilder<BloodSFX>& type) {
    type.Inherits<PlacedEffect>();
    type.Field("BloodSFXPrefabs", &BloodSFX::BloodSFXPrefabs);
}
REGISTER_CLASS(BloodSFX);

void BloodSFX::Emit(Vector3 point) {
    // The class name is needed: a plain call would pick this same method and never end.
    PlacedEffect::Emit(point);
    // Leaving here also keeps the random pick below from an empty list.
    if (BloodSFXPrefabs.empty()) {
        for (int emitter = 0; emitter < emmiters.Count(); ++emitter) {
            Log::Error("213");
        }
        return;
    }
    const Ref<PoolManager> pools = PoolManager::Instance();
    pools->ReturnToPoolWithDelay(pools->GetFromPool(Random::Shared().Pick(BloodSFXPrefabs), point), DestructPrefabTime);
}

void BloodScreenSplash::Describe(TypeBuilder<BloodScreenSplash>& type) {
    type.Field("FadeoutTimer", &BloodScreenSplash::FadeoutTimer);
    type.Field("MaxAlpha", &BloodScreenSplash::MaxAlpha);
    type.Method("Hit", &BloodScreenSplash::Hit);
}
REGISTER_CLASS(BloodScreenSplash);

void BloodScreenSplash::OnCreate() {
    instance = this;
    bloodTexture = Find<Graphic>();
}

void BloodScreenSplash::OnFrame() {
    // Opacity falls in a straight line with the time left: with a FadeoutTimer of 1 and a MaxAlpha
    // of 0.5, half a second left gives 0.25. It is set before the time is taken off, so the first
    // frame after a hit shows the full MaxAlpha.
    bloodTexture->Opacity = Math::InverseLerp(0.0f, FadeoutTimer, timeout) * MaxAlpha;
    timeout -= Time::Delta();
}

}  // namespace Game::Character
