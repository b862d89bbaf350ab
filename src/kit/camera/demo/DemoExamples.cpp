/*
 * These two components drive the camera from outside the character code. The first makes a
 * character from a prefab, points the camera at it and puts the camera in its starting mode;
 * removing the character leaves the camera without a mode. The second passes the mouse to the
 * current input preset on each frame, provided that this preset is a scripted one.
 */
#include "kit/camera/demo/DemoExamples.h"

#include "engine/input/Input.h"
#include "engine/scene/Essentials.h"
#include "engine/scene/Template.h"
#include "game/camera/CameraManager.h"
#include "game/input/InputManager.h"
#include "kit/input/KitPresets.h"

using namespace Engine;

namespace Game::Character::Examples {

REGISTER_CLASS(SpawnDespawn);

void SpawnDespawn::Describe(TypeBuilder<SpawnDespawn>& type) {
    type.Field("CharacterControllerPrefab", &SpawnDespawn::CharacterControllerPrefab);
    type.Field("CharacterControllerCurrent", &SpawnDespawn::CharacterControllerCurrent);
    type.Field("position", &SpawnDespawn::position);
    type.Method("Spawn", &SpawnDespawn::Spawn);
    type.Method("Despawn", &SpawnDespawn::Despawn);
}

void SpawnDespawn::OnStart() {
    cameraManager = Cameras::CameraManager::Instance();
}

void SpawnDespawn::Spawn() {
    CharacterControllerCurrent = Instantiate(*CharacterControllerPrefab, position, Quaternion::Identity);
    if (CharacterControllerCurrent) {
        cameraManager->SetCameraTarget(CharacterControllerCurrent->GetTransform());
        cameraManager->SetMode(cameraManager->ActivateModeOnStart, false);
    }
}

void SpawnDespawn::Despawn() {
    if (!CharacterControllerCurrent) {
        return;
    }
    // The place is read before the object is destroyed, so the next Spawn puts its character where
    // this one stood.
    position = CharacterControllerCurrent->GetTransform().Position();
    Destroy(*CharacterControllerCurrent);
    // Without a mode the camera stays where it is.
    cameraManager->SetMode(Ref<Cameras::CameraMode>(), false);
}

REGISTER_CLASS(TestCustomInput);

void TestCustomInput::OnFrame() {
    const Ref<Inputs::InputManager> hub = Inputs::InputManager::Instance();
    // The reset comes before the new values go in, and it runs even when the current preset is not
    // a CustomInput.
    hub->ResetInputArray();
    const Ref<Inputs::CustomInput> custom = hub->GetInputPresetCurrent().As<Inputs::CustomInput>();
    if (!custom) {
        return;
    }
    custom->OnZoom(Input::Axis("Mouse ScrollWheel"));
    if (Input::MouseUp(MouseButton::Left)) {
        custom->OnWaypoint();  // only where the pointer finds ground
    }
    if (Input::Mouse(MouseButton::Left)) {
        custom->OnPan(Input::MousePosition());
    }
}

}  // namespace Game::Character::Examples
