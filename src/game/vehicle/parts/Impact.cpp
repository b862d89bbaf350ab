/*
 * Measures contacts and chooses their sounds: the speed of an impact decides between an ordinary
 * and a strong crash, and a cooldown spaces out the thuds of light bodies.
 */
#include "game/vehicle/parts/Impact.h"

#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Layers.h"
#include "game/core/keys/Keys.h"
#include "game/core/sound/PointSoundManager.h"

using namespace Engine;

namespace Game::Vehicle {

const ImpactLayers& ImpactLayers::Get() {
    // The names are looked up on the first call and the numbers kept from then on.
    static const ImpactLayers layers{
        .Default = Layers::Index("Default"),
        .Terrain = Layers::Index(LayerKeys::Terrain),
        .Building = Layers::Index(LayerKeys::Building),
        .SimpleStaticObject = Layers::Index(LayerKeys::SimpleStaticObject),
        .BigDynamic = Layers::Index("BigDynamic"),
        .SmallDynamic = Layers::Index("SmallDynamic"),
        .Character = Layers::Index("Character"),
        .CollisionSensor = Layers::Index("CollisionSensor"),
    };
    return layers;
}

float ImpactSpeed(const Contact& contact) {
    // Only the part along the normal counts: scraping along a wall at 40 m/s while closing in at 3
    // is an impact of 3.
    return std::abs(Vector3::Dot(contact.RelativeVelocity, contact.Normal()));
}

int OtherLayer(const Contact& contact) {
    return contact.OtherObject()->Layer();
}

void PlayImpactSound(const Contact& contact, TypeOfSound sound) {
    PointSoundManager::Instance()->PlaySoundAtPoint(contact.Point(), sound);
}

void PlayCrashSound(const Contact& contact, TypeOfSound ordinarySound) {
    PlayImpactSound(contact, ImpactSpeed(contact) < StrongImpactSpeed ? ordinarySound : TypeOfSound::StrongCarHit);
}

void LightHitCooldown::Advance(float seconds) {
    constexpr float Rate = 2.0f;
    // The timer falls by 2 a second, so a thud that sets it to 1 silences the next for about half
    // a second. It stops falling once it reaches -1 or less.
    if (hitTimer > -1.0f) {
        hitTimer -= Rate * seconds;
    }
}

void LightHitCooldown::PlayIfLight(const Contact& contact) {
    // The other body is read unchecked, so the contact must have one. A thud that is held back
    // does not restart the timer.
    if (contact.OtherBody->Mass() < LightObjectMass && hitTimer < 0.0f) {
        hitTimer = 1.0f;
        PlayImpactSound(contact, TypeOfSound::CarHitHuman);
    }
}

}  // namespace Game::Vehicle
