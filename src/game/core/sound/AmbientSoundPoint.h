#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class BoxCollider;
class SoundClip;
class SoundSource;
}  // namespace Engine

namespace Game {

enum class ZoneType { Sphere, Box };

/// One of the loops of an ambient zone.
struct AmbientPoint {
    static void Describe(Engine::TypeBuilder<AmbientPoint>& type);

    std::string Name;
    Engine::Ref<Engine::SoundClip> AmbientSound;
    float MaxVolume = 1.0f;
    float MinVolume = 0.0f;  ///< above 0, a box zone may never finish fading out

    Engine::Ref<Engine::SoundSource> AudioSource;
    float CurrentVolume = 0.0f;
};

/// A zone of the city whose loops fade in around the hero. It gives way to a playing zone below it in the hierarchy.
/// Keep it out of the stash: once switched off, it never listens for the hero again.
class AmbientSoundPoint final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AmbientSoundPoint>& type);

    static constexpr const char* AmbiantSoundLayerName = "AmbiantSound";
    static constexpr const char* PointsParetName = "AudioSorses";
    static constexpr float MuteLerpSpeed = 0.5f;        ///< of the remaining way, each second
    static constexpr float DetectTimeOut = 0.5f;        ///< seconds between looks for the hero
    static constexpr float MuteLerpSensitivity = 0.9f;  ///< beyond this share of the distance it fades out
    static constexpr float SwithOfset = 20.0f;          ///< metres beyond the distance at which a box starts to feel

    static inline bool AllGizmos = false;  ///< outlines every zone with the engine's debug lines

    ZoneType CurrZoneType = ZoneType::Sphere;
    float SwitchingDistance = 10.0f;  ///< metres: a sphere's radius, and for either shape how far it is heard
    Engine::Vector3 BoxRect;          ///< a box's size
    Engine::Ref<Engine::SceneObject> AmbiantPointPrefab;  ///< a template with a looping sound source
    Engine::List<AmbientPoint> AmbientPoints;
    Engine::Color GizmosColor = Engine::Color::Cyan;

    bool IsPlaing = false;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void SetUp();
    void CreateSource(int index);
    void CreateBoxTrigger();
    Engine::Routine Detect();
    void FollowPlayer(float distance);
    void DrawGizmo() const;
    void StartAll();
    void StopAll();
    Engine::Routine StopSoftly();

    /// One frame's fade, towards the least volumes or the greatest. True once a loop has arrived.
    bool Mute(bool isMuting);

    Engine::Ref<Engine::BoxCollider> BoxTrigger;
    Engine::Ref<Engine::Transform> pointsParent;
    Engine::List<Engine::Ref<AmbientSoundPoint>> ambientSoundPoints;
    Engine::RoutineHandle softStop;
    bool muting = false;
    float currentVolume = 0.0f;
};

}  // namespace Game
