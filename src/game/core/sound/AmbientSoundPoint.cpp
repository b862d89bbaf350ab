/*
 * Plays the loops of an ambient zone and fades them as the hero comes and goes. A routine checks
 * the hero's distance twice a second: a sphere starts and stops by that distance, while a box just
 * enables its trigger, whose enter and exit events do the rest. The same check decides the
 * direction of the fade, and `OnFrame` carries it out while the zone plays. After a box is left,
 * `StopSoftly` takes the fade over.
 */
#include "game/core/sound/AmbientSoundPoint.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Colliders.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Layers.h"
#include "game/core/CoreLinks.h"
#include "game/core/effects/SmallEffects.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sound/SoundManager.h"

using namespace Engine;

namespace Game {

void AmbientPoint::Describe(TypeBuilder<AmbientPoint>& type) {
    type.Field("Name", &AmbientPoint::Name);
    type.Field("AmbientSound", &AmbientPoint::AmbientSound);
    type.Field("MaxVolume", &AmbientPoint::MaxVolume);
    type.Field("MinVolume", &AmbientPoint::MinVolume);
    type.State("CurrentVolume", &AmbientPoint::CurrentVolume);
}

void AmbientSoundPoint::Describe(TypeBuilder<AmbientSoundPoint>& type) {
    type.Field("CurrZoneType", &AmbientSoundPoint::CurrZoneType);
    type.Field("SwitchingDistance", &AmbientSoundPoint::SwitchingDistance);
    type.Field("BoxRect", &AmbientSoundPoint::BoxRect);
    type.Field("AmbiantPointPrefab", &AmbientSoundPoint::AmbiantPointPrefab);
    type.Field("AmbientPoints", &AmbientSoundPoint::AmbientPoints);
    type.Field("GizmosColor", &AmbientSoundPoint::GizmosColor);
    type.State("IsPlaing", &AmbientSoundPoint::IsPlaing);
    type.State("muting", &AmbientSoundPoint::muting);
    type.State("AllGizmos", &AllGizmos);
}
REGISTER_CLASS(AmbientSoundPoint);

void AmbientSoundPoint::OnStart() {
    constexpr float SetUpDelaySeconds = 0.5f;
    CallLater(SetUpDelaySeconds, &AmbientSoundPoint::SetUp);
    SoundManager& volumes = *SoundManager::instance();
    currentVolume = volumes.GetSoundValue();
    // This stores just the new game volume. The sources take it up at the next `Mute`, so a silent
    // zone gets it once it plays again.
    volumes.GameSoundChanged.Connect(this, [this](float volume) { currentVolume = volume; });
}

void AmbientSoundPoint::SetUp() {
    // The parent must be found before the loop below, because `CreateSource` attaches each source
    // to it.
    pointsParent = SceneObject::FindByPath(PointsParetName)->GetTransform();
    ambientSoundPoints = FindAllInChildren<AmbientSoundPoint>();
    GetObject().SetLayer(Layers::Index(AmbiantSoundLayerName));
    for (int index = 0; index < AmbientPoints.Count(); ++index) {
        CreateSource(index);
    }
    if (CurrZoneType == ZoneType::Box) {
        CreateBoxTrigger();
    }
    // The routine starts last, because its checks use the sources and the box trigger made above.
    StartRoutine(Detect());
}

void AmbientSoundPoint::CreateSource(int index) {
    AmbientPoint& point = AmbientPoints[index];
    SoundSource& source =
        *PoolManager::Instance()->GetFromPool<SoundSource>(AmbiantPointPrefab, GetTransform().Position());
    source.GetTransform().SetParent(pointsParent);
    source.GetObject().SetName(fmt::format("{}_{}", GetObject().Name(), index));
    source.Clip = point.AmbientSound;
    source.Volume = currentVolume * point.MinVolume;
    source.MaxDistance = SwitchingDistance;
    point.CurrentVolume = point.MinVolume;
    point.AudioSource = source;
}

void AmbientSoundPoint::CreateBoxTrigger() {
    BoxTrigger = GetObject().Add<BoxCollider>([this](BoxCollider& box) {
        box.SetTrigger(true);
        box.SetSize(BoxRect);
    });
    GetObject().Add<ActivateOnTriggerStayHack>();
    // A box of 60 by 10 by 20 gives 30: its trigger is enabled within 50 m, and its loops fade out
    // beyond 27 m. The sources took their `MaxDistance` before this, so they keep the value set in
    // the field.
    SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3.0f;
}

Routine AmbientSoundPoint::Detect() {
    while (true) {
        co_await Seconds(DetectTimeOut);
        // Without a hero the zone keeps its last state.
        if (const Ref<Transform> player = CoreLinks::Hero()) {
            FollowPlayer(Vector3::Distance(player->Position(), GetTransform().Position()));
        }
        DrawGizmo();
    }
}

void AmbientSoundPoint::FollowPlayer(float distance) {
    if (CurrZoneType == ZoneType::Box) {
        // Enabling the trigger does not start the loops; `OnTriggerEnter` does.
        BoxTrigger->SetEnabled(distance < SwitchingDistance + SwithOfset);
    } else if (distance < SwitchingDistance && !IsPlaing) {
        StartAll();
    } else if (distance > SwitchingDistance && IsPlaing) {
        StopAll();
    }
    const auto isInnerPlaying = [this](const Ref<AmbientSoundPoint>& zone) {
        // The test against `this` keeps a zone from muting itself, should the search have listed
        // it too.
        return zone && zone != this && zone->IsPlaing;
    };
    // A sphere of 10 m fades out from 9 m but keeps playing up to 10 m, so its loops are already
    // sinking before `StopAll` cuts them.
    muting = distance > MuteLerpSensitivity * SwitchingDistance || ambientSoundPoints.FindIf(isInnerPlaying);
}

void AmbientSoundPoint::DrawGizmo() const {
    if (AllGizmos && CurrZoneType == ZoneType::Box) {
        // The outline lasts as long as the pause between two checks, so it stays visible without a
        // gap.
        DebugDraw::Box({Vector3::Zero, BoxRect / 2.0f}, GetTransform().WorldPose(), GizmosColor, DetectTimeOut);
    } else if (AllGizmos) {
        DebugDraw::Sphere(GetTransform().Position(), SwitchingDistance, GizmosColor, DetectTimeOut);
    }
}

void AmbientSoundPoint::OnFrame() {
    if (IsPlaing) {
        Mute(muting);
    }
}

void AmbientSoundPoint::OnTriggerEnter(Collider&) {
    if (!IsPlaing) {
        StartAll();
    }
}

void AmbientSoundPoint::OnTriggerExit(Collider&) {
    // Clearing the flag first stops `OnFrame` from fading, which could otherwise pull the volumes
    // up against `StopSoftly`. The exchange also keeps a second exit from starting another fade.
    if (std::exchange(IsPlaing, false)) {
        softStop = StartRoutine(StopSoftly());
    }
}

void AmbientSoundPoint::StartAll() {
    // A fade-out that went on after the hero came back would hold the loops at half their volume.
    softStop.Stop();
    IsPlaing = true;
    for (const AmbientPoint& point : AmbientPoints) {
        // A loop that is still sounding from a broken-off fade runs on from where it is, and does
        // not start again.
        if (!point.AudioSource->IsPlaying()) {
            point.AudioSource->Play();
        }
    }
}

void AmbientSoundPoint::StopAll() {
    IsPlaing = false;
    for (const AmbientPoint& point : AmbientPoints) {
        point.AudioSource->Stop();
    }
}

Routine AmbientSoundPoint::StopSoftly() {
    while (!Mute(true)) {
        co_await NextFrame();
    }
    StopAll();
}

bool AmbientSoundPoint::Mute(bool isMuting) {
    constexpr float CloseEnough = 0.001f;
    bool hasArrived = false;
    for (AmbientPoint& point : AmbientPoints) {
        const float target = isMuting ? point.MinVolume : point.MaxVolume;
        // Each frame covers a share of the remaining way: at 0.02 s that is 1%, so a rise from 0
        // to 1 goes 0.01, 0.0199 and so on. The steps shrink and do not land on the target, hence
        // `CloseEnough`. Falling from 1 to 0.001 takes about 14 s.
        point.CurrentVolume = Math::Lerp(point.CurrentVolume, target, MuteLerpSpeed * Time::Delta());
        // The fade is kept apart from the game volume, so a change of the latter does not disturb
        // its progress.
        point.AudioSource->Volume = currentVolume * point.CurrentVolume;
        // One loop that has arrived is enough, so `StopSoftly` may cut others that are still a
        // little louder.
        hasArrived = hasArrived || std::abs(point.AudioSource->Volume - target) < CloseEnough;
    }
    return hasArrived;
}

}  // namespace Game
