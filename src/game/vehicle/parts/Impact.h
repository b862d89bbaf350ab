#pragma once

#include "game/core/sound/TypeOfSound.h"

namespace Engine {
struct Contact;
}

namespace Game::Vehicle {

/// The numbers of the layers by which a vehicle tells what it has hit.
struct ImpactLayers {
    static const ImpactLayers& Get();

    int Default;
    int Terrain;
    int Building;
    int SimpleStaticObject;
    int BigDynamic;
    int SmallDynamic;
    int Character;
    int CollisionSensor;
};

constexpr float AudibleImpactSpeed = 7.0f;  ///< m/s from which hitting something that moves is heard
constexpr float StrongImpactSpeed = 30.0f;  ///< m/s
constexpr float LightObjectMass = 5.0f;     ///< kilograms

/// How fast the two met, in m/s, whichever way the normal points.
float ImpactSpeed(const Engine::Contact& contact);
/// The layer of the other's body, or of its collider when it has none.
int OtherLayer(const Engine::Contact& contact);

void PlayImpactSound(const Engine::Contact& contact, TypeOfSound sound);
/// The ordinary sound, or that of a strong hit when the impact is one.
void PlayCrashSound(const Engine::Contact& contact, TypeOfSound ordinarySound);

/// Keeps a vehicle that ploughs through litter from rattling without end.
class LightHitCooldown {
public:
    void Advance(float seconds);
    /// Plays the thud of a light body, unless one was heard just now.
    void PlayIfLight(const Engine::Contact& contact);

private:
    float hitTimer = 1.0f;
};

}  // namespace Game::Vehicle
