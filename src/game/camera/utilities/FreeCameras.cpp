/*
 * Three independent components that drive a view straight from input. The switch steps through a
 * list and keeps one object active, while the other two hold their angles as numbers and write
 * them to the transform. Both read their input again each frame, the orbit after the ordinary
 * frame updates.
 */
#include "game/camera/utilities/FreeCameras.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Essentials.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Game::Cameras {

REGISTER_CLASS(CameraSwitch);
REGISTER_CLASS(ExtendedFlycam);
REGISTER_CLASS(CameraOrbit);

void CameraSwitch::Describe(TypeBuilder<CameraSwitch>& type) {
    type.Field("objects", &CameraSwitch::objects);
    type.Field("text", &CameraSwitch::text);
    type.State("currentActiveObject", &CameraSwitch::currentActiveObject);
    type.Method("NextCamera", &CameraSwitch::NextCamera);
}

void CameraSwitch::NextCamera() {
    // With three objects the index runs 0, 1, 2, 0. An empty list gives 0, which ShowName then
    // skips.
    currentActiveObject = objects.HasIndex(currentActiveObject + 1) ? currentActiveObject + 1 : 0;
    for (int index = 0; index < objects.Count(); ++index) {
        objects[index]->SetActive(index == currentActiveObject);
    }
    ShowName();
}

void CameraSwitch::ShowName() {
    // OnEnable comes here too, so the name appears before the first switch, though no object is
    // activated by that.
    if (objects.HasIndex(currentActiveObject)) {
        text->SetText(objects[currentActiveObject]->Name());
    }
}

void ExtendedFlycam::Describe(TypeBuilder<ExtendedFlycam>& type) {
    type.Field("cameraSensitivity", &ExtendedFlycam::cameraSensitivity);
    type.Field("climbSpeed", &ExtendedFlycam::climbSpeed);
    type.Field("normalMoveSpeed", &ExtendedFlycam::normalMoveSpeed);
    type.Field("slowMoveFactor", &ExtendedFlycam::slowMoveFactor);
    type.Field("fastMoveFactor", &ExtendedFlycam::fastMoveFactor);
    type.State("rotationX", &ExtendedFlycam::rotationX);
    type.State("rotationY", &ExtendedFlycam::rotationY);
}

void ExtendedFlycam::OnStart() {
    Screen::SetCursorLocked(true);
}

void ExtendedFlycam::OnFrame() {
    constexpr float StraightUp = 90.0f;
    // At the default sensitivity, a frame of 0.02 seconds turns 1.8 degrees for an axis value of
    // 1.
    const float turn = cameraSensitivity * Time::Delta();
    rotationX += Input::Axis("Mouse X") * turn;
    // The limit keeps the view from tipping over backwards.
    rotationY = Math::Clamp(rotationY + Input::Axis("Mouse Y") * turn, -StraightUp, StraightUp);
    Transform& pose = GetTransform();
    // The rotation is rebuilt from the two totals, so the one the object was placed with is lost
    // on the first frame. Pitch is negated because rotationY counts upwards.
    pose.SetLocalEulerAngles({-rotationY, rotationX, 0.0f});

    const float climb = (Input::Key("Q") ? climbSpeed : 0.0f) - (Input::Key("E") ? climbSpeed : 0.0f);
    const Vector3 velocity{Input::Axis("Horizontal") * MoveSpeed(), climb, Input::Axis("Vertical") * MoveSpeed()};
    // The velocity is in the camera's own axes, so climbing follows its tilt rather than the
    // world's vertical.
    pose.Move(pose.TransformDirection(velocity) * Time::Delta());

    if (Input::KeyDown("End")) {
        Screen::SetCursorLocked(!Screen::IsCursorLocked());
    }
}

float ExtendedFlycam::MoveSpeed() const {
    // Shift wins when Ctrl is held as well. The defaults give 30 with Shift and 2.5 with Ctrl.
    if (Input::Key("Left Shift") || Input::Key("Right Shift")) {
        return normalMoveSpeed * fastMoveFactor;
    }
    return Input::Key("Left Ctrl") || Input::Key("Right Ctrl") ? normalMoveSpeed * slowMoveFactor : normalMoveSpeed;
}

void CameraOrbit::Describe(TypeBuilder<CameraOrbit>& type) {
    type.Field("xSpeed", &CameraOrbit::xSpeed);
    type.State("yAngle", &CameraOrbit::yAngle);
    type.State("defaultAngles", &CameraOrbit::defaultAngles);
}

void CameraOrbit::OnStart() {
    defaultAngles = GetTransform().EulerAngles();
    yAngle = defaultAngles.y;
}

void CameraOrbit::OnAfterFrame() {
    if (Input::Mouse(MouseButton::Left)) {
        // Frame time plays no part: an axis value of 0.5 turns 60 degrees at the default speed.
        yAngle += Input::Axis("Mouse X") * xSpeed;
        // The starting pitch is kept and roll is cleared, but only once the button is first held.
        GetTransform().SetEulerAngles({defaultAngles.x, yAngle, 0.0f});
    }
}

}  // namespace Game::Cameras
