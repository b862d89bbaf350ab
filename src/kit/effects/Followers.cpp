/*
 * A point sent through `OnFollow` moves the listening objects: one takes it whole, one glides to
 * its x less `offetX`, and one takes its z alone.
 */
#include "kit/effects/Followers.h"

#include "engine/scene/Essentials.h"

using namespace Engine;

namespace Pellum::Framework {

REGISTER_CLASS(CameraFollower);

void CameraFollower::Follow(Vector3 point) {
    GetTransform().SetPosition(point);
}

REGISTER_CLASS(CameraFollower_X);

void CameraFollower_X::Describe(TypeBuilder<CameraFollower_X>& type) {
    type.Field("duration", &CameraFollower_X::duration);
    type.Field("offetX", &CameraFollower_X::offetX);
}

void CameraFollower_X::Follow(Vector3 point) {
    // The earlier glide ends first, so that two do not drive x together.
    tween.Kill();
    tween = Tween::MoveX(GetTransform(), point.x - offetX, duration);
}

REGISTER_CLASS(CameraFollower_Z);

void CameraFollower_Z::Follow(Vector3 point) {
    GetTransform().SetPosition(GetTransform().Position().WithZ(point.z));
}

}  // namespace Pellum::Framework
