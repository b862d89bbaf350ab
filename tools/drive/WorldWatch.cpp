#include "tools/drive/WorldWatch.h"

#include "art/city/layout/Measures.h"
#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace Drive {

namespace {

/// Nothing stands lower than the sea bed, so whatever is below it has fallen through the world.
constexpr float LowestSoundHeight = Art::Measures::SeaBedLevel - 1.0f;

/// A panel or card that stops the game is left within moments by the back key or its own buttons, both of which the
/// monkey uses.
constexpr float LongestPauseSeconds = 60.0f;

std::string PlaceText(Vector3 place) {
    return fmt::format("{:.1f},{:.1f},{:.1f}", place.x, place.y, place.z);
}

bool IsSound(const Transform& transform) {
    return transform.Position().IsFinite() && transform.Rotation().IsFinite();
}

}  // namespace

void WorldWatch::Look(float secondsPlayed) {
    LookAtBodies();
    LookAtCameras();
    LookAtPause(secondsPlayed);
}

void WorldWatch::LookAtBodies() const {
    for (const Ref<RigidBody>& body : FindAllInScene<RigidBody>()) {
        const Transform& transform = body->GetTransform();
        if (!IsSound(transform)) {
            throw Error("{} stands at {}, which is not a number", body->Whereabouts(), PlaceText(transform.Position()));
        }
        if (transform.Position().y < LowestSoundHeight) {
            throw Error("{} has fallen under the ground, to {}", body->Whereabouts(), PlaceText(transform.Position()));
        }
    }
}

void WorldWatch::LookAtCameras() const {
    for (const Ref<Camera>& camera : FindAllInScene<Camera>()) {
        if (!IsSound(camera->GetTransform())) {
            throw Error("{} looks from {}, which is not a number", camera->Whereabouts(),
                        PlaceText(camera->GetTransform().Position()));
        }
    }
}

void WorldWatch::LookAtPause(float secondsPlayed) {
    // A card of the phone's, such as an advertisement, holds the world as a pause panel stops the clock.
    if (Time::Scale() != 0.0f && !World::Current().IsHeld()) {
        pausedSince = -1.0f;
    } else if (pausedSince < 0.0f) {
        pausedSince = secondsPlayed;
    } else if (secondsPlayed - pausedSince > LongestPauseSeconds) {
        throw Error("the game has stood still for {} seconds, and nothing on screen lets it go on",
                    LongestPauseSeconds);
    }
}

}  // namespace Drive
