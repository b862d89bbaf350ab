/*
 * Turns wheel collider readings into the poses of a tank's wheels, track bones and extra gears,
 * and into a texture scroll for the track. One call handles one side for one time step. The
 * degrees turned are kept between calls, so each side needs an object of its own.
 */
#include "game/vehicle/tank/TrackAnimation.h"

#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Essentials.h"
#include "game/vehicle/tank/DrivableTank.h"

using namespace Engine;

namespace Game::Vehicle {
namespace {

Quaternion Rolled(const WheelCollider& wheel, float degrees) {
    return wheel.GetTransform().Rotation() * Quaternion::Euler(degrees, wheel.SteerAngle(), 0.0f);
}

}  // namespace

void TrackAnimation::Advance(const TankTrack& track, float trackOffset, float scrollSpeed) {
    // One turn a minute is 360 degrees in 60 seconds, or 6 a second: 60 rpm over 0.02 s adds 7.2
    // degrees.
    constexpr float DegreesASecondForEachRpm = 6.0f;
    constexpr float DegreesForEachTextureLength = 1000.0f;

    rotationValues.resize(track.WheelColliders.size());
    for (int index = 0; index < track.WheelColliders.Count(); ++index) {
        const WheelCollider& wheel = *track.WheelColliders[index];
        const Vector3 hub = wheel.HubPosition();
        rotationValues[index] += wheel.Rpm() * DegreesASecondForEachRpm * Time::Delta();
        track.WheelTransforms[index]->SetPositionAndRotation(hub, Rolled(wheel, rotationValues[index]));
        if (track.TrackBoneTransforms.HasIndex(index)) {
            const Transform& mount = wheel.GetTransform();
            // With a radius of 0.5 and an offset of 0.1, the bone sits 0.4 below the hub at scale
            // 1.
            const float drop = (wheel.Radius() - trackOffset) * mount.WorldScale().y;
            track.TrackBoneTransforms[index]->SetPosition(hub - mount.Up() * drop);
        }
    }
    const float travelled = rotationValues[rotationValues.Count() / 2];
    for (int index = 0; index < track.UselessGearTransforms.Count(); ++index) {
        // Gears have no collider listed for them, so they take the middle wheel's roll and the
        // steering of the wheel at the same index.
        track.UselessGearTransforms[index]->SetRotation(Rolled(*track.WheelColliders[index], travelled));
    }
    if (track.TrackObject) {
        // On this track alone: the material is shared with every other tank's.
        Renderer& renderer = *track.TrackObject;
        const Vector2 scale = renderer.MaterialOrStandard().TextureScale;
        const float scroll = travelled / DegreesForEachTextureLength * scrollSpeed;
        renderer.Overrides.SetVector(std::string(Material::TilingName), {scale.x, scale.y, 0.0f, scroll});
    }
}

}  // namespace Game::Vehicle
