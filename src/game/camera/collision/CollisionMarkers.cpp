/*
 * Lets a marker on an object switch the camera's passage through it on or off according to the
 * type of the current mode.
 */
#include "game/camera/collision/CollisionMarkers.h"

#include "engine/reflection/Describe.h"
#include "game/camera/CameraManager.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(IgnoreCollision);
REGISTER_CLASS(TransparentCollision);

void IgnoreCollision::Describe(TypeBuilder<IgnoreCollision>& type) {
    type.Field("NeededCameraMods", &IgnoreCollision::NeededCameraMods);
}

bool IgnoreCollision::IsWorkingForCurrentCamera() const {
    if (NeededCameraMods.empty()) {
        return true;
    }
    const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode();
    // While no mode is current, a marker limited to certain modes is off.
    return mode && NeededCameraMods.Contains(mode->Type());
}

}  // namespace Game::Cameras
