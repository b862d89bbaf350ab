// What a collision sounds like, and whom it hurts.

#include "engine/base/Time.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Essentials.h"
#include "game/character/player/Player.h"
#include "game/npc/status/DriverStatus.h"
#include "game/vehicle/DrivableVehicle.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/damage/VehicleStatus.h"
#include "game/vehicle/interaction/PlayerInteractionsManager.h"

using namespace Engine;

namespace Game::Vehicle {
namespace {

// The tag is tested first, so the player singleton is only asked when the struck object is the
// hero.
bool IsHeroAsRobot(const SceneObject& object) {
    return object.HasTag("Player") && Character::PlayerInteractionsManager::Instance()->Player()->IsTransformer;
}

// A vehicle's status may sit below the part that was struck or above it, so the children are
// searched first and the parents only when that finds nothing. Null means the part belongs to
// nothing that can be hurt.
Ref<VehicleStatus> FindStatusOf(const SceneObject& part) {
    const Ref<VehicleStatus> below = part.FindInChildren<VehicleStatus>();
    return below ? below : part.FindInParents<VehicleStatus>();
}

}  // namespace

void DrivableVehicle::HandleContact(const Contact& collision) {
    if (collision.PointCount == 0) {
        return;
    }
    Effects(collision);
    const float impact = ImpactSpeed(collision);
    // The order matters: a touch below SpeedForImpact never reaches IsSameBump, so it isn't
    // remembered and can't mask a harder hit on the same object one step later.
    if (impact < SpeedForImpact || IsSameBump(collision)) {
        return;
    }
    const ImpactLayers& layers = ImpactLayers::Get();
    const int layer = OtherLayer(collision);
    const float damage = impact * DamagePerSpeed;
    if (layer == layers.BigDynamic) {
        if (const Ref<VehicleStatus> other = FindStatusOf(*collision.OtherObject())) {
            // Points from this vehicle's origin to the contact, so the other vehicle is hit
            // outwards, away from this one.
            const Vector3 direction = (collision.Point() - GetTransform().Position()).Normalized();
            other->OnHit(Character::DamageType::Collision, CurrentDriver, damage, collision.Point(), direction, 0.0f);
        }
    }
    const bool isImmovable = layer == layers.Building || layer == layers.SimpleStaticObject || layer == layers.Terrain;
    // The vehicle itself is hurt only by things that can't give way, and only if
    // DamagingFromCollision is set. Against BigDynamic the damage goes to the other side alone.
    if (DamagingFromCollision && isImmovable) {
        GetVehicleStatus()->OnHit(Character::DamageType::Collision, CurrentDriver, damage, collision.Point(),
                                  collision.Normal(), 0.0f);
    }
    OnImpact(collision);
}

bool DrivableVehicle::IsSameBump(const Contact& collision) {
    // A body of several boxes meets another in several pairs of colliders at once, and each pair begins a contact.
    const Ref<SceneObject> struck = collision.OtherObject();
    // The same object within one physics step is one bump: struck at step 100, it is ignored at
    // 100 and 101 but counts again at 102. Asking also records the answer, so an object struck on
    // every step keeps renewing its own window and stays one bump.
    const bool isSame = struck == lastStruck && Time::StepCount() <= lastStruckStep + 1;
    lastStruck = struck;
    lastStruckStep = Time::StepCount();
    return isSame;
}

void DrivableVehicle::Effects(const Contact& collision) {
    constexpr float AudiblePropSpeed = 2.0f;
    const ImpactLayers& layers = ImpactLayers::Get();
    const int layer = OtherLayer(collision);
    const float speed = ImpactSpeed(collision);

    if (layer == layers.Character && speed > AudibleImpactSpeed) {
        const bool isMetal = IsHeroAsRobot(*collision.OtherObject());
        PlayImpactSound(collision, isMetal ? TypeOfSound::CarHitCar : TypeOfSound::CarHitHuman);
    } else if (layer == layers.SimpleStaticObject || layer == layers.Building) {
        PlayCrash(collision, TypeOfSound::CarHit);
    } else if ((layer == layers.BigDynamic && speed > AudibleImpactSpeed) || layer == layers.Default) {
        PlayCrash(collision, TypeOfSound::CarHitCar);
    } else if (layer == layers.SmallDynamic && speed > AudiblePropSpeed) {
        // A small prop with a body of its own is left to lightHits. One without a body is fixed in
        // place and sounds like any solid obstacle.
        if (collision.OtherBody) {
            lightHits.PlayIfLight(collision);
        } else {
            PlayCrash(collision, TypeOfSound::CarHit);
        }
    }
}

void DrivableVehicle::PlayCrash(const Contact& collision, TypeOfSound ordinarySound) {
    PlayCrashSound(collision, ordinarySound);
    // The sound plays without a controller too, while the sparks need one.
    if (controller) {
        controller->Particles(collision);
    }
}

}  // namespace Game::Vehicle
