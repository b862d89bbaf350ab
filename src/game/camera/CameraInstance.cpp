/*
 * Finds the top object of the camera rig or creates it, and looks again whenever the remembered
 * reference is empty.
 */
#include "game/camera/CameraInstance.h"

using namespace Engine;

namespace Game::Cameras::CameraInstance {

SceneObject& GetCameraRoot() {
    static Ref<SceneObject> cameraRoot;
    if (!cameraRoot) {
        cameraRoot = SceneObject::FindByPath(RootName);
    }
    if (!cameraRoot) {
        cameraRoot = SceneObject::Create(RootName);
    }
    return *cameraRoot;
}

}  // namespace Game::Cameras::CameraInstance
